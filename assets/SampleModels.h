#pragma once
// The four sample models, built as Assimp scenes for the exporters.

#include <assimp/scene.h>

#include <memory>

namespace samples {

class SampleModels {
 public:
  // A heart with its great vessels and a beating clip ("Beat").
  static std::unique_ptr<aiScene> Heart();
  // A full-suspension mountain bike of 13 parts, each textured with one of the sample images.
  static std::unique_ptr<aiScene> Bicycle();
  // A rocking chair and its rocking clip ("Rocking").
  static std::unique_ptr<aiScene> RockingChair();
  // A woman in a kayak holding a paddle, skinned to a small skeleton whose bones the clips
  // "Paddling" and "Idle" move.
  static std::unique_ptr<aiScene> Paddler();
};

}  // namespace samples
