/*
 * Appends each line under a mutex and hands out copies, so a reader can keep a result while other
 * threads go on logging.
 */
#include "engine/core/CaptureLogSink.h"

namespace engine {

void CaptureLogSink::Write(LogLevel level, std::string_view text) {
  std::lock_guard lock(mutex_);
  // The text is copied because the caller's view may not outlive this call.
  entries_.push_back({level, std::string(text)});
}

std::vector<LogEntry> CaptureLogSink::Entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

std::vector<std::string> CaptureLogSink::Texts() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> texts;
  for (const auto& entry : entries_) texts.push_back(entry.text);
  return texts;
}

std::vector<std::string> CaptureLogSink::Texts(LogLevel level) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> texts;
  for (const auto& entry : entries_) {
    if (entry.level == level) texts.push_back(entry.text);
  }
  return texts;
}

void CaptureLogSink::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

}  // namespace engine
