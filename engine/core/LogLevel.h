#pragma once

namespace engine {

// The level of one log line.
enum class LogLevel { Info, Warning, Error, Exception };

// "Info", "Warning", "Error" or "Exception".
const char* LogLevelName(LogLevel level);

}  // namespace engine
