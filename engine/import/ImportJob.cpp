#include "engine/import/ImportJob.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/PlayerLoop.h"
#include "engine/tasks/OperationCanceledException.h"

namespace engine {

ImportJob::ImportJob(std::shared_ptr<AssetLoaderContext> context, AssetLoader::Request request)
    : context_(std::move(context)), request_(std::move(request)) {}

void ImportJob::Start() {
  if (stage_ != Stage::Halted) return;
  stage_ = Stage::Importing;
  if (request_.onPreLoad) request_.onPreLoad(*context_);
  if (request_.isZipFile) return;  // refused at the next poll
  process_ = std::make_shared<ImportProcess>(context_->filename);
  onCancel_ = context_->cancellationTokenSource.Token().Register([process = process_] { process->Interrupt(); });
}

bool ImportJob::Poll() {
  if (context_->cancellationTokenSource.IsCancellationRequested()) {
    // Reaped before the load ends: no parse goes on behind a cancelled load.
    if (process_) process_->Kill();
    return Fail(LoadError(OperationCanceledException().what()));
  }
  switch (stage_) {
    case Stage::Halted:
      return false;
    case Stage::Materials:
      ModelBuilder::AssignMaterials(*model_, renderers_);
      Guarded([&] {
        if (request_.onMaterialsLoad) request_.onMaterialsLoad(*context_);
      });
      Report(1);
      return true;
    case Stage::Importing:
      break;
  }
  if (request_.isZipFile) return Fail(LoadError("Loading a model from a zip archive is unsupported"));

  Report(0);
  Report(process_->progress());
  auto outcome = process_->TakeOutcome();
  if (!outcome) return false;
  // Ended already: this waits for its watcher and gives back the shared memory.
  onCancel_.Dispose();
  process_.reset();
  if (const auto* error = std::get_if<LoadError>(&*outcome)) return Fail(*error);

  model_ = std::move(std::get<ImportedModel>(*outcome));
  if (!context_->options.suppressWarnings) {
    for (const auto& warning : model_->warnings) Debug::LogWarning(warning);
  }
  context_->rootGameObject = ModelBuilder::CreateObjects(*model_, *context_, renderers_);
  stage_ = Stage::Materials;
  Guarded([&] {
    if (request_.onLoad) request_.onLoad(*context_);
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
    if (request_.onProgress) request_.onProgress(*context_, progress);
  });
}

bool ImportJob::Fail(const LoadError& error) {
  // A tree built before a cancellation was never handed on complete: it goes with the load.
  if (GameObject* root = context_->rootGameObject.TryGet()) Object::Destroy(root);
  Guarded([&] {
    if (request_.onError) request_.onError(error);
  });
  return true;
}

}  // namespace engine
