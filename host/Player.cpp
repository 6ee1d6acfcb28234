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
#include "engine/io/FilePicker.h"
#include "engine/present/InteractiveFilePicker.h"
#include "engine/present/PresentException.h"
#include "engine/present/Presenter.h"
#include "engine/xr/XRGeneralSettings.h"
#include "glasses/DesktopClassPath.h"
#include "host/HeadlessDriver.h"
#include "host/LoadWatcher.h"
#include "host/StateReport.h"
#include "scenes/BuildList.h"
#include "scenes/ControllerScreen.h"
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

// Holds frames to the asked rate; a frame that ran late does not make the next ones hurry. With
// vsync the swap holds them, unless it turns out not to wait (as on a virtual display), when the
// pacer takes over.
class FramePacer {
 public:
  FramePacer(double framesPerSecond, bool vsync)
      : period_(framesPerSecond > 0 ? std::chrono::duration_cast<Clock::duration>(
                                          std::chrono::duration<double>(1.0 / framesPerSecond))
                                    : Clock::duration::zero()),
        next_(Clock::now()),
        trustVsync_(vsync),
        checkStart_(next_) {}

  void WaitForNextFrame() {
    if (period_ == Clock::duration::zero()) return;
    if (trustVsync_ && VsyncHolds()) return;
    std::this_thread::sleep_until(next_);
    next_ = std::max(next_ + period_, Clock::now());
  }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr int checkedFrames = 60;

  // Whether the last frames took at least half the period each on average.
  bool VsyncHolds() {
    next_ = Clock::now();
    if (++frames_ < checkedFrames) return true;
    trustVsync_ = next_ - checkStart_ >= period_ * checkedFrames / 2;
    frames_ = 0;
    checkStart_ = next_;
    return trustVsync_;
  }

  Clock::duration period_;
  Clock::time_point next_;
  bool trustVsync_;
  int frames_ = 0;
  Clock::time_point checkStart_;
};

// The glasses' service library is reached through Java; on the desktop its simulator stands in for
// it. The VM starts on a thread of its own while the scene is built. Without a VM the player goes
// on, and what needs the library reports the failure itself.
void StartJava() {
  using com::kelvodar::devices::android::zorvalibrary::DesktopClassPath;
  engine::Jvm::CreateInBackground({DesktopClassPath::Jars(), {}, DesktopClassPath::WarmClasses()},
                                  [](const std::exception& error) {
                                    std::fprintf(stderr,
                                                 "model-viewer: no Java VM for the glasses service library: %s\n",
                                                 error.what());
                                  });
}

}  // namespace

engine::Presenter::Settings Player::PresenterSettings() const {
  engine::Presenter::Settings settings;
  settings.phoneScreenSize = {scenes::phoneWidth, scenes::phoneHeight};
  settings.vsync = options_.framesPerSecond > 0;  // 0 runs frames back to back
  return settings;
}

int Player::Refuse(const std::string& why) {
  std::fprintf(stderr, "model-viewer: %s\n", why.c_str());
  return 2;
}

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
  // Checked before anything is written: a run that cannot show what it was asked to ends here.
  if (options_.phoneScreenshot && options_.headless) {
    return Refuse("--screenshot-phone needs the phone window; run without --headless");
  }
  if (options_.glassesScreenshot && options_.headless) {
    return Refuse("--screenshot-glasses needs the glasses window; run without --headless");
  }
  engine::RealClock clock;
  engine::PlayerLoop loop(clock);
  std::unique_ptr<engine::Presenter> presenter;
  if (!options_.headless) {
    try {
      presenter = std::make_unique<engine::Presenter>(loop, PresenterSettings());
    } catch (const engine::PresentException& error) {
      return Refuse(std::string(error.what()) + "; run with --headless to play without windows");
    }
    // A person at the window picks files there; --pick still answers from the command line.
    engine::FilePicker::Install(std::make_shared<engine::InteractiveFilePicker>());
  }
  if (auto error = PrepareDataFolder(options_.dataFolder)) return Refuse(*error);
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

    FramePacer pacer(options_.framesPerSecond, presenter && presenter->vsync());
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
    if (options_.phoneScreenshot) {
      if (auto error = presenter->phone().Capture().WritePng(*options_.phoneScreenshot)) status = Refuse(*error);
    }
    if (options_.glassesScreenshot) {
      if (auto error = presenter->glasses()->Capture().WritePng(*options_.glassesScreenshot)) status = Refuse(*error);
    }
  }
  engine::Debug::RemoveSink(console);
  engine::Debug::RemoveSink(watcher);
  return status;
}

}  // namespace host
