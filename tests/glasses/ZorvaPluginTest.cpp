/*
 * Tests ZorvaPlugin against the simulated service library, comparing the journal of Java calls and
 * the converted answers. Handlers are subscribed on the plugin, StartMonitoring hands them to Java
 * proxies, and the tests then fire those proxies through the fixture as the library would. Direct
 * requests get a scripted reply or failure first, and asynchronous ones are answered later through
 * the proxy that was sent. Tables of cases run the same check over many requests, and a plugin
 * without a library object covers the unreachable service.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/java/JavaException.h"
#include "glasses/ZorvaPlugin.h"
#include "tests/glasses/SimulatorTest.h"

namespace com::kelvodar::devices::android::zorvalibrary {
namespace {

using engine::JavaObject;
using Strings = std::vector<std::string>;

// The order is part of what is tested, for registration and for clearing alike. The tests also
// drop the first three letters to get the proxy's name: "setPowerOffCallback" gives
// "PowerOffCallback".
const Strings kSetters = {"setServiceStateCallback",
                          "setGlassStatusCallback",
                          "setBatteryLevelCallback",
                          "setDidaduModeStatusCallback",
                          "setDisplayStatusCallback",
                          "setPowerOffCallback",
                          "setGlassTouchGestureStatusCallback",
                          "setGlassWifiRssiStatusCallback",
                          "setGlassWifiBandStatusCallback",
                          "setGlassPwrKeyDblPressCallback",
                          "setCpuLimitationLevelCallback"};

// The facade as it is when the service library could not be reached.
class PluginWithoutLibrary : public ZorvaPlugin {
 public:
  // The tag picks the base constructor that leaves the library object out, which gives the tests
  // this state without breaking the simulator.
  PluginWithoutLibrary() : ZorvaPlugin(WithoutLibrary{}) {}
};

// What the interface hands out for an event can subscribe and unsubscribe, but not raise it nor
// read its handlers: only the library's notifications call them.
template <class Accessor>
concept SubscribeOnly = requires(Accessor accessor, typename Accessor::Handler handler) {
  // Both operators must compile with the accessor's own Handler type. The negated clauses after
  // them turn the concept false as soon as one of the named members can be reached from outside.
  accessor += handler;
  accessor -= handler;
} && !requires { &Accessor::Invoke; } && !requires { &Accessor::Snapshot; } && !requires { &Accessor::HasHandlers; };

// Takes member function pointers, works out what each returns when called on an IZorvaPlugin&, and
// strips reference and const so that the accessor type itself is checked. The fold demands that
// all of them pass.
template <auto... Events>
constexpr bool allSubscribeOnly =
    (SubscribeOnly<std::remove_cvref_t<std::invoke_result_t<decltype(Events), IZorvaPlugin&>>> && ...);

// Checked at compile time: an event that exposes raising or reading its handlers stops the build
// of this test. A new event has to be added here to be covered.
static_assert(allSubscribeOnly<&IZorvaPlugin::OnServiceStateChanged, &IZorvaPlugin::OnGlassStatusChanged,
                               &IZorvaPlugin::OnBatteryLevelChanged, &IZorvaPlugin::OnDidaduModeStatusChanged,
                               &IZorvaPlugin::OnDisplayStatusChanged, &IZorvaPlugin::OnPowerOffChanged,
                               &IZorvaPlugin::OnGlassTouchGestureStatusChanged,
                               &IZorvaPlugin::OnGlassWifiRssiStatusChanged, &IZorvaPlugin::OnGlassWifiBandStatusChanged,
                               &IZorvaPlugin::OnGlassPwrKeyDblPress, &IZorvaPlugin::OnCpuLimitationLevelChanged>);

// The plugin is built after the base fixture's constructor, so it picks up the activity labelled
// "activity", and it is destroyed before the log sink is removed.
class ZorvaPluginTest : public testing::SimulatorTest {
 protected:
  ZorvaPlugin plugin;
};

TEST_F(ZorvaPluginTest, StartMonitoringRegistersElevenProxiesInOrderThenStarts) {
  plugin.StartMonitoring();
  Strings expected;
  // The journal prints a proxy by its name, so the first entry reads
  // "library.setServiceStateCallback(ServiceStateCallback)".
  for (const auto& setter : kSetters) expected.push_back("library." + setter + "(" + setter.substr(3) + ")");
  // Starting comes last, so a notification sent right after the start already finds its callback
  // registered.
  expected.push_back("library.startMonitoring(activity)");
  EXPECT_EQ(Calls(), expected);
}

TEST_F(ZorvaPluginTest, StopMonitoringStopsFirstThenClearsEveryRegistration) {
  // No start came before: stopping makes the same calls whether or not monitoring was running.
  plugin.StopMonitoring();
  Strings expected{"library.stopMonitoring(activity)"};
  // Clearing a registration means calling the same setter with null, in the same order as at the
  // start.
  for (const auto& setter : kSetters) expected.push_back("library." + setter + "(null)");
  EXPECT_EQ(Calls(), expected);
  EXPECT_TRUE(Callback("ServiceStateCallback").IsNull());
}

TEST_F(ZorvaPluginTest, SetLogEnableSwitchesTheLibrarysLogging) {
  plugin.SetLogEnable(true);
  plugin.SetLogEnable(false);
  EXPECT_EQ(Calls(), (Strings{"library.setLogEnable(true)", "library.setLogEnable(false)"}));
}

// A proxy carries the handlers its event had when StartMonitoring ran. Changes made afterwards
// take effect only with the next start, which registers new proxies.
TEST_F(ZorvaPluginTest, MonitoringHandsOverTheHandlersOfItsStart) {
  std::vector<std::string> calls;
  const engine::Event<void(std::int32_t)>::Handler early(
      [&](std::int32_t level) { calls.push_back("early " + std::to_string(level)); });
  const engine::Event<void(std::int32_t)>::Handler late(
      [&](std::int32_t level) { calls.push_back("late " + std::to_string(level)); });
  plugin.OnBatteryLevelChanged() += early;
  plugin.StartMonitoring();
  plugin.OnBatteryLevelChanged() += late;
  plugin.OnBatteryLevelChanged() -= early;
  // The event itself holds only the late handler by now, but the registered proxy still holds the
  // early one.
  InvokeInt(Callback("BatteryLevelCallback"), "onBatteryLevelChanged", 1);
  EXPECT_EQ(calls, Strings{"early 1"}) << "the later changes reach no existing proxy";

  // The second start replaces the proxy with one made from the current handlers, so level 2
  // reaches late and no longer early.
  plugin.StartMonitoring();
  InvokeInt(Callback("BatteryLevelCallback"), "onBatteryLevelChanged", 2);
  EXPECT_EQ(calls, (Strings{"early 1", "late 2"}));
}

// Handlers form a list with duplicates, not a set. Subtracting takes away one matching entry, and
// subtracting a handler that was not added changes nothing.
TEST_F(ZorvaPluginTest, AHandlerSubscribedTwiceIsCalledTwiceAndUnsubscribingRemovesOne) {
  int calls = 0;
  const engine::Event<void()>::Handler handler([&] { ++calls; });
  // Has the same signature and an empty body but is a separate Handler object, so it must not
  // match the subscribed one.
  const engine::Event<void()>::Handler stranger([] {});
  plugin.OnPowerOffChanged() += handler;
  plugin.OnPowerOffChanged() += handler;
  plugin.OnPowerOffChanged() -= stranger;
  plugin.StartMonitoring();
  Invoke(Callback("PowerOffCallback"), "onPowerOff");
  EXPECT_EQ(calls, 2);

  // One of the two entries stays, so the next power-off adds a single call: 2 + 1 = 3.
  plugin.OnPowerOffChanged() -= handler;
  plugin.StartMonitoring();
  Invoke(Callback("PowerOffCallback"), "onPowerOff");
  EXPECT_EQ(calls, 3);
}

// Each notification of the library reaches its event's handlers converted.
TEST_F(ZorvaPluginTest, EveryNotificationReachesItsEvent) {
  Strings seen;
  // Each handler writes a word of its own plus the converted number, so a notification routed to
  // the wrong event shows up in the final comparison.
  const auto note = [&](std::string text) { seen.push_back(std::move(text)); };
  plugin.OnServiceStateChanged() += [&](ServiceState s) { note("service " + std::to_string(static_cast<int>(s))); };
  plugin.OnGlassStatusChanged() +=
      [&](const GlassStatus& s) { note("glass " + std::to_string(static_cast<int>(s.WifiStatus()))); };
  plugin.OnBatteryLevelChanged() += [&](std::int32_t level) { note("battery " + std::to_string(level)); };
  plugin.OnDidaduModeStatusChanged() +=
      [&](DidaduModeStatus s) { note("didadu " + std::to_string(static_cast<int>(s))); };
  plugin.OnDisplayStatusChanged() += [&](DisplayStatus s) { note("display " + std::to_string(static_cast<int>(s))); };
  plugin.OnPowerOffChanged() += [&] { note("power off"); };
  plugin.OnGlassTouchGestureStatusChanged() += [&](const GlassTouchGestureStatus& g) {
    note("gesture " + std::to_string(static_cast<int>(g.Operation())) + " " + std::to_string(g.XCoordinate()));
  };
  plugin.OnGlassWifiRssiStatusChanged() +=
      [&](GlassWifiRssiStatus s) { note("rssi " + std::to_string(static_cast<int>(s))); };
  plugin.OnGlassWifiBandStatusChanged() +=
      [&](GlassWifiBandStatus s) { note("band " + std::to_string(static_cast<int>(s))); };
  plugin.OnGlassPwrKeyDblPress() += [&] { note("power key"); };
  plugin.OnCpuLimitationLevelChanged() +=
      [&](CpuLimitationLevelStatus s) { note("cpu " + std::to_string(static_cast<int>(s))); };
  // All handlers have to be subscribed before this line, since the proxies take over the lists as
  // they stand now.
  plugin.StartMonitoring();

  // Bluetooth is 0 and Wi-Fi is 1, so the expected "glass 1" also proves that the two were not
  // swapped.
  const JavaObject glass("com.modelviewer.glasses.simulator.ScriptedGlassStatus", "glass", Code("bt", 0),
                         Code("wifi", 1), false);
  // Type 0, operation 8 and x coordinate 11 differ from one another; "gesture 8 11" shows that the
  // operation and the coordinate came from the right places.
  const JavaObject gesture("com.modelviewer.glasses.simulator.ScriptedGesture", "gesture", Code("type", 0),
                           Code("operation", 8), 11, 0, 0);
  // Invoke returns the text of what the callback threw, so nullopt here and below means that
  // conversion and handler finished without an exception.
  EXPECT_EQ(Invoke(Callback("ServiceStateCallback"), "onServiceStateChanged", Code("s", 1)), std::nullopt);
  EXPECT_EQ(Invoke(Callback("GlassStatusCallback"), "onGlassStatusChanged", glass), std::nullopt);
  EXPECT_EQ(InvokeInt(Callback("BatteryLevelCallback"), "onBatteryLevelChanged", 64), std::nullopt);
  EXPECT_EQ(Invoke(Callback("DidaduModeStatusCallback"), "onDidaduModeStatusChanged", Code("s", 1)), std::nullopt);
  EXPECT_EQ(Invoke(Callback("DisplayStatusCallback"), "onDisplayStatusChanged", Code("s", 0)), std::nullopt);
  EXPECT_EQ(Invoke(Callback("PowerOffCallback"), "onPowerOff"), std::nullopt);
  EXPECT_EQ(Invoke(Callback("GlassTouchGestureStatusCallback"), "onGlassTouchGestureStatusChanged", gesture),
            std::nullopt);
  EXPECT_EQ(Invoke(Callback("GlassWifiRssiStatusCallback"), "onGlassWifiRssiStatusChanged", Code("s", 3)),
            std::nullopt);
  EXPECT_EQ(Invoke(Callback("GlassWifiBandStatusCallback"), "onGlassWifiBandStatusChanged", Code("s", 2)),
            std::nullopt);
  EXPECT_EQ(Invoke(Callback("GlassPwrKeyDblPressCallback"), "onGlassPwrKeyDblPress"), std::nullopt);
  EXPECT_EQ(Invoke(Callback("CpuLimitationLevelCallback"), "onCpuLimitationLevelChanged", Level("l", -1)),
            std::nullopt);
  // The entries follow the order of the calls above, and each appears once.
  EXPECT_EQ(seen, (Strings{"service 1", "glass 1", "battery 64", "didadu 1", "display 0", "power off", "gesture 8 11",
                           "rssi 3", "band 2", "power key", "cpu -1"}));
}

// One row of the synchronous table: the name shown in listings, the Java method expected in the
// journal, and the C++ call that should lead to it.
struct SyncCase {
  std::string name;
  std::string method;
  // Returns just the state, which lets requests with different Result types share one signature.
  std::function<State(ZorvaPlugin&)> request;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SyncCase& c, std::ostream* out) { *out << c.name; }

class SyncRequestTest : public ZorvaPluginTest, public ::testing::WithParamInterface<SyncCase> {};

TEST_P(SyncRequestTest, CallsItsMethodAndConvertsTheReply) {
  const auto& param = GetParam();
  // Scripts the answer for this one method. Code 6 is a refusal, so the same reply fits every row
  // whatever its data type.
  simulator.CallStatic("reply", param.method, ResultObject(6));
  EXPECT_EQ(param.request(plugin), State::GlassNotConnectedOrTimeout);
  const auto calls = Calls();
  ASSERT_FALSE(calls.empty());
  // Only the first entry is compared, because converting the reply adds its own calls, such as
  // result.getState(), after it.
  EXPECT_EQ(calls[0], "library." + param.method + "()");
}

// The row's name becomes the end of the test's name, so GoogleTest needs it to be unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Requests, SyncRequestTest,
    ::testing::Values(
        SyncCase{"CheckVersionConsistency", "checkVersionConsistency",
                 [](ZorvaPlugin& p) { return p.CheckVersionConsistency().State(); }},
        SyncCase{"GetGlassStatus", "getGlassStatus", [](ZorvaPlugin& p) { return p.GetGlassStatus().State(); }},
        SyncCase{"GetBatteryLevel", "getBatteryLevel", [](ZorvaPlugin& p) { return p.GetBatteryLevel().State(); }},
        SyncCase{"GetChargeStatus", "getChargeStatus", [](ZorvaPlugin& p) { return p.GetChargeStatus().State(); }},
        SyncCase{"DidaduModeOn", "didaduModeOn", [](ZorvaPlugin& p) { return p.DidaduModeOn().State(); }},
        SyncCase{"DidaduModeOff", "didaduModeOff", [](ZorvaPlugin& p) { return p.DidaduModeOff().State(); }},
        SyncCase{"GetGlassWifiRssi", "getGlassWifiRssi", [](ZorvaPlugin& p) { return p.GetGlassWifiRssi().State(); }},
        SyncCase{"GetGlassWifiBand", "getGlassWifiBand", [](ZorvaPlugin& p) { return p.GetGlassWifiBand().State(); }},
        SyncCase{"GetCpuLimitationLevel", "getCpuLimitationLevel",
                 [](ZorvaPlugin& p) { return p.GetCpuLimitationLevel().State(); }},
        SyncCase{"GetDidaduModeStatus", "getDidaduModeStatus",
                 [](ZorvaPlugin& p) { return p.GetDidaduModeStatus().State(); }}),
    [](const auto& info) { return info.param.name; });

// One row of the asynchronous table. The proxy is the name the journal prints for the argument,
// and the reply is the Java method through which the library answers on that proxy.
struct AsyncCase {
  std::string name;
  std::string method;
  std::string proxy;
  std::string reply;
  // Sends the request; the reply's state is stored through the pointer.
  std::function<void(ZorvaPlugin&, std::optional<State>*)> request;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const AsyncCase& c, std::ostream* out) { *out << c.name; }

// Makes a reply handler that keeps only the state. It holds a bare pointer, so the optional must
// outlive the last possible reply.
template <class T>
IZorvaPlugin::ReplyHandler<T> Store(std::optional<State>* state) {
  return [state](const Result<T>& result) { *state = result.State(); };
}

class AsyncRequestTest : public ZorvaPluginTest, public ::testing::WithParamInterface<AsyncCase> {};

TEST_P(AsyncRequestTest, SendsItsProxyWhoseReplyReachesTheHandler) {
  const auto& param = GetParam();
  std::optional<State> state;
  param.request(plugin, &state);
  // The journal holds the sending alone; conversion calls can appear only once the library has
  // answered.
  EXPECT_EQ(Calls(), Strings{"library." + param.method + "(" + param.proxy + ")"});
  EXPECT_FALSE(state) << "no reply yet";
  // The simulator remembers the proxy by the method it was given to, so it can be fetched here and
  // answered by hand. Code 4 must come out as GlassNotPaired.
  EXPECT_EQ(Invoke(AsyncCallback(param.method.c_str()), param.reply.c_str(), ResultObject(4)), std::nullopt);
  EXPECT_EQ(state, State::GlassNotPaired);
}

// Switching the mode on and off share one proxy name and one reply method, and only the Java
// method sent tells them apart. The type given to Store has to match the request's reply type or
// the row does not compile.
INSTANTIATE_TEST_SUITE_P(
    Requests, AsyncRequestTest,
    ::testing::Values(
        AsyncCase{"GetGlassStatusAsync", "getGlassStatusAsync", "GlassStatusCallback", "onGlassStatus",
                  [](ZorvaPlugin& p, std::optional<State>* s) { p.GetGlassStatusAsync(Store<GlassStatus>(s)); }},
        AsyncCase{"GetBatteryLevelAsync", "getBatteryLevelAsync", "BatteryLevelCallback", "onBatteryLevel",
                  [](ZorvaPlugin& p, std::optional<State>* s) { p.GetBatteryLevelAsync(Store<std::int32_t>(s)); }},
        AsyncCase{"GetChargeStatusAsync", "getChargeStatusAsync", "ChargeStatusCallback", "onChargeStatus",
                  [](ZorvaPlugin& p, std::optional<State>* s) { p.GetChargeStatusAsync(Store<ChargeStatus>(s)); }},
        AsyncCase{"DidaduModeOnAsync", "didaduModeOnAsync", "DidaduModeChangeRequestCallback",
                  "onDidaduModeChangeResult",
                  [](ZorvaPlugin& p, std::optional<State>* s) { p.DidaduModeOnAsync(Store<std::int32_t>(s)); }},
        AsyncCase{"DidaduModeOffAsync", "didaduModeOffAsync", "DidaduModeChangeRequestCallback",
                  "onDidaduModeChangeResult",
                  [](ZorvaPlugin& p, std::optional<State>* s) { p.DidaduModeOffAsync(Store<std::int32_t>(s)); }},
        AsyncCase{
            "GetGlassWifiRssiAsync", "getGlassWifiRssiAsync", "GlassWifiRssiStatusCallback", "onGlassWifiRssi",
            [](ZorvaPlugin& p, std::optional<State>* s) { p.GetGlassWifiRssiAsync(Store<GlassWifiRssiStatus>(s)); }},
        AsyncCase{
            "GetGlassWifiBandAsync", "getGlassWifiBandAsync", "GlassWifiBandStatusCallback", "onGlassWifiBand",
            [](ZorvaPlugin& p, std::optional<State>* s) { p.GetGlassWifiBandAsync(Store<GlassWifiBandStatus>(s)); }},
        AsyncCase{"GetCpuLimitationLevelAsync", "getCpuLimitationLevelAsync", "CpuLimitationLevelCallback",
                  "onCpuLimitationLevel",
                  [](ZorvaPlugin& p,
                     std::optional<State>* s) { p.GetCpuLimitationLevelAsync(Store<CpuLimitationLevelStatus>(s)); }},
        AsyncCase{
            "GetDidaduModeStatusAsync", "getDidaduModeStatusAsync", "DidaduModeStatusCallback", "onDidaduModeStatus",
            [](ZorvaPlugin& p, std::optional<State>* s) { p.GetDidaduModeStatusAsync(Store<DidaduModeStatus>(s)); }}),
    [](const auto& info) { return info.param.name; });

TEST_F(ZorvaPluginTest, TheMicrophoneSwitchSendsTheModesAsInts) {
  // The reply has code 0 but no data, so the journal below shows the four getters and no
  // conversion of a microphone status.
  simulator.CallStatic("reply", "switchMicrophone", ResultObject(0));
  EXPECT_EQ(plugin.SwitchMicrophone(MicMode::Front, MicMode::Off, MixMode::On).State(), State::Success);
  std::optional<State> state;
  plugin.SwitchMicrophoneAsync(MicMode::Front, MicMode::Off, MixMode::On, Store<SwitchMicrophoneStatus>(&state));
  // Front, Off and On travel as 3, 0 and 1. The asynchronous form sends the same numbers and adds
  // its proxy as the last argument.
  EXPECT_EQ(Calls(), (Strings{"library.switchMicrophone(3, 0, 1)", "result.getState()", "state.getCode()",
                              "result.getData()", "result.getErrorMessage()",
                              "library.switchMicrophoneAsync(3, 0, 1, SwitchMicrophoneChangeRequestCallback)"}));
  // The state was empty until here; code 9 reaches the stored handler as ZorvaAppNotInDidaduMode.
  Invoke(AsyncCallback("switchMicrophoneAsync"), "onSwitchMicrophoneChangeResult", ResultObject(9));
  EXPECT_EQ(state, State::ZorvaAppNotInDidaduMode);
}

TEST_F(ZorvaPluginTest, AnAnswerWithoutReplyHandlerIsConvertedAndDropped) {
  // A null handler is allowed: the proxy is still sent, so the library has something to answer.
  plugin.GetBatteryLevelAsync(nullptr);
  // Empties the journal but leaves the proxy known to the simulator, which the next call depends
  // on.
  ClearCalls();
  EXPECT_EQ(Invoke(AsyncCallback("getBatteryLevelAsync"), "onBatteryLevel", ResultObject(0, Value("data", 3))),
            std::nullopt);
  // The data was converted although nobody receives it, and the empty handler was not called,
  // which would have thrown.
  EXPECT_EQ(Calls().back(), "data.intValue()");
}

TEST_F(ZorvaPluginTest, AFailingSetterLeavesTheEarlierOnesRegisteredAndStartsNothingMore) {
  // The display setter is the fifth in kSetters, so four registrations succeed before the failure.
  simulator.CallStatic("fail", "setDisplayStatusCallback", "display gone");
  EXPECT_THROW(plugin.StartMonitoring(), engine::JavaException);
  Strings expected;
  // Runs to 5 and not 4 because the failing call itself is in the journal as well.
  for (std::size_t i = 0; i < 5; ++i) expected.push_back("library." + kSetters[i] + "(" + kSetters[i].substr(3) + ")");
  EXPECT_EQ(Calls(), expected) << "no later setter and no startMonitoring";
  // There is no rollback: a caller that catches the exception still has the first four callbacks
  // registered.
  EXPECT_FALSE(Callback("DidaduModeStatusCallback").IsNull());
  EXPECT_TRUE(Callback("DisplayStatusCallback").IsNull());
}

// One row of the failure table. The method is the Java call made to fail, which may be one of
// several calls that the C++ function makes.
struct FailingCallCase {
  std::string name;
  std::string method;
  std::function<void(ZorvaPlugin&)> call;
};

void PrintTo(const FailingCallCase& c, std::ostream* out) { *out << c.name; }

class FailingCallTest : public ZorvaPluginTest, public ::testing::WithParamInterface<FailingCallCase> {};

TEST_P(FailingCallTest, TheLibrarysExceptionReachesTheCaller) {
  simulator.CallStatic("fail", GetParam().method, "service gone");
  try {
    GetParam().call(plugin);
    // Reached only when the call returned normally; FAIL then ends the test before the journal is
    // looked at.
    FAIL() << "no exception";
  } catch (const engine::JavaException& e) {
    EXPECT_EQ(e.ClassName(), "java.lang.IllegalStateException");
    EXPECT_EQ(e.Message(), "service gone");
  }
  const auto calls = Calls();
  ASSERT_FALSE(calls.empty());
  // Arguments differ from row to row, so the text is cut at the bracket:
  // "library.setPowerOffCallback(null)" is compared as "library.setPowerOffCallback". Being the
  // last entry, it proves that the plugin gave up at the failure.
  EXPECT_EQ(calls.back().substr(0, calls.back().find('(')), "library." + GetParam().method) << "nothing after it";
}

// Two rows fail in the middle or at the end of a sequence. StartMonitoring fails after its eleven
// setters, and AClearingSetter fails at the sixth setter of StopMonitoring, after stopMonitoring
// itself has gone through.
INSTANTIATE_TEST_SUITE_P(
    Calls, FailingCallTest,
    ::testing::Values(
        FailingCallCase{"SetLogEnable", "setLogEnable", [](ZorvaPlugin& p) { p.SetLogEnable(true); }},
        FailingCallCase{"StartMonitoring", "startMonitoring", [](ZorvaPlugin& p) { p.StartMonitoring(); }},
        FailingCallCase{"StopMonitoring", "stopMonitoring", [](ZorvaPlugin& p) { p.StopMonitoring(); }},
        FailingCallCase{"AClearingSetter", "setPowerOffCallback", [](ZorvaPlugin& p) { p.StopMonitoring(); }},
        FailingCallCase{"StopGlassMicRecord", "stopGlassMicRecord", [](ZorvaPlugin& p) { p.StopGlassMicRecord(); }},
        FailingCallCase{"StartGlassMicRecordAsync", "startGlassMicRecordAsync",
                        [](ZorvaPlugin& p) { p.StartGlassMicRecordAsync(true, 16000, 1, 16, nullptr); }},
        FailingCallCase{"GetBatteryLevel", "getBatteryLevel", [](ZorvaPlugin& p) { p.GetBatteryLevel(); }}),
    [](const auto& info) { return info.param.name; });

TEST_F(ZorvaPluginTest, AnAsynchronousRequestTheLibraryFailsThrowsAndNeverReplies) {
  simulator.CallStatic("fail", "getBatteryLevelAsync", "service gone");
  bool replied = false;
  // The failure is reported once, as the exception. The handler must not be called on top of it,
  // or the caller would handle one error twice.
  EXPECT_THROW(plugin.GetBatteryLevelAsync([&](const Result<std::int32_t>&) { replied = true; }),
               engine::JavaException);
  EXPECT_TRUE(AsyncCallback("getBatteryLevelAsync").IsNull()) << "the library kept no proxy to answer";
  EXPECT_FALSE(replied);
}

TEST_F(ZorvaPluginTest, RecordingPassesTheActivityOfConstructionAndTheHandOverReadsItAnew) {
  // The plugin already exists at this point, so this changes the current activity after the one
  // used for recording was taken.
  player.SetStatic("currentActivity", Activity("second"));
  plugin.StartGlassMicRecordAsync(true, 16000, 1, 16, nullptr);
  plugin.StopGlassMicRecord();
  // No reply has been scripted for this method, so the simulator returns null.
  EXPECT_EQ(plugin.TransitionToZorvaAppInDidaduMode().State(), State::Unknown) << "a null reply";
  // The four handlers are empty because this test looks only at which Java object is passed on,
  // not at audio.
  const auto audio = std::make_shared<GlassMicAudioCallback>(
      GlassMicAudioCallback::AudioHandler(), GlassMicAudioCallback::NotificationHandler(),
      GlassMicAudioCallback::NotificationHandler(), GlassMicAudioCallback::ErrorHandler());
  plugin.StartGlassMicRecordAsync(false, 48000, 2, 24, audio);
  // Recording keeps using "activity" even in its second call, while the hand-over reads the
  // player's current activity and sends "second". A null audio callback is passed on as null.
  EXPECT_EQ(Calls(),
            (Strings{"library.startGlassMicRecordAsync(activity, true, 16000, 1, 16, null)",
                     "library.stopGlassMicRecord()", "library.transitionToZorvaAppInDidaduMode(second)",
                     "library.startGlassMicRecordAsync(activity, false, 48000, 2, 24, GlassMicAudioCallback)"}));
  // The library gets the callback's own Java instance and not a wrapper around it, so identity is
  // compared here and not just the printed name.
  EXPECT_TRUE(AsyncCallback("startGlassMicRecordAsync").IsSameObject(audio->JavaInstance()));
}

// A null reply is an ordinary answer here. Result::Convert would give UnexpectedResponseData and
// log a line, so the plugin has to catch the null before converting.
TEST_F(ZorvaPluginTest, TheHandOverAnswersUnknownOffForANullReplyAndConvertsAnyOther) {
  const auto none = plugin.TransitionToZorvaAppInDidaduMode();
  EXPECT_EQ(none.State(), State::Unknown);
  EXPECT_EQ(none.Data(), DidaduModeStatus::Off);
  EXPECT_EQ(none.ErrorMessage(), std::nullopt);
  EXPECT_TRUE(log->Entries().empty());

  // With a reply object present the usual conversion applies, and the data code 1 becomes On.
  simulator.CallStatic("reply", "transitionToZorvaAppInDidaduMode", ResultObject(0, Code("data", 1)));
  const auto on = plugin.TransitionToZorvaAppInDidaduMode();
  EXPECT_EQ(on.State(), State::Success);
  EXPECT_EQ(on.Data(), DidaduModeStatus::On);
}

TEST_F(ZorvaPluginTest, TheVersionIsTheTextOfTheReplyOrEmpty) {
  // Nothing is scripted yet, and the missing version comes back as empty text, not as an
  // exception.
  EXPECT_EQ(plugin.GetVersion(), "");
  simulator.CallStatic("reply", "getVersion", Text("version", "2.4.1"));
  EXPECT_EQ(plugin.GetVersion(), "2.4.1");
}

TEST_F(ZorvaPluginTest, WithoutALibraryObjectNothingIsSentAndEachRequestAnswersAsUnreachable) {
  PluginWithoutLibrary absent;
  // The journal is emptied after construction, so the check for no calls covers just the requests
  // made below.
  ClearCalls();
  absent.StartMonitoring();
  absent.StopMonitoring();
  absent.SetLogEnable(true);
  bool replied = false;
  // Without a library the handler is dropped silently. Callers that wait for a reply get neither
  // an answer nor an exception.
  absent.GetBatteryLevelAsync([&](const Result<std::int32_t>&) { replied = true; });
  absent.StartGlassMicRecordAsync(true, 1, 1, 1, nullptr);
  absent.StopGlassMicRecord();
  const auto transition = absent.TransitionToZorvaAppInDidaduMode();
  EXPECT_EQ(absent.GetVersion(), "");
  EXPECT_TRUE(Calls().empty());
  EXPECT_FALSE(replied);
  EXPECT_EQ(transition.State(), State::Unknown);
  EXPECT_EQ(transition.Data(), DidaduModeStatus::Off);
  // Has to stand before the battery request, which does log a line.
  EXPECT_TRUE(log->Entries().empty());

  // Unlike the hand-over, this request passes its missing reply through the normal conversion.
  // That gives UnexpectedResponseData, the number 0 and one info line.
  const auto battery = absent.GetBatteryLevel();
  EXPECT_EQ(battery.State(), State::UnexpectedResponseData);
  EXPECT_EQ(battery.Data(), 0);
  EXPECT_EQ(log->Texts(engine::LogLevel::Info).size(), 1u) << "the conversion logs the missing reply";
}

}  // namespace
}  // namespace com::kelvodar::devices::android::zorvalibrary
