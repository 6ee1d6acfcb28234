#pragma once
// Keeps every log line in memory, so that tests can compare texts exactly.

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/LogSink.h"

namespace engine {

struct LogEntry {
  LogLevel level;
  std::string text;
  bool operator==(const LogEntry&) const = default;
};

class CaptureLogSink final : public LogSink {
 public:
  void Write(LogLevel level, std::string_view text) override;

  std::vector<LogEntry> Entries() const;
  // The texts of all lines, or only of the lines at one level.
  std::vector<std::string> Texts() const;
  std::vector<std::string> Texts(LogLevel level) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<LogEntry> entries_;
};

}  // namespace engine
