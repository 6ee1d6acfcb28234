/*
 * Checks on which thread the glasses plugin delivers its notifications, and that none is lost
 * while handlers come and go. Each test adds handlers to the plugin's events, calls
 * StartMonitoring, and then has the Java simulator fire the callbacks. The handlers run on other
 * threads than the test body, so their results are read only after the firing calls have returned,
 * and the counters that several threads touch are atomic.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/java/JavaClass.h"
#include "glasses/ZorvaPlugin.h"
#include "tests/glasses/SimulatorTest.h"

namespace com::kelvodar::devices::android::zorvalibrary {
namespace {

using engine::JavaObject;

class ZorvaPluginThreadTest : public testing::SimulatorTest {
 protected:
  ZorvaPlugin plugin;
};

std::string CurrentJavaThreadName() {
  return engine::JavaClass("java.lang.Thread").CallStatic<JavaObject>("currentThread").Call<std::string>("getName");
}

TEST_F(ZorvaPluginThreadTest, NotificationsArriveOnTheLibrarysOwnJavaThread) {
  std::string thread;
  std::thread::id id;
  plugin.OnDisplayStatusChanged() += [&](DisplayStatus) {
    thread = CurrentJavaThreadName();
    id = std::this_thread::get_id();
  };
  plugin.StartMonitoring();
  // Both locals are plain variables that the handler writes from its own thread, so the checks
  // rely on Invoke returning only once the handler has run.
  Invoke(Callback("DisplayStatusCallback"), "onDisplayStatusChanged", Code("display", 1));
  EXPECT_EQ(thread, "zorva-simulator");
  // A default-constructed id would differ too; the name check above is what shows that the handler
  // ran.
  EXPECT_NE(id, std::this_thread::get_id());
}

// 8 Java threads fire 10,000 notifications each while C++ threads keep subscribing and
// unsubscribing on the same events: every notification reaches the handlers of the start.
TEST_F(ZorvaPluginThreadTest, EightyThousandNotificationsFromEightThreadsAllArrive) {
  std::atomic<int> states{0};
  std::atomic<int> levels{0};
  plugin.OnServiceStateChanged() += [&](ServiceState state) {
    if (state == ServiceState::Connected) ++states;
  };
  plugin.OnBatteryLevelChanged() += [&](std::int32_t level) { levels += level; };
  plugin.StartMonitoring();

  std::atomic<bool> done{false};
  std::vector<std::thread> subscribers;
  for (int t = 0; t < 2; ++t) {
    subscribers.emplace_back([&] {
      while (!done) {
        // Named objects, so that the same handler can be given to += and then to -=.
        const engine::Event<void(ServiceState)>::Handler extra([](ServiceState) {});
        const engine::Event<void(std::int32_t)>::Handler other([](std::int32_t) {});
        plugin.OnServiceStateChanged() += extra;
        plugin.OnBatteryLevelChanged() += other;
        plugin.OnServiceStateChanged() -= extra;
        plugin.OnBatteryLevelChanged() -= other;
      }
    });
  }
  const JavaObject connected("com.modelviewer.glasses.simulator.ScriptedCode", nullptr, 1);
  std::thread batteryFirer([&] {
    // Each notification carries level 1, so the sum of the levels is also their count: 4 threads
    // times 10000 gives 40000.
    EXPECT_EQ(simulator.CallStatic<std::int32_t>("burstInt", Callback("BatteryLevelCallback"), "onBatteryLevelChanged",
                                                 1, 4, 10000),
              0);
  });
  EXPECT_EQ(simulator.CallStatic<std::int32_t>("burst", Callback("ServiceStateCallback"), "onServiceStateChanged",
                                               connected, 4, 10000),
            0);
  batteryFirer.join();
  // Set only after both bursts have ended, so that handlers are added and removed during all of
  // the firing.
  done = true;
  for (auto& subscriber : subscribers) subscriber.join();

  EXPECT_EQ(states + levels, 80000);
  EXPECT_EQ(states, 40000);
}

}  // namespace
}  // namespace com::kelvodar::devices::android::zorvalibrary
