#pragma once
// The JSON summary of the viewer's state that --report writes: the file list's rows, whether a
// question is open, both loading dialogs, the last progress value and the model on show.

#include <optional>
#include <string>

#include "engine/core/GameObject.h"

namespace host {

class StateReport {
 public:
  // The root of the model on show: a loaded model's root that is shown, or nullptr.
  static engine::GameObject* ModelOnShow();
  // The summary of the loaded scenes now; lastProgress is the last value a load reported.
  static std::string ToJson(std::optional<float> lastProgress);
  // Writes the summary to the file; an error text when it cannot.
  static std::optional<std::string> Write(const std::string& path, std::optional<float> lastProgress);
};

}  // namespace host
