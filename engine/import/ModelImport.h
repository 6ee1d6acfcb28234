#pragma once
// The worker's side of one load: parses the file with Assimp and converts the result, and
// publishes the progress and the outcome for the main thread's side (ImportJob). It holds nothing
// of the scene and none of the caller's callbacks, so the worker never touches either.

#include <filesystem>
#include <mutex>
#include <optional>
#include <variant>

#include "engine/import/ImportProgress.h"
#include "engine/import/ImportedModel.h"
#include "engine/import/LoadError.h"
#include "engine/tasks/CancellationToken.h"

namespace engine {

class ModelImport {
 public:
  using Outcome = std::variant<ImportedModel, LoadError>;

  ModelImport(std::filesystem::path file, CancellationToken cancellation)
      : file_(std::move(file)), cancellation_(std::move(cancellation)) {}

  // On the worker: the whole parse and conversion.
  void Run();

  const ImportProgress& progress() const { return progress_; }
  // The outcome, once, after Run has finished.
  std::optional<Outcome> TakeOutcome();

 private:
  Outcome Import();

  const std::filesystem::path file_;
  const CancellationToken cancellation_;
  ImportProgress progress_;
  std::mutex mutex_;
  std::optional<Outcome> outcome_;
};

}  // namespace engine
