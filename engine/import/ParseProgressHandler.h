#pragma once
// Turns Assimp's progress steps into the load's progress. Assimp ignores the answer of Update, so
// a parse cannot be stopped from here; a cancellation ends the importer's process instead.

#include <assimp/ProgressHandler.hpp>

#include "engine/import/ImportProgress.h"

namespace engine {

class ParseProgressHandler final : public Assimp::ProgressHandler {
 public:
  explicit ParseProgressHandler(ImportProgress& progress) : progress_(progress) {}

  bool Update(float) override { return true; }
  void UpdateFileRead(int currentStep, int numberOfSteps) override;
  void UpdatePostProcess(int currentStep, int numberOfSteps) override;

 private:
  ImportProgress& progress_;
};

}  // namespace engine
