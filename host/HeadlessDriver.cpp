/*
 * Turns the command line's options into a queue of steps, each a closure that returns whether it
 * worked, and runs them from the loop's Input stage. Attach needs the scene loaded, because it
 * looks up the sample manager there; its ready event sets readyFrame_, and until then no step
 * runs. Steps look up their rows, buttons and dialogs only when their turn comes, and the taps go
 * through the event system as pointer events. A step that returns false sets failed_, which stops
 * the queue and makes Finish return 1.
 */
#include "host/HeadlessDriver.h"

#include <algorithm>
#include <cstdio>

#include "app/CustomController/FileListItem.h"
#include "app/Dialog/YesNoDialog.h"
#include "companion/touch/GlassesTouchSensorEventTrigger.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Keyboard.h"
#include "engine/io/FilePicker.h"
#include "engine/io/ScriptedFilePicker.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "host/ScrollGesture.h"
#include "scenes/ControllerScreen.h"

namespace host {
namespace {

// Returns false so that a step can give its reason and fail in one return statement.
bool Fail(const std::string& why) {
  std::fprintf(stderr, "model-viewer: %s\n", why.c_str());
  return false;
}

// Where a finger taps the element: the centre of its rectangle.
std::optional<engine::Vector2> CenterOf(const engine::GameObject& object) {
  const auto* rect = object.GetComponent<engine::RectTransform>();
  if (rect == nullptr) return std::nullopt;
  // The rectangle is in the element's own space, while pointer events and raycasts take screen
  // points.
  return rect->LocalPointToScreenPoint(rect->rect().center());
}

}  // namespace

// The order of these blocks is the order of the run. The closures copy the row name and the
// answer, so the options need not outlive the constructor.
HeadlessDriver::HeadlessDriver(const PlayerOptions& options)
    : onReady_([this] {
        // Only the first report counts; a later one does not move the start.
        if (readyFrame_ < 0) readyFrame_ = engine::Time::frameCount();
      }) {
  if (options.listRows) steps_.emplace_back([this] { return ListRows(); });
  if (options.tapRow) steps_.emplace_back([this, name = *options.tapRow] { return TapRow(name); });
  if (options.pick) {
    pickedPath_ = options.pickedPath;
    steps_.emplace_back([this] { return Pick(); });
  }
  if (options.answerYes) steps_.emplace_back([this, yes = *options.answerYes] { return Answer(yes); });
  if (options.keys) {
    for (const auto& press : options.keys->presses()) {
      // A press without a release counts with its press time: releases at 1.5 and 0.8 and a lone
      // press at 2.0 give 2.0. A script without presses leaves the time empty and counts as no
      // script.
      lastKeyTime_ = std::max(lastKeyTime_.value_or(0), press.releaseTime.value_or(press.pressTime));
    }
  }
}

HeadlessDriver::~HeadlessDriver() {
  // The handler captures this, so it must be off the event before the driver goes.
  if (auto* samples = samples_.TryGet()) samples->SampleFilesReady -= onReady_;
}

void HeadlessDriver::Attach(engine::PlayerLoop& loop) {
  if (!hasScript()) return;
  samples_ = engine::FindObjectOfType<app::SampleFileManager>();
  if (samples_) {
    samples_->SampleFilesReady += onReady_;
  } else {
    readyFrame_ = 1;  // the screen's start-up runs in the first frame
  }
  // The loop keeps a closure that holds this, so the driver must live for as long as the loop runs
  // frames.
  loop.AddSystem(engine::SystemStage::Input, [this] { RunNextStep(); });
}

int HeadlessDriver::Finish() const {
  // Tested first because finished() is also true after a failure. The step has already printed its
  // reason, so nothing is added here.
  if (failed_) return 1;
  if (finished()) return 0;
  if (next_ == steps_.size()) {
    Fail("the run ended before the key script was done");
  } else {
    Fail(readyFrame_ < 0 ? "the run ended before the file list was built" : "the run ended before the script was done");
  }
  return 1;
}

void HeadlessDriver::RunNextStep() {
  // One step a frame, starting after the ready frame: with readyFrame_ 5, three steps run in
  // frames 6, 7 and 8, so each sees what the frame before it did to the screen.
  if (failed_ || next_ == steps_.size() || readyFrame_ < 0 || engine::Time::frameCount() <= readyFrame_) return;
  // The index moves on whatever the result, so a failed step is not tried again.
  failed_ = !steps_[next_++]();
}

bool HeadlessDriver::KeysDone() const {
  if (!lastKeyTime_) return true;
  // Compared in the loop's own precision, as the key script's player compares it.
  if (engine::Time::unscaledTime() < static_cast<float>(*lastKeyTime_)) return false;
  const auto& keyboard = engine::Keyboard::current();
  // The time alone is not enough: a key may still read as pressed when its release falls due.
  if (keyboard.leftArrowKey().isPressed() || keyboard.rightArrowKey().isPressed() ||
      keyboard.downArrowKey().isPressed()) {
    return false;
  }
  for (const auto* trigger : engine::FindObjectsOfType<companion::GlassesTouchSensorEventTrigger>()) {
    if (!trigger->simulationSettled()) return false;
  }
  return true;
}

bool HeadlessDriver::ListRows() const {
  for (const app::FileListItem* row : engine::FindObjectsOfType<app::FileListItem>()) {
    std::printf("%s\t%s\n", app::ToString(row->fileType()).c_str(), row->fileInfo().filename().c_str());
  }
  // Output to a pipe or file is buffered; the flush hands the rows over now, not at exit.
  std::fflush(stdout);
  return true;
}

bool HeadlessDriver::TapRow(const std::string& fileName) const {
  for (const app::FileListItem* row : engine::FindObjectsOfType<app::FileListItem>()) {
    // With duplicate names the first row found is the one tapped.
    if (row->fileInfo().filename() != fileName) continue;
    auto* events = engine::FindObjectOfType<engine::EventSystem>();
    const auto* rect = row->GetComponent<engine::RectTransform>();
    if (events == nullptr || rect == nullptr) return Fail("the row " + fileName + " cannot be tapped");
    // Scrolling moves the row, so its centre is taken only afterwards.
    ScrollGesture::BringIntoView(*events, *rect);
    const auto center = CenterOf(row->gameObject());
    // A tap lands on whatever is on top: a row out of sight or under a dialog is not pressed.
    engine::GameObject* hit = events->Raycast(*center);
    // The topmost object may be a child of the row, so ancestry is tested, not identity.
    if (hit == nullptr || !hit->transform().IsChildOf(row->transform())) return Fail("the row " + fileName + " cannot be reached");
    return Tap(*center);
  }
  return Fail("no row is named " + fileName);
}

bool HeadlessDriver::Pick() const {
  auto picker = std::make_shared<engine::ScriptedFilePicker>();
  // The answer is queued and the picker installed before the tap that opens it. An empty
  // pickedPath_ answers with no path.
  picker->Enqueue(pickedPath_);
  engine::FilePicker::Install(picker);
  const engine::GameObject* button = engine::GameObject::Find(scenes::openFolderButtonName);
  const auto center = button != nullptr ? CenterOf(*button) : std::nullopt;
  return center ? Tap(*center) : Fail(std::string("no button ") + scenes::openFolderButtonName + " to open the file picker");
}

bool HeadlessDriver::Answer(bool yes) const {
  for (const app::YesNoDialog* dialog : engine::FindObjectsOfType<app::YesNoDialog>()) {
    const engine::Ref<engine::Button>& button = yes ? dialog->yesButton : dialog->noButton;
    // A dialog whose button is missing or inactive is passed over, and the search goes on to the
    // next.
    if (!button || !button->gameObject().activeInHierarchy()) continue;
    if (const auto center = CenterOf(button->gameObject())) return Tap(*center);
  }
  return Fail(std::string("no dialog is open to answer ") + (yes ? "yes" : "no"));
}

bool HeadlessDriver::Tap(engine::Vector2 at) {
  auto* events = engine::FindObjectOfType<engine::EventSystem>();
  if (events == nullptr) return Fail("no event system takes the tap");
  // Down and up fall on the same point with no move between them, so the gesture does not become a
  // drag.
  events->PointerDown(0, at);
  events->PointerUp(0, at);
  return true;
}

}  // namespace host
