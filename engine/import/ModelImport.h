#pragma once
// The importer process's work on one model file: parses it with Assimp and converts the result
// into the engine's plain model data. Nothing of the scene or of the player is reached from here.

#include <filesystem>
#include <functional>
#include <optional>
#include <variant>

#include "engine/import/ImportProgress.h"
#include "engine/import/ImportedModel.h"
#include "engine/import/LoadError.h"

namespace engine {

class ModelImport {
 public:
  using Outcome = std::variant<ImportedModel, LoadError>;

  // Assimp's processing of every load: triangles, shared vertices, normals where the file has
  // none, a check of the result, and the engine's left-handed space (z mirrored).
  static const unsigned postProcessSteps;

  // The model, or why there is none; a file that cannot be opened names the system's reason.
  static Outcome Import(const std::filesystem::path& file, ImportProgress& progress);
  // The same for a process that ends once it has handed the model on: `use` gets the model (and
  // may take it) while Assimp's scene still lives, so that a `use` which ends the process spares
  // the freeing of both. Answers why there is no model, if there is none.
  static std::optional<LoadError> Import(const std::filesystem::path& file, ImportProgress& progress,
                                         const std::function<void(ImportedModel&)>& use);
};

}  // namespace engine
