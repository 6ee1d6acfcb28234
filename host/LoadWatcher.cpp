/*
 * Combines two sources, the model manager's progress events and the loader's log lines, into the
 * outcome of the first load. OnProgress only records values; AfterFrame draws the bar and decides
 * success once progress reaches 1, while Write notes failures as they are logged. Once loaded_ or
 * failed_ is set, later loads still move the bar but no longer change the outcome. LoadSettled is
 * to be called once a frame, after AfterFrame, because it counts frames by its calls.
 */
#include "host/LoadWatcher.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Find.h"
#include "host/StateReport.h"

namespace host {
namespace {

constexpr int barWidth = 30;

// The lines with which the model loader tells of a load that brings no model.
constexpr std::array<std::string_view, 3> failurePrefixes = {"OnError : ", "[ModelLoader] File not found. Path:",
                                                             "予期せぬエラーが発生しました。 "};

}  // namespace

LoadWatcher::~LoadWatcher() {
  // Takes out only this handler and leaves the others in the delegate; the manager may already be
  // gone.
  if (app::ModelManager* manager = manager_.TryGet()) manager->SetProgressUpdateEvent(manager->ProgressUpdateEvent() - onProgress_);
}

bool LoadWatcher::Attach() {
  manager_ = engine::FindObjectOfType<app::ModelManager>(true);
  if (!manager_) return false;
  manager_->SetProgressUpdateEvent(manager_->ProgressUpdateEvent() + onProgress_);
  return true;
}

void LoadWatcher::AfterFrame() {
  if (!loading_) return;
  // Drawn before the check for the end, so that the full bar is shown too.
  if (progressBar_) DrawBar();
  if (lastProgress_ < 1.0f) return;
  loading_ = false;
  if (barShown_.exchange(false)) std::fputs("\n", stdout);  // the full bar stays
  // The last report of a load that found no model object leaves nothing on show.
  if (ended()) return;
  if (StateReport::ModelOnShow() != nullptr) {
    loaded_ = true;
  } else {
    failed_ = true;
  }
}

bool LoadWatcher::LoadSettled(bool scriptDone) {
  if (ended() || !manager_) return true;
  // Calls after the script is done count 1, 2, 3, and the third ends the run. A load that begins
  // in the meantime stops the count, and the run then waits for its end.
  if (scriptDone && !begun_) ++framesSinceScriptDone_;
  return framesSinceScriptDone_ > 2;
}

int LoadWatcher::UntilLoadedStatus() const {
  if (loaded_) return 0;
  // The order matters: a failed load has also begun, so the more specific reasons come first.
  const char* why = failed_                        ? "the model load failed"
                    : !manager_                    ? "this scene loads no models"
                    : framesSinceScriptDone_ > 2   ? "no model load was started"
                    : begun_                       ? "the run ended before the model load did"
                                                   : "the run ended before a model load was started";
  std::fprintf(stderr, "model-viewer: --until-loaded: %s\n", why);
  return 1;
}

void LoadWatcher::Write(engine::LogLevel, std::string_view text) {
  // The exchange lets just one of several logging threads erase the bar.
  if (barShown_.exchange(false)) {
    std::fputs("\r\033[K", stdout);  // the log line takes the bar's place; the bar comes back after the frame
  }
  if (std::any_of(failurePrefixes.begin(), failurePrefixes.end(), [&](std::string_view prefix) { return text.starts_with(prefix); })) {
    begun_ = true;
    loading_ = false;
    if (!ended()) failed_ = true;
  }
}

void LoadWatcher::OnProgress(float progress) {
  begun_ = true;
  loading_ = true;
  lastProgress_ = progress;
}

void LoadWatcher::DrawBar() {
  // NaN passes through clamp unchanged and cannot be converted to int, so it is drawn as 0. Both
  // conversions round down: 0.5 gives 15 of the 30 characters and 50 %.
  const float shown = std::isnan(*lastProgress_) ? 0.0f : std::clamp(*lastProgress_, 0.0f, 1.0f);
  const int filled = static_cast<int>(shown * barWidth);
  std::printf("\r[%s%s] %3d %%", std::string(filled, '#').c_str(), std::string(barWidth - filled, '-').c_str(),
              static_cast<int>(shown * 100));
  std::fflush(stdout);
  barShown_ = true;
}

}  // namespace host
