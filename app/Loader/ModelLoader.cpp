/*
 * Checks the path, hands the loader four callbacks and funnels the outcome into Complete, which
 * uses up the one stored completion. A good load passes through OnLoad, which hides the root
 * object, and then OnMaterialsLoad, which hands it over. A failed one ends in OnError or in the
 * catch block of Load, and both hand over nullptr.
 */
#include "app/Loader/ModelLoader.h"

#include <fmt/format.h>

#include <array>
#include <exception>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#include "app/File/CultureText.h"
#include "engine/core/Debug.h"
#include "engine/import/AssetLoader.h"

namespace app {
namespace {

// One keyword found anywhere in the text is enough for a row to match. Keywords must be lower
// case, because the text is lower-cased before the search. Row order settles texts that fit
// several rows: "out of memory: bad format" gets the format message, as that row is tested before
// the memory row.
struct ErrorRow {
  std::array<std::string_view, 2> keywords;
  std::string_view message;
};

// Tested in this order; the first row that matches gives the text.
constexpr std::array<ErrorRow, 4> errorRows = {{
    {{"file not found", "path"}, "ファイルが見つからないか、パスが無効です"},
    {{"format", "unsupported"}, "サポートされていないファイル形式です"},
    {{"memory", "out of"}, "メモリが不足しています"},
    {{"permission", "access"}, "ファイルにアクセスできません"},
}};

// Wraps a member of the wrapper as a loader callback that does nothing once the wrapper is gone.
template <auto Method, class... Args>
auto Forward(const std::shared_ptr<ModelLoader*>& self) {
  // The loader's copy of the callback holds only a weak pointer, so it does not keep self_ alive.
  // The lock fails once the wrapper's members are destroyed, and the call is dropped. Args are
  // spelled out at the call site so that a context or error arrives by reference.
  return [weak = std::weak_ptr<ModelLoader*>(self)](Args... args) {
    if (auto alive = weak.lock()) ((*alive)->*Method)(std::forward<Args>(args)...);
  };
}

}  // namespace

ModelLoader::~ModelLoader() {
  // The context is absent until a load has started.
  if (_currentLoaderContext) _currentLoaderContext->cancellationTokenSource.Cancel();
}

void ModelLoader::Load(const std::string& fullPath, std::function<void(engine::Ref<engine::GameObject>)> loadCompleted) {
  // Stored before the loader is called, so that a callback arriving before LoadModelFromFile
  // returns already finds it.
  _loadCompleted = std::move(loadCompleted);
  std::error_code error;
  // With an error code the check returns false for an unreadable path instead of throwing. A
  // folder counts as not found too.
  if (!std::filesystem::is_regular_file(fullPath, error)) {
    engine::Debug::LogWarning("[ModelLoader] File not found. Path:" + fullPath);
    return;
  }
  try {
    const engine::AssetLoaderOptions options = engine::AssetLoader::CreateDefaultLoaderOptions(false, false);
    _currentLoaderContext = engine::AssetLoader::LoadModelFromFile({
        .path = fullPath,
        .onLoad = Forward<&ModelLoader::OnLoad, engine::AssetLoaderContext&>(self_),
        .onMaterialsLoad = Forward<&ModelLoader::OnMaterialsLoad, engine::AssetLoaderContext&>(self_),
        .onProgress = Forward<&ModelLoader::OnProgress, engine::AssetLoaderContext&, float>(self_),
        .onError = Forward<&ModelLoader::OnError, const engine::LoadError&>(self_),
        .options = options,
    });
  } catch (const std::exception& exception) {
    engine::Debug::Log(std::string("予期せぬエラーが発生しました。 ") + exception.what());
    // A load that throws while starting ends for the caller like one the loader reports as failed:
    // with an absent object, not an exception.
    Complete(nullptr);
  }
}

void ModelLoader::Cancel() {
  if (!_currentLoaderContext) return;
  // Only a request: the completion stays stored and the context stays set, so whatever the loader
  // still reports arrives through the usual callbacks.
  _currentLoaderContext->cancellationTokenSource.Cancel();
  engine::Debug::Log("ThrowIfCancellationRequested");
}

void ModelLoader::OnLoad(engine::AssetLoaderContext& assetLoaderContext) {
  engine::Debug::Log("OnLoad");
  // Hidden until the model manager has placed and fitted it, in the frame in which it shows it.
  assetLoaderContext.rootGameObject->SetActive(false);
}

// The model is handed over here and not in OnLoad, so the receiver gets it with its materials,
// still inactive.
void ModelLoader::OnMaterialsLoad(engine::AssetLoaderContext& assetLoaderContext) {
  engine::Debug::Log("OnMaterialsLoad");
  if (!assetLoaderContext.rootGameObject) {
    engine::Debug::LogWarning("GameObject is null");
    return;
  }
  Complete(assetLoaderContext.rootGameObject);
}

void ModelLoader::OnProgress(engine::AssetLoaderContext&, float progress) {
  engine::Debug::Log(fmt::format("OnProgress : {}", progress));
  if (ProgressUpdateEvent) ProgressUpdateEvent(progress);
}

void ModelLoader::OnError(const engine::LoadError& error) {
  engine::Debug::Log("OnError : " + error.ToString());
  engine::Debug::LogError(GetUserFriendlyErrorMessage(error));
  Complete(nullptr);
}

// Traced: "Unsupported File Format" becomes "unsupported file format", misses both keywords of the
// first row and matches "format" in the second. A text that matches no row gets the general
// failure message.
std::string ModelLoader::GetUserFriendlyErrorMessage(const engine::LoadError& error) {
  const std::string text = CultureText::ToLower(error.ToString());
  for (const ErrorRow& row : errorRows) {
    for (std::string_view keyword : row.keywords) {
      if (text.find(keyword) != std::string::npos) return std::string(row.message);
    }
  }
  return "ファイルの読み込みに失敗しました";
}

void ModelLoader::Complete(engine::Ref<engine::GameObject> loaded) {
  // Cleared before the call, so that a completion that starts the next load keeps its callback.
  auto completed = std::exchange(_loadCompleted, nullptr);
  // Empty when no completion was given or an earlier report has used it up. Calling an empty
  // std::function would throw.
  if (completed) completed(std::move(loaded));
}

}  // namespace app
