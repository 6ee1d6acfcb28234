/*
 * Checks the coroutine task type: when its body runs, how results, failures and cancellations pass
 * through an await, and how completion behaves across threads and in very long chains. Most tests
 * hold a completion source, start a small coroutine on its task, complete the source and then look
 * at the coroutine's own task or at the steps it noted. Resumption happens inside the completing
 * call and on the completing thread, so the checks can follow directly, after a join where a
 * worker is involved.
 */
#include <atomic>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/tasks/OperationCanceledException.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using Steps = std::vector<std::string>;

Task<int> AddOne(Task<int> input, Steps* steps) {
  steps->push_back("before");
  const int value = co_await input;
  steps->push_back("after");
  co_return value + 1;
}

// A failure of input leaves at the await and never reaches the next line; with a null failure the
// coroutine just passes on how input ended.
Task<void> AwaitThenFail(Task<void> input, std::exception_ptr failure) {
  co_await input;
  if (failure) std::rethrow_exception(failure);
}

// co_await binds tighter than the plus, so this adds one to the awaited value.
Task<int> Increment(Task<int> input) { co_return co_await input + 1; }

Task<void> RecordAfter(Task<void> input, Steps* steps, std::string step) {
  co_await input;
  steps->push_back(std::move(step));
}

// The counter is atomic because the code after the await may run on the caller's thread or on the
// completing one.
Task<void> CountResumption(Task<void> input, std::atomic<int>* resumed) {
  co_await input;
  ++*resumed;
}

Task<void> RecordResumingThread(Task<void> input, std::thread::id* resumedOn) {
  co_await input;
  *resumedOn = std::this_thread::get_id();
}

class TaskTest : public testing::EngineTest {};

TEST_F(TaskTest, RunsSynchronouslyUpToItsFirstRealSuspension) {
  TaskCompletionSource<int> input;
  Steps steps;
  const Task<int> task = AddOne(input.Task(), &steps);
  EXPECT_EQ(steps, Steps{"before"});
  EXPECT_EQ(task.Status(), TaskStatus::Pending);
  // Result does not block on a pending task; it throws.
  EXPECT_THROW(task.Result(), std::logic_error);

  // Resumes the coroutine before it returns, so "after" and 41 + 1 = 42 are there for the next
  // lines.
  input.TrySetResult(41);
  EXPECT_EQ(steps, (Steps{"before", "after"}));
  EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
  EXPECT_EQ(task.Result(), 42);
}

TEST_F(TaskTest, AwaitingACompletedTaskGoesOnAtOnce) {
  Steps steps;
  // The input is complete, so the await does not suspend and the whole body runs inside this call.
  const Task<int> task = AddOne(Task<int>::FromResult(1), &steps);
  EXPECT_EQ(steps, (Steps{"before", "after"}));
  EXPECT_EQ(task.Result(), 2);
}

TEST_F(TaskTest, FailuresTravelThroughAwaitAndSetTheStatus) {
  struct Case {
    const char* name;
    std::function<void(const TaskCompletionSource<void>&)> end;
    TaskStatus status;
    const char* text;
  };
  const std::vector<Case> cases = {
      {"a faulted source", [](const auto& source) { source.TrySetException(std::make_exception_ptr(std::runtime_error("boom"))); },
       TaskStatus::Faulted, "runtime_error: boom"},
      {"a canceled source", [](const auto& source) { source.TrySetCanceled(); }, TaskStatus::Canceled,
       "OperationCanceledException: The operation was canceled."},
      {"a cancellation failure escaping the coroutine",
       [](const auto& source) {
         // The exception's type decides the status: even when set as a failure, a cancellation
         // ends the awaiting task as Canceled, and its own message is kept.
         source.TrySetException(std::make_exception_ptr(OperationCanceledException("Dialog closed")));
       },
       TaskStatus::Canceled, "OperationCanceledException: Dialog closed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TaskCompletionSource<void> source;
    // With no failure of its own, the coroutine can only end with what its source gives it.
    const Task<void> task = AwaitThenFail(source.Task(), nullptr);
    c.end(source);
    EXPECT_EQ(task.Status(), c.status);
    EXPECT_EQ(Debug::ExceptionText(task.Exception()), c.text);
    try {
      task.Result();
      // Reached only when Result returns normally, which none of these cases may do.
      ADD_FAILURE() << "Result() did not rethrow";
    } catch (...) {
      EXPECT_EQ(Debug::ExceptionText(std::current_exception()), c.text);
    }
  }
}

TEST_F(TaskTest, OnlyTheFirstCompletionOfACompletionSourceCounts) {
  const TaskCompletionSource<bool> answered;
  // The first call settles the task as true; the three later attempts report false and leave that
  // value alone.
  EXPECT_TRUE(answered.TrySetResult(true));
  EXPECT_FALSE(answered.TrySetResult(false));
  EXPECT_FALSE(answered.TrySetCanceled());
  EXPECT_FALSE(answered.TrySetException(std::make_exception_ptr(std::runtime_error("late"))));
  EXPECT_TRUE(answered.Task().Result());

  const TaskCompletionSource<void> canceled;
  EXPECT_TRUE(canceled.TrySetCanceled());
  EXPECT_FALSE(canceled.TrySetResult());
  EXPECT_TRUE(canceled.Task().IsCanceled());
  EXPECT_THROW(canceled.Task().Result(), OperationCanceledException);

  const TaskCompletionSource<void> fresh;
  // A null exception pointer is refused by throwing, and the task is left pending.
  EXPECT_THROW(fresh.TrySetException(nullptr), std::invalid_argument);
  EXPECT_FALSE(fresh.Task().IsCompleted());
}

TEST_F(TaskTest, AHundredThousandDeepChainOfAwaitsCompletesWithoutGrowingTheStack) {
  constexpr int depth = 100'000;
  const TaskCompletionSource<int> source;
  Task<int> chain = source.Task();
  // Each new coroutine suspends on the one before it, so nothing completes while the chain is
  // built.
  for (int i = 0; i < depth; ++i) chain = Increment(chain);
  // This one call runs the chain to its end. Each link adds one to the 0 it starts from, giving
  // 100,000; resuming the links as nested calls would need as many levels of stack.
  source.TrySetResult(0);
  // Stops the test here, because Result would throw on a pending task.
  ASSERT_TRUE(chain.IsCompleted());
  EXPECT_EQ(chain.Result(), depth);
}

TEST_F(TaskTest, AwaitersAndCallbacksOfOneTaskRunInTheOrderTheyCameIn) {
  // A task can be completed through its source or by its coroutine finishing, and both ways must
  // keep the order of arrival.
  for (const bool fromCoroutine : {false, true}) {
    SCOPED_TRACE(fromCoroutine ? "completed by its coroutine" : "completed by its source");
    const TaskCompletionSource<void> source;
    const Task<void> awaited = fromCoroutine ? AwaitThenFail(source.Task(), nullptr) : source.Task();
    Steps steps;
    const Task<void> first = RecordAfter(awaited, &steps, "first awaiter");
    awaited.state()->OnCompleted([&steps] { steps.push_back("callback"); });
    const Task<void> second = RecordAfter(awaited, &steps, "second awaiter");
    source.TrySetResult();
    EXPECT_EQ(steps, (Steps{"first awaiter", "callback", "second awaiter"}));
  }
}

TEST_F(TaskTest, CompletionOnAnotherThreadResumesTheAwaiterThere) {
  const TaskCompletionSource<void> input;
  std::thread::id resumedOn;
  const Task<void> task = RecordResumingThread(input.Task(), &resumedOn);
  // The lambda holds a copy of the completion source; copies share one task, so completing the
  // copy resumes the awaiter of the original.
  std::thread worker([input] { input.TrySetResult(); });
  // Taken before the join, since a joined thread object no longer gives its id.
  const std::thread::id workerId = worker.get_id();
  worker.join();
  EXPECT_EQ(resumedOn, workerId);
  EXPECT_TRUE(task.IsCompleted());
}

TEST_F(TaskTest, AwaitingWhileAnotherThreadCompletesLosesNoResumption) {
  constexpr int count = 2000;
  // Filled before the worker starts and not resized afterwards, so both threads can walk it at
  // once.
  std::vector<TaskCompletionSource<void>> sources(count);
  std::atomic<int> resumed = 0;
  std::thread worker([&sources] {
    for (const auto& source : sources) source.TrySetResult();
  });
  // Races the worker for each source. Either the await finds the task complete and goes on here,
  // or it suspends and the worker resumes it; both paths add exactly one.
  for (const auto& source : sources) CountResumption(source.Task(), &resumed).Forget();
  worker.join();
  // No frames are needed first: after the loop and the join, both sides have done their
  // resumptions.
  EXPECT_EQ(resumed.load(), count);
}

TEST_F(TaskTest, AForgottenTaskLogsItsFailureOnce) {
  struct Case {
    const char* name;
    bool suspends;
    std::exception_ptr failure;
    std::vector<LogEntry> logged;
  };
  const std::vector<Case> cases = {
      {"a failure before the first suspension", false, std::make_exception_ptr(std::runtime_error("boom")),
       {{LogLevel::Exception, "runtime_error: boom"}}},
      {"a failure after resuming", true, std::make_exception_ptr(std::runtime_error("boom")),
       {{LogLevel::Exception, "runtime_error: boom"}}},
      {"a cancellation", true, std::make_exception_ptr(OperationCanceledException()),
       {{LogLevel::Exception, "OperationCanceledException: The operation was canceled."}}},
      {"a success", true, nullptr, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one log, so entries of the previous case would spoil the exact comparison.
    log->Clear();
    const TaskCompletionSource<void> input;
    // Completing the input first makes the coroutine fail before Forget is called, so Forget meets
    // a task that has already ended.
    if (!c.suspends) input.TrySetResult();
    AwaitThenFail(input.Task(), c.failure).Forget();
    // Has no effect where the input was completed above; in the other cases it resumes the
    // coroutine after it was forgotten.
    input.TrySetResult();
    EXPECT_EQ(log->Entries(), c.logged);
  }
}

}  // namespace
}  // namespace engine
