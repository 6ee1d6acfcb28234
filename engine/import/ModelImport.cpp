#include "engine/import/ModelImport.h"

#include <assimp/Importer.hpp>
#include <assimp/config.h>
#include <assimp/scene.h>

#include <new>
#include <stdexcept>
#include <string>

#include "engine/import/AssetLoader.h"
#include "engine/import/CountingIOSystem.h"
#include "engine/import/ParseProgressHandler.h"
#include "engine/import/SceneConverter.h"

// Assimp's internal checks stay live in the distribution's build and abort the process when a
// malformed file trips one. Assimp calls this function through the dynamic linker, so our
// definition takes the place of its own: a tripped check becomes an exception, which ends the
// load with an error instead.
namespace Assimp {
void aiAssertViolation(const char* failedExpression, const char* file, int line);
void aiAssertViolation(const char* failedExpression, const char* file, int line) {
  throw std::runtime_error(std::string("The importer's internal check failed: ") + failedExpression + " (" + file + ":" +
                           std::to_string(line) + ")");
}
}  // namespace Assimp

namespace engine {

void ModelImport::Run() {
  std::optional<Outcome> outcome;
  try {
    outcome = Import();
  } catch (const std::bad_alloc&) {
    outcome = LoadError("Out of memory while loading the model");
  } catch (const std::exception& failure) {
    outcome = LoadError(failure.what());
  } catch (...) {
    outcome = LoadError("The importer failed");
  }
  std::lock_guard lock(mutex_);
  outcome_ = std::move(outcome);
}

std::optional<ModelImport::Outcome> ModelImport::TakeOutcome() {
  std::lock_guard lock(mutex_);
  auto taken = std::move(outcome_);
  outcome_.reset();
  return taken;
}

ModelImport::Outcome ModelImport::Import() {
  Assimp::Importer importer;
  auto* files = new CountingIOSystem(file_, progress_);  // the importer owns both handlers
  importer.SetIOHandler(files);
  importer.SetProgressHandler(new ParseProgressHandler(progress_));
  // Pivots kept apart would add helper nodes between an FBX model's nodes.
  importer.SetPropertyBool(AI_CONFIG_IMPORT_FBX_PRESERVE_PIVOTS, false);
  const aiScene* scene = importer.ReadFile(file_.string(), AssetLoader::postProcessSteps);
  if (scene == nullptr) return LoadError(importer.GetErrorString());
  ImportedModel model = SceneConverter::Convert(*scene, file_.parent_path(), progress_, cancellation_);
  std::vector<std::string> warnings;
  for (const auto& missing : files->missingFiles()) {
    warnings.push_back("Missing file \"" + missing.string() + "\": the model loads without it.");
  }
  model.warnings.insert(model.warnings.begin(), warnings.begin(), warnings.end());
  return model;
}

}  // namespace engine
