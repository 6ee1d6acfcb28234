#pragma once
// Converts an imported Assimp scene, already in the engine's left-handed space, into the engine's
// meshes, materials with their decoded textures, clips and a flat node list. Runs on the load's
// worker; the conversion's share of the progress moves with each asset done.

#include <assimp/scene.h>

#include <filesystem>

#include "engine/import/ImportProgress.h"
#include "engine/import/ImportedModel.h"
#include "engine/tasks/CancellationToken.h"

namespace engine {

class SceneConverter {
 public:
  // Stops early, with a partial model, once the token is cancelled: the load drops it anyway.
  static ImportedModel Convert(const aiScene& scene, const std::filesystem::path& folder, ImportProgress& progress,
                               const CancellationToken& cancellation);
};

}  // namespace engine
