/*
 * Turns stages of the player loop into awaitable tasks. Each wait gives the loop a callback that
 * completes a completion source, plus one that abandons it, and returns the source's task. The
 * lambdas copy the handle, and all copies share one task state, so the local handle may go when
 * the function returns.
 */
#include "engine/tasks/FrameAwaiters.h"

#include <stdexcept>
#include <string>

#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace engine {
namespace {

// The loop's wait lists and time belong to the main thread; scheduling from elsewhere would race.
PlayerLoop& MainThreadLoop(const char* awaiter) {
  PlayerLoop& loop = PlayerLoop::Current();
  if (!loop.IsMainThread()) throw std::logic_error(std::string(awaiter) + " can only be awaited on the main thread");
  return loop;
}

Task<void> Schedule(const char* awaiter, WaitStage stage) {
  PlayerLoop& loop = MainThreadLoop(awaiter);
  TaskCompletionSource<void> completion;
  loop.Schedule(
      stage,
      [completion] {
        completion.TrySetResult();
        return true;
      },
      [completion] { completion.Abandon(); });
  return completion.Task();
}

}  // namespace

Task<void> Delay(float seconds) {
  PlayerLoop& loop = MainThreadLoop("Delay");
  const double start = Time::timeAsDouble();
  TaskCompletionSource<void> completion;
  loop.Schedule(
      WaitStage::Update,
      [completion, start, seconds] {
        // Returning false keeps the wait scheduled. For example, a delay of 0.5 called at time
        // 10.0 is still pending at 10.49 and completes at the first check at 10.5 or later.
        if (Time::timeAsDouble() - start < seconds) return false;
        completion.TrySetResult();
        return true;
      },
      [completion] { completion.Abandon(); });
  return completion.Task();
}

Task<void> NextFrame() { return Schedule("NextFrame", WaitStage::Update); }

Task<void> EndOfFrame() { return Schedule("EndOfFrame", WaitStage::EndOfFrame); }

}  // namespace engine
