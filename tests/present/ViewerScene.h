#pragma once
// The viewer scene over a data folder that already holds the samples, so that the list is built
// at start, with a file that is no model (a load of it fails, so that nothing else reports
// progress) and as many further, empty model files as a test asks.

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "app/CustomController/FileListItem.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "engine/input/RuntimeInitializer.h"
#include "engine/ui/RectTransform.h"
#include "scenes/BuildList.h"
#include "scenes/RuntimeInitializers.h"

namespace engine::testing {

inline void StartViewerScene(const std::filesystem::path& data, int extraFiles = 0) {
  namespace fs = std::filesystem;
  fs::create_directories(data / "Samples");
  for (const auto& sample : fs::directory_iterator(MV_PACKAGED_ASSETS_DIR)) {
    fs::copy_file(sample.path(), data / "Samples" / sample.path().filename());
  }
  std::ofstream(data / "broken.obj") << "this is no model";
  for (int i = 1; i <= extraFiles; ++i) std::ofstream(data / ("model" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".obj"));
  Application::SetPersistentDataPath(data.string());
  Application::SetStreamingAssetsPath(MV_PACKAGED_ASSETS_DIR);
  SceneManager::SetBuildList(scenes::BuildList());
  RuntimeInitializer::RunBeforeSceneLoad(scenes::RuntimeInitializers());
  SceneManager::LoadScene(0);
  SceneManager::ApplyPendingLoad();
}

// The list row of that file name.
inline RectTransform& ListRow(const std::string& fileName) {
  for (app::FileListItem* row : FindObjectsOfType<app::FileListItem>()) {
    if (row->fileInfo().filename() == fileName) return *row->GetComponent<RectTransform>();
  }
  throw std::runtime_error("no row " + fileName);
}

}  // namespace engine::testing
