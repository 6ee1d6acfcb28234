#pragma once
// How grave a log line is: the log hands it to every sink with the line's text.

namespace engine {

// The level of one log line.
enum class LogLevel { Info, Warning, Error, Exception };

// "Info", "Warning", "Error" or "Exception".
const char* LogLevelName(LogLevel level);

}  // namespace engine
