#pragma once
// Converts an imported Assimp scene, already in the engine's left-handed space, into the engine's
// meshes with their skins, materials with their decoded textures, clips and a flat node list.
// Runs in the importer process; the conversion's share of the progress moves with each asset done.

#include <assimp/scene.h>

#include <filesystem>

#include "engine/import/ImportProgress.h"
#include "engine/import/ImportedModel.h"

namespace engine {

class SceneConverter {
 public:
  static ImportedModel Convert(const aiScene& scene, const std::filesystem::path& folder, ImportProgress& progress);
};

}  // namespace engine
