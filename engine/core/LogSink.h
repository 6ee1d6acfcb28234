#pragma once
// A receiver of log lines; sinks are called under the log's lock, one line at a time.

#include <string_view>

#include "engine/core/LogLevel.h"

namespace engine {

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(LogLevel level, std::string_view text) = 0;
};

}  // namespace engine
