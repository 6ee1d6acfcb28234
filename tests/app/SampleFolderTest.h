/*
 * Gives each test a temporary root with a StreamingAssets folder and a data folder, and points the
 * application's two paths at them in the constructor, before the test body runs. A test then fills
 * the folders with WriteAssets and WriteSample, starts the code under test and drives it frame by
 * frame with RunUntil. The texts written differ by origin, so Read can tell a copied sample from
 * one that was there before. A test may set another streaming assets path later, as long as it
 * does so before the run starts.
 */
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
#include "tests/support/TempFolder.h"

namespace app::testing {

// The order and the count are part of what the suites check: reports are compared with this list
// by position, and progress is counted in eighteenths.
inline const std::vector<std::string> sampleNames = {
    "FORK DECAL4.png",        "HumanHeart_FBX.fbx",       "MTB Full Suspension.mtl", "MTB Full Suspension.obj",
    "ROCKLOGOblueblue.png",   "ROCKLOGOgrey.png",         "ROCKLOGOlime green.png",  "ROCKLOGOorange.png",
    "ROCKLOGOpale blue.png",  "ROCKLOGOred.png",          "ROCKLOGOredred.png",      "ROCKLOGOyellowlime.png",
    "ROCKLOGOyellowyellow.png", "Rocking_Chair.glb",      "TYRE DECAL ALPHA MTB.png", "TYRE DECAL MTB.png",
    "UntitledROCKLOGO 1.png", "WomWithPaddleFree.glb"};

class SampleFolderTest : public engine::testing::EngineTest {
 protected:
  // The Samples folder is deliberately not among those created, so a run that starts without
  // samples has to make it.
  SampleFolderTest() {
    std::filesystem::create_directories(assets);
    std::filesystem::create_directories(data);
    engine::Application::SetStreamingAssetsPath(assets.string());
    engine::Application::SetPersistentDataPath(data.string());
  }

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
    // The stream is a temporary and closes at the end of the statement, so the content is on disk
    // before the next line runs. An existing file is overwritten.
    std::ofstream(path, std::ios::binary) << content;
  }
  static std::string Read(const std::filesystem::path& path) {
    // A file that cannot be opened reads as an empty string, so its absence has to be tested
    // separately.
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
  }

  bool RunUntil(const std::function<bool()>& done) {
    // One step is one engine frame. Callers assert the result, so that a wait whose condition is
    // never met fails the test there.
    return engine::testing::RunUntil([&] { RunFrames(1); }, done);
  }

  // The root must stay declared above the two paths, because members are initialised in
  // declaration order and both paths are built from it.
  engine::testing::TempFolder root{"sample_copy"};
  const std::filesystem::path assets = root.path() / "StreamingAssets";
  const std::filesystem::path data = root.path() / "data";
};

}  // namespace app::testing
