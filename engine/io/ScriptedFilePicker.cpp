/*
 * Hands out queued answers in order and logs what was asked, with one mutex over both lists. Show
 * does both in a single locked step, so concurrent requests are logged in the order they take
 * answers.
 */
#include "engine/io/ScriptedFilePicker.h"

namespace engine {

void ScriptedFilePicker::Enqueue(std::optional<std::string> path) {
  std::lock_guard lock(mutex_);
  answers_.push_back(std::move(path));
}

std::vector<std::vector<std::string>> ScriptedFilePicker::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void ScriptedFilePicker::Show(const std::vector<std::string>& allowedFileTypes, Answer answer) {
  std::optional<std::string> path;
  {
    std::lock_guard lock(mutex_);
    requests_.push_back(allowedFileTypes);
    if (!answers_.empty()) {
      path = std::move(answers_.front());
      answers_.pop_front();
    }
  }
  // Runs outside the lock, so an answer that calls back into this picker cannot deadlock.
  answer(std::move(path));
}

}  // namespace engine
