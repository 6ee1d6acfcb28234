#include "engine/import/ImportJob.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/PlayerLoop.h"
#include "engine/import/ImportThreads.h"
#include "engine/tasks/OperationCanceledException.h"

namespace engine {

ImportJob::ImportJob(std::shared_ptr<AssetLoaderContext> context, Callbacks callbacks, bool isZipFile)
    : context_(std::move(context)), callbacks_(std::move(callbacks)), isZipFile_(isZipFile) {}

void ImportJob::Start() {
  if (stage_ != Stage::Halted) return;
  stage_ = Stage::Parsing;
  if (callbacks_.onPreLoad) callbacks_.onPreLoad(*context_);
  if (isZipFile_) return;  // refused at the next poll
  import_ = std::make_shared<ModelImport>(context_->filename, context_->cancellationTokenSource.Token());
  PlayerLoop::Current().Service<ImportThreads>().Run([import = import_] { import->Run(); });
}

bool ImportJob::Poll() {
  if (context_->cancellationTokenSource.IsCancellationRequested()) return Fail(LoadError(OperationCanceledException().what()));
  switch (stage_) {
    case Stage::Halted:
      return false;
    case Stage::Materials:
      ModelBuilder::AssignMaterials(*model_, renderers_);
      Guarded([&] {
        if (callbacks_.onMaterialsLoad) callbacks_.onMaterialsLoad(*context_);
      });
      Report(1);
      return true;
    case Stage::Parsing:
      break;
  }
  if (isZipFile_) return Fail(LoadError("Loading a model from a zip archive is unsupported"));

  Report(0);
  Report(import_->progress().value());
  auto outcome = import_->TakeOutcome();
  if (!outcome) return false;
  if (const auto* error = std::get_if<LoadError>(&*outcome)) return Fail(*error);

  model_ = std::move(std::get<ImportedModel>(*outcome));
  if (!context_->options.suppressWarnings) {
    for (const auto& warning : model_->warnings) Debug::LogWarning(warning);
  }
  context_->rootGameObject = ModelBuilder::CreateObjects(*model_, *context_, renderers_);
  stage_ = Stage::Materials;
  Guarded([&] {
    if (callbacks_.onLoad) callbacks_.onLoad(*context_);
  });
  // The materials follow at the end of this frame rather than a frame later: the tree is hidden
  // until then anyway, and the model is on show one frame sooner.
  PlayerLoop::Current().Schedule(WaitStage::EndOfFrame, [self = shared_from_this()] { return self->Poll(); });
  return true;
}

void ImportJob::Report(float progress) {
  if (progress <= reported_) return;
  reported_ = progress;
  Guarded([&] {
    if (callbacks_.onProgress) callbacks_.onProgress(*context_, progress);
  });
}

bool ImportJob::Fail(const LoadError& error) {
  // A tree built before a cancellation was never handed on complete: it goes with the load.
  if (GameObject* root = context_->rootGameObject.TryGet()) Object::Destroy(root);
  Guarded([&] {
    if (callbacks_.onError) callbacks_.onError(error);
  });
  return true;
}

}  // namespace engine
