#pragma once
// Drives the phone screen without windows, as a finger and the file picker would, from the command
// line's script: once start-up has built the file list it prints the rows, taps a named row,
// presses the button that opens the file picker and answers the picker, and presses Yes or No of
// the open dialog, each on a frame of its own, in that order. A key script is done once its last
// key is up and the touch-sensor simulation has settled.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Manager/SampleFileManager.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Vector.h"
#include "host/PlayerOptions.h"

namespace host {

class HeadlessDriver {
 public:
  explicit HeadlessDriver(const PlayerOptions& options);
  // Stops listening to the sample manager and takes back the scripted file picker.
  ~HeadlessDriver();
  HeadlessDriver(const HeadlessDriver&) = delete;
  HeadlessDriver& operator=(const HeadlessDriver&) = delete;

  // Call with the first scene loaded, before its first frame. The script starts on the frame after
  // the sample manager reports the samples ready (after the first frame when the scene has none).
  void Attach(engine::PlayerLoop& loop);

  bool hasScript() const { return !steps_.empty() || lastKeyTime_.has_value(); }
  // Every step done and the key script too, or a step failed.
  bool finished() const { return failed_ || (next_ == steps_.size() && KeysDone()); }
  bool failed() const { return failed_; }
  // The run's exit status: 0 when every step was done; 1 when a row, button or dialog a step
  // needed was not there, or when the run ended before the script did (said on standard error).
  int Finish() const;

 private:
  void RunNextStep();
  // The script's last key has come and gone up, and no trigger still counts taps or holds a long
  // press; true without a key script.
  bool KeysDone() const;
  bool ListRows() const;
  bool TapRow(const std::string& fileName) const;
  bool Pick() const;
  bool Answer(bool yes) const;
  // Touches down and lifts at a point of the screen; false without an event system.
  static bool Tap(engine::Vector2 at);

  std::vector<std::function<bool()>> steps_;
  std::size_t next_ = 0;
  bool failed_ = false;
  // The frame in which the list was built; none yet while negative.
  int readyFrame_ = -1;
  std::optional<std::string> pickedPath_;
  // When the key script's last press or release is due, in the loop's unscaled seconds.
  std::optional<double> lastKeyTime_;
  engine::Ref<app::SampleFileManager> samples_;
  engine::Event<void()>::Handler onReady_;
};

}  // namespace host
