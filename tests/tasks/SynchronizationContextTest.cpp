/*
 * Checks the queue through which other threads hand callbacks to the main thread. The context is
 * fetched on the main thread and then shared with the workers, because Current gives them null,
 * and the posted callbacks run while the test runs frames.
 */
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/tasks/SynchronizationContext.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class SynchronizationContextTest : public testing::EngineTest {};

TEST_F(SynchronizationContextTest, ExistsOnlyOnTheMainThread) {
  EXPECT_NE(SynchronizationContext::Current(), nullptr);
  // Starts as true, so that the check also fails if the worker never wrote its answer.
  bool workerHasContext = true;
  std::thread([&workerHasContext] { workerHasContext = SynchronizationContext::Current() != nullptr; }).join();
  EXPECT_FALSE(workerHasContext);
}

TEST_F(SynchronizationContextTest, PostedCallbacksRunOnTheMainThreadInEachThreadsPostingOrder) {
  constexpr int threadCount = 8;
  constexpr int postsPerThread = 500;
  const auto context = SynchronizationContext::Current();
  std::vector<std::vector<int>> received(threadCount);
  // This count and the received lists need no lock as long as the callbacks run on the main
  // thread; finished is written by the workers and so is atomic.
  int offMainThread = 0;
  std::atomic<int> finished = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < threadCount; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < postsPerThread; ++i) {
        context->Post([&, t, i] {
          if (!loop->IsMainThread()) ++offMainThread;
          received[t].push_back(i);
        });
      }
      ++finished;
    });
  }
  // Frames run while the threads post, so the queue is drained under concurrent posting.
  while (finished.load() < threadCount) RunFrames(1);
  for (auto& thread : threads) thread.join();
  // The last posts can arrive after the final drain in the loop above, so one more frame collects
  // them.
  RunFrames(1);

  EXPECT_EQ(offMainThread, 0);
  for (int t = 0; t < threadCount; ++t) {
    std::vector<int> expected(postsPerThread);
    for (int i = 0; i < postsPerThread; ++i) expected[i] = i;
    EXPECT_EQ(received[t], expected) << "thread " << t;
  }
}

TEST_F(SynchronizationContextTest, PostingAfterTheLoopIsGoneIsHarmless) {
  const auto context = SynchronizationContext::Current();
  loop.reset();
  bool ran = false;
  // The shared context outlives the loop, and the callback is dropped instead of being run at
  // once.
  context->Post([&ran] { ran = true; });
  EXPECT_FALSE(ran);
  EXPECT_EQ(SynchronizationContext::Current(), nullptr);
}

}  // namespace
}  // namespace engine
