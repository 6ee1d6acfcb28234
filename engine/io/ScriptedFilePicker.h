#pragma once
// A file picker that plays back answers given in advance, for tests and the headless command line.

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/FilePicker.h"

namespace engine {

class ScriptedFilePicker final : public FilePicker {
 public:
  // The answer for the next request that has none yet; std::nullopt is a cancelled pick.
  void Enqueue(std::optional<std::string> path);
  // The allowed types of every request so far, in order.
  std::vector<std::vector<std::string>> requests() const;

 protected:
  // Answers at once with the next scripted answer, or with no path when the script has run out.
  void Show(const std::vector<std::string>& allowedFileTypes, Answer answer) override;

 private:
  mutable std::mutex mutex_;
  std::deque<std::optional<std::string>> answers_;
  std::vector<std::vector<std::string>> requests_;
};

}  // namespace engine
