/*
 * Checks the three ways of calling handlers: a plain delegate, an event shared between threads,
 * and a listener list bound to engine objects. Most tests let handlers append to a shared list of
 * strings, so one comparison covers both who was called and in what order. The thread test counts
 * calls atomically instead, because its handlers run on several threads at once.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/events/Delegate.h"
#include "engine/events/Event.h"
#include "engine/events/EventList.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using Calls = std::vector<std::string>;
using Handler = Delegate<void(int)>::Handler;

struct Listener {
  // Not owned; the vector must outlive every handler bound to this listener.
  Calls* calls;
  void OnValue(int value) { calls->push_back("listener " + std::to_string(value)); }
};

TEST(DelegateTest, CallsInOrderAndRemovesTheLastOccurrence) {
  Calls calls;
  Handler a([&](int v) { calls.push_back("a" + std::to_string(v)); });
  Handler b([&](int v) { calls.push_back("b" + std::to_string(v)); });
  Delegate<void(int)> list;
  list += a;
  list += b;
  list += a;
  // The list is a, b, a here and loses its last a. Removing the first one instead would leave b, a
  // and record "b1" before "a1".
  list -= a;
  list(1);
  EXPECT_EQ(calls, (Calls{"a1", "b1"}));
}

TEST(DelegateTest, BoundMethodsOfOneObjectAreEqualHandlers) {
  Calls calls;
  Listener listener{&calls};
  Delegate<void(int)> list;
  list += Handler::Bind<&Listener::OnValue>(&listener);
  // This handler is built separately from the one added, so the removal works only if equality
  // compares the object and the method.
  list -= Handler::Bind<&Listener::OnValue>(&listener);
  EXPECT_TRUE(list.empty());
  list -= Handler([](int) {});  // removing what is not there changes nothing
  EXPECT_EQ(list.size(), 0u);
}

TEST(DelegateTest, AThrowingHandlerStopsTheRestAndReachesTheRaiser) {
  Calls calls;
  Delegate<void(int)> list;
  list += Handler([&](int) { calls.push_back("first"); });
  list += Handler([](int) { throw std::runtime_error("handler failed"); });
  list += Handler([&](int) { calls.push_back("third"); });
  EXPECT_THROW(list(0), std::runtime_error);
  EXPECT_EQ(calls, (Calls{"first"}));
}

TEST(DelegateTest, ARaisedListIsNotChangedByItsOwnHandlers) {
  Calls calls;
  Delegate<void(int)> list;
  Handler late([&](int) { calls.push_back("late"); });
  // The first raise goes through the list as it was when raised, so late is added but not called.
  // The second raise calls it once and adds another late that would run only in a third.
  list += Handler([&](int) { list += late; });
  list(0);
  EXPECT_TRUE(calls.empty());
  list(0);
  EXPECT_EQ(calls, (Calls{"late"}));
}

TEST(EventTest, EightThreadsAddingAndRemovingConcurrentlyLoseNone) {
  constexpr int kThreads = 8;
  constexpr int kRounds = 2000;
  Event<void(int)> event;
  std::atomic<int> calls{0};
  std::vector<Handler> kept;
  for (int t = 0; t < kThreads; ++t) kept.emplace_back([&](int) { calls.fetch_add(1); });

  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      Handler transient([](int) {});
      // Every round changes the list twice while other threads do the same, 32000 changes in all.
      // An update lost between reading and storing the list would leave a transient handler behind
      // or drop a kept one.
      for (int i = 0; i < kRounds; ++i) {
        event += transient;
        event.Invoke(0);
        event -= transient;
      }
      event += kept[t];
    });
  }
  for (auto& thread : threads) thread.join();

  EXPECT_EQ(event.Snapshot().size(), static_cast<std::size_t>(kThreads));
  // A thread that finished early has its kept handler called by the others' rounds, so the count
  // is cleared before the one raise that is measured.
  calls = 0;
  event.Invoke(0);
  EXPECT_EQ(calls.load(), kThreads);
}

using EventListTest = testing::EngineTest;

TEST_F(EventListTest, RaisesTargetsInOrderAndSkipsDestroyedOnes) {
  struct Target : Behaviour {
    Calls* calls = nullptr;
    std::string label;
  };
  Calls calls;
  Target& first = GameObject::Create("first").AddComponent<Target>();
  first.calls = &calls;
  first.label = "first";
  Target& second = GameObject::Create("second").AddComponent<Target>();
  second.calls = &calls;
  second.label = "second";

  EventList<int> list;
  // The second object is added first, so the expected order can only come from the list and not
  // from the order of creation.
  list.AddListener(Ref<Target>(second), [](Target& t, int v) { t.calls->push_back(t.label + std::to_string(v)); });
  list.AddListener(Ref<Target>(first), [](Target& t, int v) { t.calls->push_back(t.label + std::to_string(v)); });
  list.AddListener([&](int v) { calls.push_back("plain" + std::to_string(v)); });
  list.Invoke(1);
  Object::DestroyImmediate(second.gameObject());
  list.Invoke(2);
  EXPECT_EQ(calls, (Calls{"second1", "first1", "plain1", "first2", "plain2"}));
}

}  // namespace
}  // namespace engine
