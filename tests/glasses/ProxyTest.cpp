/*
 * Drives the callback proxies from the Java side and checks what reaches the C++ handlers, the log
 * and the Java caller. A test builds a proxy around handlers, takes its Java instance and invokes
 * a method on it with scripted objects from the simulator. Those objects record each getter call,
 * which makes the order of conversion visible. Some proxy methods log a failure and return
 * normally, while others let it travel back to Java as an exception. The audio tests also call the
 * proxy directly, to observe buffer handles and allocations that a call through Java would hide.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "bench/AllocationCounter.h"
#include "engine/java/JavaException.h"
#include "glasses/BatteryLevelCallback.h"
#include "glasses/CallbackGuard.h"
#include "glasses/DisplayStatusCallback.h"
#include "glasses/GlassMicAudioCallback.h"
#include "glasses/GlassStatusCallback.h"
#include "glasses/ServiceStateCallback.h"
#include "tests/glasses/SimulatorTest.h"

namespace com::kelvodar::devices::android::zorvalibrary {
namespace {

using engine::JavaObject;
using Strings = std::vector<std::string>;

constexpr const char* kNullReferenceMessage = "Object reference not set to an instance of an object";

class ProxyTest : public testing::SimulatorTest {
 protected:
  JavaObject FailingResult() const {
    return JavaObject("com.modelviewer.glasses.simulator.ScriptedResult", "result", Code("state", 0), "no data");
  }
};

TEST_F(ProxyTest, AChangeFormConvertsAReplyAndCallsNoOne) {
  int changes = 0;
  GlassStatusCallback::ChangeHandler onChange;
  onChange += [&](const GlassStatus&) { ++changes; };
  const auto proxy = std::make_shared<GlassStatusCallback>(onChange);

  // The helper yields nullopt when the Java call returns normally, and otherwise the text of the
  // exception that came out of it.
  EXPECT_EQ(Invoke(proxy->JavaInstance(), "onGlassStatus", ResultObject(4)), std::nullopt);
  EXPECT_EQ(changes, 0);
  // The reply is read completely, state before data before message, although no handler is waiting
  // for it.
  EXPECT_EQ(Calls(), (Strings{"result.getState()", "state.getCode()", "result.getData()", "result.getErrorMessage()"}));

  EXPECT_EQ(Invoke(proxy->JavaInstance(), "onGlassStatus", FailingResult()), std::nullopt);
  EXPECT_EQ(log->Texts(engine::LogLevel::Error),
            Strings{"Error in GlassStatusAsync: no data"});
}

TEST_F(ProxyTest, TheGuardedMethodsLogEveryFailureAndReturnNormally) {
  ServiceStateCallback::Handler onState;
  onState += [](ServiceState) { throw std::runtime_error("handler failed"); };
  const auto service = std::make_shared<ServiceStateCallback>(onState);
  EXPECT_EQ(Invoke(service->JavaInstance(), "onServiceStateChanged", Code("state", 1)), std::nullopt);
  // An empty JavaObject stands for a Java null, and using it raises the null reference failure
  // expected below.
  EXPECT_EQ(Invoke(service->JavaInstance(), "onServiceStateChanged", JavaObject()), std::nullopt);

  const auto glass = std::make_shared<GlassStatusCallback>(GlassStatusCallback::ChangeHandler());
  // The scripted code object has no getBluetoothState method, so conversion fails. That it fails
  // although the handler is empty shows that conversion comes before any look at the handler.
  EXPECT_EQ(Invoke(glass->JavaInstance(), "onGlassStatusChanged", Code("not a status", 1)), std::nullopt);

  const auto errors = log->Texts(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors[0], "Error in ServiceStateCallback: handler failed");
  EXPECT_EQ(errors[1], std::string("Error in ServiceStateCallback: ") + kNullReferenceMessage);
  // Only the beginning is compared, up to the opening bracket of the method's signature.
  EXPECT_THAT(errors[2], ::testing::StartsWith(
                            "Error in GlassStatusChanged: com.modelviewer.glasses.simulator.ScriptedCode.getBluetoothState("))
      << "the message of the bridge's NoSuchMethodException, without its class";
}

TEST_F(ProxyTest, AJavaExceptionWithoutMessageIsNamedByItsClass) {
  CallbackGuard::Run("Error in GlassStatusChanged: ",
                     [] { throw engine::JavaException("java.lang.IllegalStateException", std::nullopt); });
  // With no message to print, the guard puts the class name after the prefix.
  EXPECT_EQ(log->Texts(engine::LogLevel::Error),
            Strings{"Error in GlassStatusChanged: java.lang.IllegalStateException"});
}

TEST_F(ProxyTest, TheOtherMethodsLetFailuresThroughToTheLibrary) {
  const auto display = std::make_shared<DisplayStatusCallback>(DisplayStatusCallback::ChangeHandler());
  // The C++ exception arrives in Java as a RuntimeException whose message is the C++ type's name
  // followed by its text.
  EXPECT_EQ(Invoke(display->JavaInstance(), "onDisplayStatusChanged", JavaObject()),
            std::string("java.lang.RuntimeException: NullReferenceException: ") + kNullReferenceMessage);

  BatteryLevelCallback::ChangeHandler onLevel;
  onLevel += [](std::int32_t) { throw std::runtime_error("handler failed"); };
  const auto battery = std::make_shared<BatteryLevelCallback>(onLevel);
  EXPECT_EQ(InvokeInt(battery->JavaInstance(), "onBatteryLevelChanged", 1),
            "java.lang.RuntimeException: runtime_error: handler failed");
  // An escaping failure is reported to the caller alone and is not logged as well.
  EXPECT_TRUE(log->Entries().empty());
}

TEST_F(ProxyTest, ABatteryLevelIsHandedOnUnchangedAndAnEmptyHandlerDoesNothing) {
  std::vector<std::int32_t> levels;
  BatteryLevelCallback::ChangeHandler onLevel;
  onLevel += [&](std::int32_t level) { levels.push_back(level); };
  const auto proxy = std::make_shared<BatteryLevelCallback>(onLevel);
  // A negative level gets through, so the proxy applies no range check.
  EXPECT_EQ(InvokeInt(proxy->JavaInstance(), "onBatteryLevelChanged", -12), std::nullopt);
  EXPECT_EQ(levels, std::vector<std::int32_t>{-12});

  const auto empty = std::make_shared<BatteryLevelCallback>(BatteryLevelCallback::ChangeHandler());
  EXPECT_EQ(InvokeInt(empty->JavaInstance(), "onBatteryLevelChanged", 3), std::nullopt);
}

TEST_F(ProxyTest, AnAsynchronousFormHandsOnEveryReply) {
  std::vector<State> states;
  BatteryLevelCallback::AsyncHandler onReply;
  onReply += [&](const Result<std::int32_t>& result) { states.push_back(result.State()); };
  const auto proxy = std::make_shared<BatteryLevelCallback>(onReply);
  EXPECT_EQ(Invoke(proxy->JavaInstance(), "onBatteryLevel", ResultObject(0, Value("data", 80))), std::nullopt);
  // A null reply is not dropped and does not throw: the handler runs a second time, with a result
  // whose state is UnexpectedResponseData.
  EXPECT_EQ(Invoke(proxy->JavaInstance(), "onBatteryLevel", JavaObject()), std::nullopt);
  EXPECT_EQ(states, (std::vector<State>{State::Success, State::UnexpectedResponseData}));
  EXPECT_EQ(InvokeInt(proxy->JavaInstance(), "onBatteryLevelChanged", 5), std::nullopt) << "the other form's method";
}

// Holds one proxy whose four handlers record into the fixture's vectors. The handlers capture
// this, so they must not be called once the fixture is gone.
class AudioProxyTest : public testing::SimulatorTest {
 protected:
  AudioProxyTest() {
    GlassMicAudioCallback::AudioHandler onAudio;
    onAudio += [this](const GlassMicAudioCallback::AudioData& data) {
      // Read at each delivery, so a test can switch to throwing after the proxy has been built.
      if (audioThrows) throw std::runtime_error("handler failed");
      // The size has to be passed, because the array holds exactly the delivered bytes and no
      // terminator.
      deliveries.emplace_back(reinterpret_cast<const char*>(data.bytes.get()), data.size);
    };
    GlassMicAudioCallback::NotificationHandler onStart;
    onStart += [this] { events.push_back("start"); };
    GlassMicAudioCallback::NotificationHandler onStop;
    onStop += [this] { events.push_back("stop"); };
    GlassMicAudioCallback::ErrorHandler onError;
    // The dash keeps a missing message distinguishable from an empty one.
    onError += [this](const RecordingError& error) { events.push_back(error.message().value_or("-")); };
    proxy = std::make_shared<GlassMicAudioCallback>(onAudio, onStart, onStop, onError);
    instance = proxy->JavaInstance();
  }

  // Makes a direct buffer with the given content and read position; the bytes remaining are the
  // length less the position.
  JavaObject Direct(const char* content, int position) const {
    return simulator.CallStatic<JavaObject>("directBuffer", content, position);
  }

  bool audioThrows = false;
  std::vector<std::string> deliveries;
  std::vector<std::string> events;
  std::shared_ptr<GlassMicAudioCallback> proxy;
  JavaObject instance;
};

TEST_F(AudioProxyTest, ADeliveryIsTheRemainingBytesFromTheStartOfTheStorage) {
  EXPECT_EQ(Invoke(instance, "onGlassMicAudioDataAvailable", Direct("abcdefgh", 3)), std::nullopt);
  EXPECT_EQ(Invoke(instance, "onBatchModeCompleted", Direct("xyz", 0)), std::nullopt);
  // Eight bytes at position 3 leave five remaining. The position sets only the count, and copying
  // begins at byte 0, hence "abcde" and not "defgh".
  EXPECT_EQ(deliveries, (Strings{"abcde", "xyz"}));
  EXPECT_TRUE(log->Entries().empty());
}

TEST_F(AudioProxyTest, NoDeliveryForANullAnEmptyOrAHeapBuffer) {
  EXPECT_EQ(Invoke(instance, "onGlassMicAudioDataAvailable", JavaObject()), std::nullopt);
  // Three bytes at position 3 leave nothing to deliver.
  EXPECT_EQ(Invoke(instance, "onGlassMicAudioDataAvailable", Direct("abc", 3)), std::nullopt);
  EXPECT_EQ(Invoke(instance, "onBatchModeCompleted", simulator.CallStatic<JavaObject>("heapBuffer", "abc", 0)),
            std::nullopt);
  EXPECT_TRUE(deliveries.empty());
  // Each refusal has its own message. A null or used-up buffer is logged as information, a heap
  // buffer as an error because it has no direct address.
  EXPECT_EQ(log->Entries(),
            (std::vector<engine::LogEntry>{{engine::LogLevel::Info, "byteBuffer is null."},
                                           {engine::LogLevel::Info, "byteBuffer size is 0."},
                                           {engine::LogLevel::Error, "Failed to get direct buffer address."}}));
}

// The delivery methods take the buffer's handle itself and must leave it null on every path, the
// one on which the handler throws included, before the method is left.
TEST_F(AudioProxyTest, TheBufferReferenceIsReleasedOnEveryPathAlsoWhenTheHandlerThrows) {
  // Four separate buffers are needed, one for each path, because every call empties the handle it
  // is given.
  JavaObject delivered = Direct("abcd", 0);
  JavaObject empty = Direct("abc", 3);
  JavaObject heap = simulator.CallStatic<JavaObject>("heapBuffer", "abc", 0);
  JavaObject failed = Direct("abcd", 0);
  // Called directly and not through Java, since only then can the caller's own handle be inspected
  // afterwards. The move is merely a cast; the method itself clears the handle.
  proxy->onGlassMicAudioDataAvailable(std::move(delivered));
  proxy->onBatchModeCompleted(std::move(empty));
  proxy->onGlassMicAudioDataAvailable(std::move(heap));
  audioThrows = true;
  EXPECT_THROW(proxy->onBatchModeCompleted(std::move(failed)), std::runtime_error);
  for (const JavaObject* buffer : {&delivered, &empty, &heap, &failed}) EXPECT_TRUE(buffer->IsNull());
  EXPECT_EQ(deliveries, Strings{"abcd"});
}

TEST_F(AudioProxyTest, EachDeliveryIsANewArrayOfExactlyItsSizeInOneAllocation) {
  std::vector<GlassMicAudioCallback::AudioData> kept;
  // Room for both deliveries is made now, because growth of this vector inside the measured call
  // would be counted as well.
  kept.reserve(2);
  GlassMicAudioCallback::AudioHandler onAudio;
  onAudio += [&](const GlassMicAudioCallback::AudioData& data) { kept.push_back(data); };
  const auto audio = std::make_shared<GlassMicAudioCallback>(onAudio, GlassMicAudioCallback::NotificationHandler(),
                                                             GlassMicAudioCallback::NotificationHandler(),
                                                             GlassMicAudioCallback::ErrorHandler());
  const std::string bytes(1000, 'a');
  // Also a delivery, so it becomes kept[0] and the measured one kept[1].
  audio->onGlassMicAudioDataAvailable(Direct("warms the bridge's caches", 0));
  // Created before the count is taken, so that its own allocations stay out of the difference.
  JavaObject buffer = Direct(bytes.c_str(), 0);

  const auto before = bench::AllocationCount();
  audio->onGlassMicAudioDataAvailable(std::move(buffer));
  // One allocation has to cover both the 1000 bytes and the reference count that shares them.
  EXPECT_EQ(bench::AllocationCount() - before, 1u);
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[1].size, bytes.size());
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(kept[1].bytes.get()), kept[1].size), bytes);
  // The proxy keeps no reference after the call, so a handler that stores the data is its sole
  // owner.
  EXPECT_EQ(kept[1].bytes.use_count(), 1) << "the handler's own";
}

TEST_F(AudioProxyTest, StartStopAndErrorsReachTheirHandlers) {
  const JavaObject error("com.modelviewer.glasses.simulator.ScriptedRecordingError", "error", Code("code", 9),
                         "not started", JavaObject());
  EXPECT_EQ(Invoke(instance, "onRecordingStarted"), std::nullopt);
  EXPECT_EQ(Invoke(instance, "onRecordingError", error), std::nullopt);
  EXPECT_EQ(Invoke(instance, "onRecordingFinished"), std::nullopt);
  EXPECT_EQ(events, (Strings{"start", "not started", "stop"}));

  const auto empty = std::make_shared<GlassMicAudioCallback>(
      GlassMicAudioCallback::AudioHandler(), GlassMicAudioCallback::NotificationHandler(),
      GlassMicAudioCallback::NotificationHandler(), GlassMicAudioCallback::ErrorHandler());
  // Drops the getter calls recorded for the first proxy, leaving just those made for the one
  // without handlers.
  ClearCalls();
  EXPECT_EQ(Invoke(empty->JavaInstance(), "onRecordingError", error), std::nullopt);
  // The error is converted in full even though no handler will receive it.
  EXPECT_EQ(Calls(), (Strings{"error.getCause()", "error.getCode()", "code.getCode()", "error.getMessage()"}));
  EXPECT_EQ(Invoke(empty->JavaInstance(), "onGlassMicAudioDataAvailable", Direct("ab", 0)), std::nullopt);
  EXPECT_EQ(Invoke(empty->JavaInstance(), "onRecordingStarted"), std::nullopt);
}

}  // namespace
}  // namespace com::kelvodar::devices::android::zorvalibrary
