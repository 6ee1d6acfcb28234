#pragma once
// The progress of one import inside the importer process. It only rises: parsing fills the range
// up to parseEnd, Assimp's post-processing up to postProcessEnd, the conversion of meshes, textures
// and clips up to conversionEnd; the player's side takes it on to 1. Each rise of a hundredth or
// more is handed to the listener, so that a parse of many small reads sends few messages.

#include <functional>

namespace engine {

class ImportProgress {
 public:
  static constexpr float parseEnd = 0.5f;
  static constexpr float postProcessEnd = 0.7f;
  static constexpr float conversionEnd = 0.95f;

  explicit ImportProgress(std::function<void(float)> listener = nullptr) : listener_(std::move(listener)) {}

  // Raises the value to start + fraction of the way to end, unless it is higher already.
  void RaiseWithin(float start, float end, float fraction);
  float value() const { return value_; }

 private:
  static constexpr float step = 0.01f;

  std::function<void(float)> listener_;
  float value_ = 0;
  float reported_ = 0;
};

}  // namespace engine
