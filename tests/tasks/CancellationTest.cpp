/*
 * Checks how a cancellation travels from a source through its tokens to registered callbacks and
 * to waits on a task. The callback tests collect names in a list on the fixture and compare it.
 * The waiting tests mostly run a small coroutine that notes a step on either side of its await, so
 * the list shows whether the code after the await ran. Everything stays on the test's own thread
 * and takes effect inside the call that triggers it, so no frames are run between an action and
 * its checks.
 */
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/tasks/AttachExternalCancellation.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/OperationCanceledException.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using Steps = std::vector<std::string>;

// The tasks and the token are held by value, so they live in the coroutine frame while it is
// suspended; steps is a bare pointer and must outlive the wait. A list with just "waiting" means
// that the await threw or has not resumed yet.
Task<bool> AwaitAnswer(Task<bool> answer, CancellationToken token, Steps* steps) {
  steps->push_back("waiting");
  const bool result = co_await AttachExternalCancellation(answer, token);
  steps->push_back("answered");
  co_return result;
}

class CancellationTest : public testing::EngineTest {
 protected:
  // The closure owns a copy of the name but reaches the list through the fixture, so it must not
  // run after the test object is gone.
  std::function<void()> Record(std::string call) {
    return [this, call] { calls.push_back(call); };
  }
  Steps calls;
  Steps steps;
};

TEST_F(CancellationTest, CancelRunsEachRegisteredCallbackOnce) {
  CancellationTokenSource source;
  const CancellationToken token = source.Token();
  // Each handle needs a named variable, because a registration ends with its handle: "dropped"
  // goes at the end of its block and is not called.
  const auto first = token.Register(Record("first"));
  auto disposed = token.Register(Record("disposed"));
  { const auto dropped = token.Register(Record("dropped")); }
  const auto second = token.Register(Record("second"));
  disposed.Dispose();

  source.Cancel();
  // The repeat finds the source cancelled already and adds nothing to calls.
  source.Cancel();
  EXPECT_EQ(calls, (Steps{"first", "second"}));
  EXPECT_TRUE(source.IsCancellationRequested());
  EXPECT_TRUE(token.IsCancellationRequested());
  EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);

  // On a token that is already cancelled the callback runs inside Register, so no further Cancel
  // is needed.
  const auto late = token.Register(Record("late"));
  EXPECT_EQ(calls.back(), "late");
}

TEST_F(CancellationTest, AFailingCallbackIsLoggedAndTheOthersStillRun) {
  CancellationTokenSource source;
  // The thrower is registered first, so "after" can only appear if Cancel carries on past the
  // exception.
  const auto failing = source.Token().Register([] { throw std::runtime_error("callback failed"); });
  const auto after = source.Token().Register(Record("after"));
  source.Cancel();
  EXPECT_EQ(log->Texts(), Steps{"runtime_error: callback failed"});
  EXPECT_EQ(calls, Steps{"after"});
}

TEST_F(CancellationTest, ADisposedSourceCancelsNothing) {
  // Declared outside the block, so that the last checks ask the token after its source has been
  // destroyed.
  CancellationToken token;
  {
    CancellationTokenSource source;
    token = source.Token();
    const auto registration = token.Register(Record("cancelled"));
    source.Dispose();
    source.Cancel();
    EXPECT_FALSE(source.IsCancellationRequested());
  }
  // Still true although no cancellation can come any more: the answer tells that the token was
  // made by a source, not that the source is still there.
  EXPECT_TRUE(token.CanBeCanceled());
  EXPECT_FALSE(token.IsCancellationRequested());
  EXPECT_TRUE(calls.empty());
}

TEST_F(CancellationTest, NoneIsNeverCancelled) {
  // The named constant and a default-constructed token must behave alike; both accept a
  // registration and never call it.
  for (const CancellationToken& token : {CancellationToken::None, CancellationToken()}) {
    EXPECT_FALSE(token.CanBeCanceled());
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_NO_THROW(token.ThrowIfCancellationRequested());
    const auto registration = token.Register(Record("cancelled"));
  }
  EXPECT_TRUE(calls.empty());
}

TEST_F(CancellationTest, CancellingTheTokenEndsTheWaitAtOnceWhileTheSourceStaysUnset) {
  const TaskCompletionSource<bool> answer;
  CancellationTokenSource source;
  const Task<bool> wait = AwaitAnswer(answer.Task(), source.Token(), &steps);
  EXPECT_FALSE(wait.IsCompleted());

  // Cancel resumes the coroutine with an exception thrown from its await, which ends it as
  // canceled before it can note "answered".
  source.Cancel();
  EXPECT_TRUE(wait.IsCanceled());
  EXPECT_THROW(wait.Result(), OperationCanceledException);
  EXPECT_EQ(steps, Steps{"waiting"});
  // Only the wait ends. The awaited task stays pending and can still be completed by its owner.
  EXPECT_FALSE(answer.Task().IsCompleted());

  // The late answer is accepted by its own source, but the wait is settled and does not resume a
  // second time.
  EXPECT_TRUE(answer.TrySetResult(true));
  EXPECT_TRUE(wait.IsCanceled());
  EXPECT_EQ(steps, Steps{"waiting"});
}

TEST_F(CancellationTest, ATokenCancelledAlreadyEndsTheWaitBeforeAnythingIsAwaited) {
  // The cancelled token wins even over an answer that is ready. "waiting" is noted in both cases,
  // because the coroutine body runs up to its await before the token matters.
  for (const bool answeredAlready : {false, true}) {
    SCOPED_TRACE(answeredAlready ? "answered already" : "no answer yet");
    steps.clear();
    const TaskCompletionSource<bool> answer;
    if (answeredAlready) answer.TrySetResult(true);
    CancellationTokenSource source;
    source.Cancel();
    const Task<bool> wait = AwaitAnswer(answer.Task(), source.Token(), &steps);
    EXPECT_TRUE(wait.IsCanceled());
    EXPECT_EQ(steps, Steps{"waiting"});
    EXPECT_EQ(answer.Task().IsCompleted(), answeredAlready);
  }
}

TEST_F(CancellationTest, ATokenThatCannotBeCancelledLeavesAPlainWait) {
  const TaskCompletionSource<bool> answer;
  const Task<bool> wait = AwaitAnswer(answer.Task(), CancellationToken::None, &steps);
  answer.TrySetResult(true);
  EXPECT_EQ(steps, (Steps{"waiting", "answered"}));
  EXPECT_TRUE(wait.Result());
}

TEST_F(CancellationTest, TheSourcesOutcomeEndsTheWaitWhileTheTokenStaysQuiet) {
  struct Case {
    const char* name;
    std::function<void(const TaskCompletionSource<bool>&)> end;
    TaskStatus status;
    // Null marks the case that succeeds, which is checked through Result instead of the exception
    // text.
    const char* failure;
  };
  const std::vector<Case> cases = {
      {"an answer", [](const auto& answer) { answer.TrySetResult(true); }, TaskStatus::Succeeded, nullptr},
      {"a failure", [](const auto& answer) { answer.TrySetException(std::make_exception_ptr(std::runtime_error("boom"))); },
       TaskStatus::Faulted, "runtime_error: boom"},
      {"a cancellation", [](const auto& answer) { answer.TrySetCanceled(); }, TaskStatus::Canceled,
       "OperationCanceledException: The operation was canceled."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TaskCompletionSource<bool> answer;
    CancellationTokenSource source;
    const Task<bool> wait = AttachExternalCancellation(answer.Task(), source.Token());
    c.end(answer);
    // Comes after the task has ended, so it must not turn a success or a failure into a
    // cancellation.
    source.Cancel();
    EXPECT_EQ(wait.Status(), c.status);
    if (c.failure) {
      EXPECT_EQ(Debug::ExceptionText(wait.Exception()), c.failure);
    } else {
      EXPECT_TRUE(wait.Result());
    }
  }
}

}  // namespace
}  // namespace engine
