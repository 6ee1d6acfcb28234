/*
 * Drives the touch trigger with gesture reports from a simulated Java service library and checks
 * what reaches the main thread. A report updates the trigger's atomic fields at once on the
 * calling thread, while its event list is raised later, when the player loop runs a frame. Tests
 * therefore call Report first, then RunFrame, then read the journal. The fixture's constructor has
 * already run one frame, so the trigger is started and its callback registered when a test body
 * begins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "companion/touch/GlassesTouchSensorEventTrigger.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/PlayerLoop.h"
#include "tests/companion/TestSupport.h"
#include "tests/glasses/SimulatorTest.h"

namespace companion {
namespace {

namespace zorva = com::kelvodar::devices::android::zorvalibrary;
using engine::JavaObject;
using Strings = std::vector<std::string>;

// The trigger in a player loop of its own, against the simulated service library. Every raised
// list and every info line of the log goes into one journal, in order.
class TouchTriggerTest : public zorva::testing::SimulatorTest {
 protected:
  // Writes into the fixture's own vector, which the event listeners fill as well, so the order of
  // lists and log lines can be compared.
  class Journal : public engine::LogSink {
   public:
    explicit Journal(Strings& lines) : lines_(lines) {}
    void Write(engine::LogLevel level, std::string_view text) override {
      if (level == engine::LogLevel::Info) lines_.push_back("log " + std::string(text));
    }

   private:
    Strings& lines_;
  };

  // The sink goes in before the trigger exists, so info lines from its start-up would be caught
  // too.
  TouchTriggerTest() {
    engine::Debug::AddSink(logJournal);
    trigger = &CreateTrigger();
    loop.RunFrame();  // Start
  }
  ~TouchTriggerTest() override { engine::Debug::RemoveSink(logJournal); }

  GlassesTouchSensorEventTrigger& CreateTrigger() {
    auto& created = engine::GameObject::Create("Touch sensor").AddComponent<GlassesTouchSensorEventTrigger>();
    testing::NoteEveryList(created, [this](const std::string& name) {
      // Checked for each raised list, so a list raised straight from a Java thread fails the test
      // wherever it happens.
      EXPECT_TRUE(loop.IsMainThread());
      journal.push_back(name);
      ++raised;
    });
    return created;
  }

  // The fixed 2 and 3 are the y coordinate and the movement that the trigger is expected to
  // mirror.
  static JavaObject Gesture(int operation, int x = 0, int type = 0) {
    return JavaObject("com.modelviewer.glasses.simulator.ScriptedGesture", "gesture", Code("type", type),
                      Code("operation", operation), x, 2, 3);
  }
  // Sends the report on the simulator's Java thread and waits until the handler has returned.
  void Report(int operation, int x = 0, int type = 0) {
    // An ASSERT in a helper leaves only the helper, so after a failed report the calling test
    // still goes on.
    ASSERT_EQ(Invoke(Callback("GlassTouchGestureStatusCallback"), "onGlassTouchGestureStatusChanged",
                     Gesture(operation, x, type)),
              std::nullopt);
  }

  // Declared before the loop, which is built on it and is destroyed first.
  engine::ManualClock clock;
  engine::PlayerLoop loop{clock};
  Strings journal;
  // Atomic because the stress test compares it while other threads are running.
  std::atomic<int> raised{0};
  std::shared_ptr<Journal> logJournal = std::make_shared<Journal>(journal);
  GlassesTouchSensorEventTrigger* trigger = nullptr;
};

TEST_F(TouchTriggerTest, StartsTheLibraryWithLoggingOnAndTheHandlerSubscribedBeforeMonitoring) {
  const Strings calls = Calls();
  // A call that is missing yields calls.size(), one past the last index. The assertion below rules
  // that out for the logging call before its position is compared.
  const auto position = [&](const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) - calls.begin();
  };
  ASSERT_LT(position("library.setLogEnable(true)"), static_cast<long>(calls.size()));
  EXPECT_LT(position("library.setLogEnable(true)"), position("library.startMonitoring(activity)"));
  EXPECT_TRUE(Callback("GlassTouchGestureStatusCallback"));
}

TEST_F(TouchTriggerTest, ADownReportRaisesItsListOnceOnTheMainThreadAndThenLogs) {
  trigger->debugLog = true;
  Report(8, 12, 1);
  EXPECT_TRUE(journal.empty());  // nothing is raised on the service thread
  // No frame has run yet, so these values were stored by the report itself.
  EXPECT_EQ(trigger->TouchType.load(), zorva::TouchType::Swipe);
  EXPECT_EQ(trigger->TouchOperation.load(), zorva::TouchOperation::Down);
  EXPECT_EQ(trigger->XCoordinate.load(), 12);
  EXPECT_EQ(trigger->YCoordinate.load(), 2);
  EXPECT_EQ(trigger->Movement.load(), 3);
  loop.RunFrame();
  // The second frame would raise the list again if the posted action were not used up by the
  // first.
  loop.RunFrame();
  EXPECT_EQ(journal, (Strings{"down", "log TouchSensor: Down"}));
}

TEST_F(TouchTriggerTest, EachOperationRaisesItsOwnListAndUnknownOnesNothing) {
  // Twelve reports are queued before a single frame. Ten raise a list, in the order sent, and the
  // codes 10 and -1 raise none.
  for (int operation : {0, 1, 2, 3, 9, 7, 4, 5, 6, 8, 10, -1}) Report(operation, operation);
  loop.RunFrame();
  EXPECT_EQ(journal, (Strings{"singleTap", "doubleTap", "tripleTap", "longPressInitial", "longPressRepeat", "move",
                              "previous", "next", "up", "down"}));
  EXPECT_EQ(trigger->XCoordinate.load(), -1);  // the last report is mirrored all the same
  EXPECT_EQ(static_cast<int>(trigger->TouchOperation.load()), -1);
}

TEST_F(TouchTriggerTest, EachActionRaisesTheListOfItsOwnReportWhileTheFieldsHoldTheLatest) {
  std::vector<int> operationSeen;
  trigger->upEvents.AddListener([&] { operationSeen.push_back(static_cast<int>(trigger->TouchOperation.load())); });
  Report(6);
  Report(5);
  loop.RunFrame();
  EXPECT_EQ(journal, (Strings{"up", "next"}));
  // Both reports arrive before the frame, so the up listener already reads operation 5 from the
  // later report. A listener cannot rely on the fields to describe its own event.
  EXPECT_EQ(operationSeen, std::vector<int>{5});
}

TEST_F(TouchTriggerTest, WithDebugLogOffNothingIsLoggedAndWithoutSimulationReportsStillArrive) {
  trigger->simulation = false;
  Report(0);
  Report(1);
  loop.RunFrame();
  EXPECT_EQ(journal, (Strings{"singleTap", "doubleTap"}));
}

TEST_F(TouchTriggerTest, ATornDownTriggerStopsMonitoringAndNothingReachesItAnyMore) {
  // Fetched while the trigger is alive, so that a late report can still be sent through it after
  // the teardown.
  const JavaObject callback = Callback("GlassTouchGestureStatusCallback");
  Report(8);  // posted, not yet run
  ClearCalls();
  engine::Object::DestroyImmediate(&trigger->gameObject());
  const Strings calls = Calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "library.stopMonitoring(activity)"), calls.end());

  EXPECT_EQ(Invoke(callback, "onGlassTouchGestureStatusChanged", Gesture(5)), std::nullopt);  // a report in flight
  loop.RunFrame();
  loop.RunFrame();
  // Both the report posted before the destruction and the one sent after it have to be dropped.
  EXPECT_TRUE(journal.empty());
}

TEST_F(TouchTriggerTest, ReportsFromJavaThreadsWhileTheTriggerIsDestroyedNeverReachIt) {
  const JavaObject callback = Callback("GlassTouchGestureStatusCallback");
  simulator.CallStatic("setJournaling", false);
  std::atomic<bool> sending{true};
  // The burst runs on its own thread because this one must keep running frames and then destroy
  // the trigger.
  std::thread sender([&] {
    simulator.CallStatic<int>("burst", callback, "onGlassTouchGestureStatusChanged", Gesture(8), 4, 5000);
    sending = false;
  });
  // Let some reports through first, so that the destruction lands in the middle of the stream.
  for (int frame = 0; frame < 1'000'000 && raised == 0; ++frame) loop.RunFrame();
  ASSERT_GT(raised.load(), 0);
  engine::Object::DestroyImmediate(&trigger->gameObject());
  // Read after the destruction, on the thread that raises the lists, so any later increase means a
  // list was raised on a destroyed trigger.
  const int raisedBeforeTeardown = raised;
  while (sending) loop.RunFrame();
  sender.join();
  // Runs whatever the last reports may have posted after the loop above saw the flag go down.
  loop.RunFrame();
  simulator.CallStatic("setJournaling", true);
  EXPECT_EQ(raised.load(), raisedBeforeTeardown);
}

TEST_F(TouchTriggerTest, EveryTriggerRegistersAFacadeOfItsOwn) {
  auto& second = CreateTrigger();
  loop.RunFrame();
  Report(4);  // the second trigger's registration replaced the first one's in the simulator
  loop.RunFrame();
  // One entry, not two: the report reached a single trigger although both are alive.
  EXPECT_EQ(journal, Strings{"previous"});
  EXPECT_GE(simulator.CallStatic<int>("libraries"), 2);
  engine::Object::DestroyImmediate(&second.gameObject());
}

}  // namespace
}  // namespace companion
