#include "host/Player.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <thread>

#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/ConsoleLogSink.h"
#include "engine/core/Debug.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/RealClock.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyScriptPlayer.h"
#include "engine/input/RuntimeInitializer.h"
#include "engine/java/Jvm.h"
#include "engine/xr/XRGeneralSettings.h"
#include "glasses/DesktopClassPath.h"
#include "host/HeadlessDriver.h"
#include "host/LoadWatcher.h"
#include "host/StateReport.h"
#include "scenes/BuildList.h"
#include "scenes/RuntimeInitializers.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// An absolute folder path without a trailing slash, so that joined paths read naturally.
std::string CanonicalFolder(const std::string& folder) {
  fs::path path = fs::absolute(folder).lexically_normal();
  if (!path.has_filename() && path.has_parent_path() && path != path.root_path()) path = path.parent_path();
  return path.string();
}

// Holds frames to the asked rate; a frame that ran late does not make the next ones hurry.
class FramePacer {
 public:
  explicit FramePacer(double framesPerSecond)
      : period_(framesPerSecond > 0 ? std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                          std::chrono::duration<double>(1.0 / framesPerSecond))
                                    : std::chrono::steady_clock::duration::zero()),
        next_(std::chrono::steady_clock::now()) {}

  void WaitForNextFrame() {
    if (period_ == std::chrono::steady_clock::duration::zero()) return;
    std::this_thread::sleep_until(next_);
    next_ = std::max(next_ + period_, std::chrono::steady_clock::now());
  }

 private:
  std::chrono::steady_clock::duration period_;
  std::chrono::steady_clock::time_point next_;
};

// The glasses' service library is reached through Java; on the desktop its simulator stands in for
// it. Without a VM the player goes on, and what needs the library reports the failure itself.
void StartJava() {
  try {
    engine::Jvm::Create({com::kelvodar::devices::android::zorvalibrary::DesktopClassPath::Jars(), {}});
  } catch (const std::exception& error) {
    std::fprintf(stderr, "model-viewer: no Java VM for the glasses service library: %s\n", error.what());
  }
}

}  // namespace

std::optional<std::string> Player::PrepareDataFolder(const std::string& folder) {
  std::error_code error;
  if (!fs::exists(folder, error)) {
    fs::create_directories(folder, error);
    if (error) return "cannot create the data folder " + folder + ": " + error.message();
  }
  if (!fs::is_directory(folder, error)) return "the data folder " + folder + " is not a folder";
  fs::directory_iterator listing(folder, error);
  if (error) return "cannot read the data folder " + folder + ": " + error.message();
  return std::nullopt;
}

int Player::Run() {
  if (auto error = PrepareDataFolder(options_.dataFolder)) {
    std::fprintf(stderr, "model-viewer: %s\n", error->c_str());
    return 2;
  }
  engine::Application::SetPersistentDataPath(CanonicalFolder(options_.dataFolder));
  engine::Application::SetStreamingAssetsPath(CanonicalFolder(options_.assetsFolder));

  // Added before the console, so that it takes its progress bar off the line before each log line.
  auto watcher = std::make_shared<LoadWatcher>(::isatty(STDOUT_FILENO) != 0);
  engine::Debug::AddSink(watcher);
  auto console = std::make_shared<engine::ConsoleLogSink>();
  engine::Debug::AddSink(console);
  int status = 0;
  {
    StartJava();
    engine::RealClock clock;
    engine::PlayerLoop loop(clock);
    engine::SceneManager::SetBuildList(scenes::BuildList());
    engine::XRGeneralSettings::Instance().Manager().InitializeLoaderSync();
    engine::RuntimeInitializer::RunBeforeSceneLoad(scenes::RuntimeInitializers());
    engine::SceneManager::LoadScene(options_.firstScene);
    engine::SceneManager::ApplyPendingLoad();
    std::optional<engine::KeyScriptPlayer> keys;
    if (options_.keys) keys.emplace(engine::InputSystem::Current(), *options_.keys);
    HeadlessDriver driver(options_);
    driver.Attach(loop);
    watcher->Attach();

    FramePacer pacer(options_.framesPerSecond);
    for (long frame = 0; !loop.quitRequested() && (!options_.frameLimit || frame < *options_.frameLimit); ++frame) {
      pacer.WaitForNextFrame();
      loop.RunFrame();
      watcher->AfterFrame();
      // A failed script ends the run; a finished one too, unless a frame count was asked for or
      // the run waits for a model load.
      if (driver.failed()) break;
      const bool scriptDone = driver.hasScript() && driver.finished();
      if (options_.untilLoaded ? watcher->LoadSettled(scriptDone) : scriptDone && !options_.frameLimit) break;
    }
    status = driver.Finish();
    if (options_.untilLoaded) status = std::max(status, watcher->UntilLoadedStatus());
    if (options_.reportFile) {
      if (auto error = StateReport::Write(*options_.reportFile, watcher->lastProgress())) {
        std::fprintf(stderr, "model-viewer: %s\n", error->c_str());
        status = 2;
      }
    }
  }
  engine::Debug::RemoveSink(console);
  engine::Debug::RemoveSink(watcher);
  return status;
}

}  // namespace host
