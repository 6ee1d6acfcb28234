/*
 * Scales Assimp's step counts into two adjoining stretches of the load's progress, file reading up
 * to parseEnd and post-processing from there to postProcessEnd; a total of zero counts as done.
 */
#include "engine/import/ParseProgressHandler.h"

namespace engine {
namespace {

float Fraction(int step, int steps) { return steps > 0 ? static_cast<float>(step) / static_cast<float>(steps) : 1.0f; }

}  // namespace

void ParseProgressHandler::UpdateFileRead(int currentStep, int numberOfSteps) {
  progress_.RaiseWithin(0, ImportProgress::parseEnd, Fraction(currentStep, numberOfSteps));
}

void ParseProgressHandler::UpdatePostProcess(int currentStep, int numberOfSteps) {
  progress_.RaiseWithin(ImportProgress::parseEnd, ImportProgress::postProcessEnd, Fraction(currentStep, numberOfSteps));
}

}  // namespace engine
