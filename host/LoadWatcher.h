#pragma once
// Follows the model loads of one run for the command line: whether the first load has begun and
// how it ended (for --until-loaded), the last progress value (for --report), and a progress bar
// on standard output while any model loads. As a log sink added before the console's, it takes the
// bar off the line before each log line is printed, and reads the loader's failure lines.

#include <atomic>
#include <optional>
#include <string_view>

#include "app/Manager/ModelManager.h"
#include "engine/core/LogSink.h"
#include "engine/core/Ref.h"
#include "engine/events/Delegate.h"

namespace host {

class LoadWatcher final : public engine::LogSink {
 public:
  explicit LoadWatcher(bool progressBar) : progressBar_(progressBar) {}
  ~LoadWatcher() override;

  // Listens to the model manager of the scene just loaded; false when the scene has none.
  bool Attach();
  // After each frame: notes a model on show and redraws the bar.
  void AfterFrame();

  // The first load has ended: with a model on show, or failed.
  bool ended() const { return loaded_ || failed_; }
  std::optional<float> lastProgress() const { return lastProgress_; }

  // For --until-loaded, after each frame: true once the run should end, because the first load
  // has ended, because the scene loads no models, or because the script is done and no load has
  // begun two frames later.
  bool LoadSettled(bool scriptDone);
  // For --until-loaded, at the end of the run: 0 when the first load put a model on show, else 1,
  // with the reason on standard error.
  int UntilLoadedStatus() const;

  void Write(engine::LogLevel level, std::string_view text) override;

 private:
  void OnProgress(float progress);
  void DrawBar();

  const bool progressBar_;
  engine::Ref<app::ModelManager> manager_;
  engine::Delegate<void(float)>::Handler onProgress_{[this](float progress) { OnProgress(progress); }};
  std::optional<float> lastProgress_;
  int framesSinceScriptDone_ = 0;
  // Log lines may come from any thread.
  std::atomic<bool> begun_ = false;
  std::atomic<bool> loading_ = false;
  std::atomic<bool> loaded_ = false;
  std::atomic<bool> failed_ = false;
  std::atomic<bool> barShown_ = false;
};

}  // namespace host
