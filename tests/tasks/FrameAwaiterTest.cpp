/*
 * Checks the waits that the frame loop resumes: their stage and frame, how delays follow scaled
 * time, and what becomes of failures, of waits left over when the loop ends and of calls from
 * another thread. A component writes its updates into the same list as the waiting coroutines, so
 * one comparison fixes the order between them. The tests advance the loop by hand with RunFrames,
 * which lets the expectations name exact frame numbers.
 */
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tasks/FrameAwaiters.h"
#include "engine/tasks/Task.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using Events = std::vector<std::string>;

std::string InFrame(const std::string& what) { return what + " " + std::to_string(Time::frameCount()); }

// Marks the frame stages around the waits and can start waits from inside Update.
class StageRecorder : public Behaviour {
 public:
  explicit StageRecorder(Events* events) : events_(events) {}
  std::function<void()> onNextUpdate;

 protected:
  void Update() override {
    events_->push_back(InFrame("Update"));
    // The exchange empties the member before the call, so the hook runs once and may set a new one
    // while it runs.
    if (onNextUpdate) std::exchange(onNextUpdate, nullptr)();
  }
  void LateUpdate() override { events_->push_back(InFrame("LateUpdate")); }

 private:
  Events* events_;
};

Task<void> RecordAfter(Task<void> wait, std::string what, Events* events) {
  co_await wait;
  events->push_back(InFrame(what));
}

// Records when the coroutine frame that holds it goes.
struct Farewell {
  std::string what;
  Events* events;
  // Runs when the coroutine finishes and also when its frame is destroyed while suspended; a
  // missing "resumed" entry tells the second from the first.
  ~Farewell() { events->push_back(what + " destroyed"); }
};

Task<void> RecordAfterWithFarewell(Task<void> wait, std::string what, Events* events) {
  // Stands before the await so that it already lives in the coroutine frame during the suspension.
  const Farewell farewell{what, events};
  co_await wait;
  events->push_back(what + " resumed");
}

Task<void> Forward(Task<void> wait) { co_await wait; }

Task<void> FailAfter(Task<void> wait) {
  co_await wait;
  throw std::runtime_error("resumed and failed");
}

Task<void> RecordResumeFrame(Task<void> wait, std::optional<int>* frame) {
  co_await wait;
  *frame = Time::frameCount();
}

class FrameAwaiterTest : public testing::EngineTest {
 protected:
  Events events;
  // events is declared above, so it exists before the recorder is given its address.
  StageRecorder& recorder = GameObject::Create("Recorder").AddComponent<StageRecorder>(&events);
};

TEST_F(FrameAwaiterTest, EachWaitResumesAtItsStage) {
  RunFrames(1);
  // The waits start in the middle of frame 2's Update. The end of that frame is still ahead, after
  // LateUpdate, while the other two resume in frame 3 between Update and LateUpdate, in the order
  // they were started.
  recorder.onNextUpdate = [this] {
    RecordAfter(EndOfFrame(), "end of frame", &events).Forget();
    RecordAfter(NextFrame(), "next frame", &events).Forget();
    RecordAfter(Delay(0), "delay 0", &events).Forget();
  };
  events.clear();
  RunFrames(2);
  EXPECT_EQ(events, (Events{"Update 2", "LateUpdate 2", "end of frame 2", "Update 3", "next frame 3", "delay 0 3",
                            "LateUpdate 3"}));
}

TEST_F(FrameAwaiterTest, DelayResumesInTheFirstFrameWhoseScaledTimeReachesIt) {
  struct Case {
    const char* name;
    float seconds;
    float timeScale;
    int framesLater;
  };
  // The counts fit frames of about a sixtieth of a second: 0.05 s takes 3 and 0.1 s takes 6. At
  // half speed each frame adds half as much scaled time, so 0.1 s takes 12.
  const std::vector<Case> cases = {
      {"zero still waits a frame", 0.0f, 1.0f, 1},
      {"a negative delay waits a frame", -1.0f, 1.0f, 1},
      {"a twentieth of a second", 0.05f, 1.0f, 3},
      {"a tenth of a second", 0.1f, 1.0f, 6},
      {"a tenth of a second at half speed", 0.1f, 0.5f, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Time::SetTimeScale(c.timeScale);
    RunFrames(1);
    const int startFrame = Time::frameCount();
    std::optional<int> resumedIn;
    RecordResumeFrame(Delay(c.seconds), &resumedIn).Forget();
    // The limit of 20 frames, above the longest case of 12, ends the loop if the wait never
    // resumes; resumedIn is then empty and the comparison below fails.
    for (int i = 0; i < 20 && !resumedIn; ++i) RunFrames(1);
    EXPECT_EQ(resumedIn, startFrame + c.framesLater);
  }
}

TEST_F(FrameAwaiterTest, AFailureInAResumedContinuationIsLoggedAndTheFrameGoesOn) {
  FailAfter(NextFrame()).Forget();
  const Task<void> next = NextFrame();
  // Attached ahead of the awaiter on the same task, so "resumed 1" shows that a throwing
  // continuation does not hold back the next one.
  next.state()->OnCompleted([] { throw std::runtime_error("continuation failed"); });
  RecordAfter(next, "resumed", &events).Forget();
  RunFrames(1);
  EXPECT_EQ(log->Texts(), (Events{"runtime_error: resumed and failed", "runtime_error: continuation failed"}));
  EXPECT_EQ(events, (Events{"Update 1", "resumed 1", "LateUpdate 1"}));
}

TEST_F(FrameAwaiterTest, CoroutinesStillWaitingWhenTheLoopEndsAreDestroyedWithoutResuming) {
  RecordAfterWithFarewell(NextFrame(), "next frame", &events).Forget();
  RecordAfterWithFarewell(EndOfFrame(), "end of frame", &events).Forget();
  const Task<void> delayed = RecordAfterWithFarewell(Delay(10), "delay", &events);
  RecordAfterWithFarewell(delayed, "awaiting the delay", &events).Forget();
  Task<void> chain = Delay(10);
  // Each pass wraps the chain in one more suspended coroutine. Taking down 100,000 of them with
  // one nested call per link could exhaust the stack.
  for (int i = 0; i < 100'000; ++i) chain = Forward(chain);

  loop.reset();
  EXPECT_EQ(events, (Events{"next frame destroyed", "delay destroyed", "awaiting the delay destroyed",
                            "end of frame destroyed"}));
  // The handles outlive the coroutines and stay pending: losing the loop counts neither as a
  // completion nor as a failure to log.
  EXPECT_FALSE(delayed.IsCompleted());
  EXPECT_FALSE(chain.IsCompleted());
  EXPECT_TRUE(log->Entries().empty());
}

TEST_F(FrameAwaiterTest, WaitsAreRefusedOffTheMainThread) {
  std::exception_ptr failure;
  // The exception is carried out by pointer, since one that leaves a thread's function ends the
  // process. The join makes the write visible before failure is read.
  std::thread([&failure] {
    try {
      NextFrame().Forget();
    } catch (...) {
      failure = std::current_exception();
    }
  }).join();
  EXPECT_EQ(Debug::ExceptionText(failure), "logic_error: NextFrame can only be awaited on the main thread");
}

}  // namespace
}  // namespace engine
