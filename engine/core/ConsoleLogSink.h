#pragma once
// Prints each log line to standard output as "<Level>: <text>".

#include <cstdio>

#include "engine/core/LogSink.h"

namespace engine {

class ConsoleLogSink final : public LogSink {
 public:
  explicit ConsoleLogSink(std::FILE* out = stdout) : out_(out) {}
  void Write(LogLevel level, std::string_view text) override;

 private:
  std::FILE* out_;
};

}  // namespace engine
