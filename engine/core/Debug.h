#pragma once
// The engine's log: info, warning, error and exception lines handed to every registered sink.
// Safe from any thread: callbacks of the glasses service log from Java threads.

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/LogLevel.h"
#include "engine/core/LogSink.h"

namespace engine {

class Debug {
 public:
  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);
  // Logs "<exception type>: <message>" at exception level.
  static void LogException(const std::exception& exception);
  static void LogException(std::exception_ptr exception);

  static void AddSink(std::shared_ptr<LogSink> sink);
  static void RemoveSink(const std::shared_ptr<LogSink>& sink);

  // "<exception type>: <message>", the text LogException writes.
  static std::string ExceptionText(std::exception_ptr exception);

 private:
  static void Write(LogLevel level, std::string_view text);
};

}  // namespace engine
