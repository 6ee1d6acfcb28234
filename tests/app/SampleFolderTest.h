#pragma once
// The fixture of the sample-copy suites: a fresh packaged-assets folder and data folder per test,
// set as the application's, and the 18 sample names in table order.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "tests/io/RunUntil.h"
#include "tests/support/EngineTest.h"

namespace app::testing {

inline const std::vector<std::string> sampleNames = {
    "FORK DECAL4.png",        "HumanHeart_FBX.fbx",       "MTB Full Suspension.mtl", "MTB Full Suspension.obj",
    "ROCKLOGOblueblue.png",   "ROCKLOGOgrey.png",         "ROCKLOGOlime green.png",  "ROCKLOGOorange.png",
    "ROCKLOGOpale blue.png",  "ROCKLOGOred.png",          "ROCKLOGOredred.png",      "ROCKLOGOyellowlime.png",
    "ROCKLOGOyellowyellow.png", "Rocking_Chair.glb",      "TYRE DECAL ALPHA MTB.png", "TYRE DECAL MTB.png",
    "UntitledROCKLOGO 1.png", "WomWithPaddleFree.glb"};

class SampleFolderTest : public engine::testing::EngineTest {
 protected:
  SampleFolderTest() {
    const auto root = std::filesystem::temp_directory_path() /
                      ("sample_copy_" + std::to_string(::getpid()) + "_" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root);
    assets = root / "StreamingAssets";
    data = root / "data";
    std::filesystem::create_directories(assets);
    std::filesystem::create_directories(data);
    engine::Application::SetStreamingAssetsPath(assets.string());
    engine::Application::SetPersistentDataPath(data.string());
  }
  ~SampleFolderTest() override { std::filesystem::remove_all(assets.parent_path()); }

  // Packaged assets of every sample name, each holding its own name, except those left out.
  void WriteAssets(const std::vector<std::string>& leftOut = {}) {
    for (const auto& name : sampleNames) {
      if (std::find(leftOut.begin(), leftOut.end(), name) == leftOut.end()) Write(assets / name, "asset " + name);
    }
  }
  std::string SamplePath(const std::string& name) const { return (data / "Samples" / name).string(); }
  void WriteSample(const std::string& name, const std::string& content = "present") {
    std::filesystem::create_directories(data / "Samples");
    Write(SamplePath(name), content);
  }

  static void Write(const std::filesystem::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
  }
  static std::string Read(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
  }

  bool RunUntil(const std::function<bool()>& done) {
    return engine::testing::RunUntil([&] { RunFrames(1); }, done);
  }

  std::filesystem::path assets;
  std::filesystem::path data;
};

}  // namespace app::testing
