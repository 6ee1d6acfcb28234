/*
 * Checks how Result<T>::Convert turns a scripted Java result object into a C++ state, a data value
 * and an optional message. The tests build the Java side with the fixture's helpers, convert it,
 * then look at the accessors and often at the journal of Java calls or the captured log. Code 0
 * leads to a conversion of the data by the type asked for, while other codes are kept as refusals
 * whose data stays unread. A missing object ends in a state and an info line, but a Java exception
 * passes through to the caller.
 */
#include <gtest/gtest.h>

#include "engine/java/JavaException.h"
#include "glasses/Result.h"
#include "glasses/ServiceState.h"
#include "tests/glasses/SimulatorTest.h"

namespace com::kelvodar::devices::android::zorvalibrary {
namespace {

using engine::JavaObject;
using Strings = std::vector<std::string>;

// The conversion logs this same text for an absent result, an absent state and an absent nested
// status, and the tests compare it whole.
constexpr const char* kNullReference = "NullReferenceException: Object reference not set to an instance of an object";

class ResultTest : public testing::SimulatorTest {};

// For int32_t the data of a failed conversion is 0 and not nullopt, so a caller has to look at
// State() to tell a real 0 from a failure.
TEST_F(ResultTest, NoResultObjectIsUnexpectedResponseDataWithOneInfoLine) {
  const auto result = Result<std::int32_t>::Convert(JavaObject());
  EXPECT_EQ(result.State(), State::UnexpectedResponseData);
  EXPECT_EQ(result.Data(), 0);
  EXPECT_EQ(result.ErrorMessage(), std::nullopt);
  EXPECT_EQ(log->Texts(engine::LogLevel::Info), Strings{kNullReference});
  EXPECT_EQ(log->Entries().size(), 1u);
}

TEST_F(ResultTest, ARefusalMakesAllFourCallsAndReadsNeitherDataNorMessage) {
  const auto result = Result<std::int32_t>::Convert(ResultObject(3, Value("data", 5), Text("message", "why")));
  EXPECT_EQ(result.State(), State::VersionInconsistent);
  EXPECT_EQ(result.Data(), 0);
  EXPECT_EQ(result.ErrorMessage(), std::nullopt);
  // The getters run even for code 3, yet data.intValue() is not in the journal: the object holding
  // 5 was fetched but not converted.
  EXPECT_EQ(Calls(), (Strings{"result.getState()", "state.getCode()", "result.getData()", "result.getErrorMessage()"}));
  EXPECT_TRUE(log->Entries().empty());
}

TEST_F(ResultTest, CodesOutsideTheMembersAreKeptAsRefusals) {
  // The cast back to int must give the same number, and the text "x" is dropped because neither 42
  // nor -5 is the success code 0.
  for (const int code : {42, -5}) {
    const auto result = Result<std::string>::Convert(ResultObject(code, Text("data", "x")));
    EXPECT_EQ(static_cast<int>(result.State()), code);
    EXPECT_EQ(result.Data(), std::nullopt);
    EXPECT_EQ(result.ErrorMessage(), std::nullopt);
  }
}

TEST_F(ResultTest, ASuccessWithoutDataCarriesTheMessageIfThereIsOne) {
  const auto withMessage = Result<std::int32_t>::Convert(ResultObject(0, {}, Text("message", "done")));
  EXPECT_EQ(withMessage.State(), State::Success);
  EXPECT_EQ(withMessage.Data(), 0);
  EXPECT_EQ(withMessage.ErrorMessage(), "done");

  // Data and message default to null objects here; a success with neither is valid and logs
  // nothing.
  const auto without = Result<std::int32_t>::Convert(ResultObject(0));
  EXPECT_EQ(without.State(), State::Success);
  EXPECT_EQ(without.ErrorMessage(), std::nullopt);
  EXPECT_TRUE(log->Entries().empty());
}

TEST_F(ResultTest, ASuccessWithDataIgnoresTheMessage) {
  const auto result = Result<std::int32_t>::Convert(ResultObject(0, Value("data", 77), Text("message", "ignored")));
  EXPECT_EQ(result.State(), State::Success);
  EXPECT_EQ(result.Data(), 77);
  EXPECT_EQ(result.ErrorMessage(), std::nullopt);
  // The fifth call is the conversion itself. The message has been fetched by then, but it is
  // dropped because data is present.
  EXPECT_EQ(Calls(), (Strings{"result.getState()", "state.getCode()", "result.getData()", "result.getErrorMessage()",
                              "data.intValue()"}));
}

TEST_F(ResultTest, EachSupportedTypeIsFilledByItsOwnCall) {
  EXPECT_EQ(Result<std::string>::Convert(ResultObject(0, Text("data", "v1.2"))).Data(), "v1.2");
  EXPECT_EQ(Result<bool>::Convert(ResultObject(0, Value("data", 1))).Data(), true);
  // Value answers half its number as a float and twice its number as a double, so 3 must arrive as
  // 1.5 and 6.0. Reading through the wrong Java getter would give a different number.
  EXPECT_EQ(Result<float>::Convert(ResultObject(0, Value("data", 3))).Data(), 1.5f);
  EXPECT_EQ(Result<double>::Convert(ResultObject(0, Value("data", 3))).Data(), 6.0);
  EXPECT_EQ(Result<ChargeStatus>::Convert(ResultObject(0, Code("data", 1))).Data(), ChargeStatus::On);
  EXPECT_EQ(Result<DidaduModeStatus>::Convert(ResultObject(0, Code("data", 1))).Data(), DidaduModeStatus::On);
  EXPECT_EQ(Result<GlassWifiRssiStatus>::Convert(ResultObject(0, Code("data", 4))).Data(), GlassWifiRssiStatus::LEVEL4);
  // The code 9 is carried over unchanged as the enum's number and not mapped to a fallback.
  EXPECT_EQ(Result<GlassWifiBandStatus>::Convert(ResultObject(0, Code("data", 9))).Data(),
            static_cast<GlassWifiBandStatus>(9));
  EXPECT_EQ(Result<CpuLimitationLevelStatus>::Convert(ResultObject(0, Level("data", -1))).Data(),
            CpuLimitationLevelStatus::CPU_LIMITATION_LEVEL_UNDEFINED);

  // Bluetooth comes before Wi-Fi in the constructor. The codes differ, 1 for Disconnected and 0
  // for Connected, so a swap of the two would fail the checks below.
  const JavaObject glass("com.modelviewer.glasses.simulator.ScriptedGlassStatus", "data", Code("bt", 1),
                         Code("wifi", 0), true);
  const auto status = Result<GlassStatus>::Convert(ResultObject(0, glass)).Data();
  ASSERT_TRUE(status);
  EXPECT_EQ(status->BluetoothStatus(), ConnectionStatus::Disconnected);
  EXPECT_EQ(status->WifiStatus(), ConnectionStatus::Connected);
  EXPECT_TRUE(status->DidaduAvailable());

  // The codes go in as wearing, front and mix. The number 1 gives Wearer for the first and On for
  // the last, as each is read by its own enum.
  const JavaObject microphones("com.modelviewer.glasses.simulator.ScriptedMicrophoneStatus", "data", Code("w", 1),
                               Code("f", 3), Code("m", 1));
  const auto mic = Result<SwitchMicrophoneStatus>::Convert(ResultObject(0, microphones)).Data();
  ASSERT_TRUE(mic);
  EXPECT_EQ(mic->WearingMicMode(), MicMode::Wearer);
  EXPECT_EQ(mic->FrontMicMode(), MicMode::Front);
  EXPECT_EQ(mic->MixMode(), MixMode::On);
  EXPECT_TRUE(log->Entries().empty());
}

// A success would turn level -1 into UNDEFINED, as the test above shows. Under state 5 that value
// must not leak through, so DEFAULT is expected instead.
TEST_F(ResultTest, ARefusalHoldsTheZeroOfEachType) {
  EXPECT_EQ(Result<CpuLimitationLevelStatus>::Convert(ResultObject(5, Level("data", -1))).Data(),
            CpuLimitationLevelStatus::CPU_LIMITATION_LEVEL_DEFAULT);
  EXPECT_EQ(Result<CpuLimitationLevelStatus>::Convert(JavaObject()).Data(),
            CpuLimitationLevelStatus::CPU_LIMITATION_LEVEL_DEFAULT);
  EXPECT_EQ(Result<DidaduModeStatus>::Convert(ResultObject(5)).Data(), DidaduModeStatus::Off);
  EXPECT_EQ(Result<GlassWifiRssiStatus>::Convert(ResultObject(5)).Data(), GlassWifiRssiStatus::DISCONNECTED);
  EXPECT_EQ(Result<GlassWifiBandStatus>::Convert(ResultObject(5)).Data(), GlassWifiBandStatus::DISCONNECTED);
  EXPECT_EQ(Result<GlassStatus>::Convert(ResultObject(5)).Data(), std::nullopt);
  EXPECT_EQ(Result<std::string>::Convert(ResultObject(5)).Data(), std::nullopt);
}

TEST_F(ResultTest, AnUnsupportedTypeIsUnknownOnlyWhenThereIsDataToConvert) {
  // Code 0 with data present is what brings the conversion to the unsupported type; the failure
  // becomes a state and a log line, not an exception.
  const auto withData = Result<ServiceState>::Convert(ResultObject(0, Code("data", 1)));
  EXPECT_EQ(withData.State(), State::Unknown);
  EXPECT_EQ(withData.Data(), ServiceState::Connecting);
  EXPECT_EQ(withData.ErrorMessage(), std::nullopt);
  EXPECT_EQ(
      log->Texts(engine::LogLevel::Info),
      Strings{"InvalidOperationException: Unsupported type: com.kelvodar.devices.android.zorvalibrary.ServiceState"});

  // With the log emptied, the last check proves that a refusal and a success without data log
  // nothing even for an unsupported type.
  log->Clear();
  EXPECT_EQ(Result<ServiceState>::Convert(ResultObject(2, Code("data", 1))).State(), State::ServiceError);
  EXPECT_EQ(Result<ServiceState>::Convert(ResultObject(0)).State(), State::Success);
  EXPECT_TRUE(log->Entries().empty());
}

TEST_F(ResultTest, AMissingStateOrNestedObjectIsUnexpectedResponseData) {
  // The first null stands where the state object belongs; the data is valid but must not rescue
  // the result.
  const JavaObject stateless("com.modelviewer.glasses.simulator.ScriptedResult", "result", JavaObject(),
                             Value("data", 1), JavaObject());
  EXPECT_EQ(Result<std::int32_t>::Convert(stateless).State(), State::UnexpectedResponseData);
  // Conversion ends at the missing state, so data and message are not even fetched.
  EXPECT_EQ(Calls(), Strings{"result.getState()"});

  const JavaObject glass("com.modelviewer.glasses.simulator.ScriptedGlassStatus", "data", JavaObject(), Code("wifi", 0),
                         true);
  const auto result = Result<GlassStatus>::Convert(ResultObject(0, glass));
  EXPECT_EQ(result.State(), State::UnexpectedResponseData);
  EXPECT_EQ(result.Data(), std::nullopt);
  // One line comes from each of the two failed conversions.
  EXPECT_EQ(log->Texts(engine::LogLevel::Info), (Strings{kNullReference, kNullReference}));
}

TEST_F(ResultTest, AJavaFailureDuringTheConversionReachesTheCaller) {
  // The string in the last place is the text of the exception that this scripted result throws
  // while it is being converted.
  const JavaObject failing("com.modelviewer.glasses.simulator.ScriptedResult", "result", Code("state", 0), "no data");
  try {
    Result<std::int32_t>::Convert(failing);
    FAIL() << "no exception";
  } catch (const engine::JavaException& e) {
    EXPECT_STREQ(e.what(), "java.lang.IllegalStateException: no data");
  }
  // Data without the method its type needs: the bridge reports the call as failed.
  EXPECT_THROW(Result<std::int32_t>::Convert(ResultObject(0, Code("data", 1))), engine::JavaException);
  EXPECT_TRUE(log->Entries().empty());
}

}  // namespace
}  // namespace com::kelvodar::devices::android::zorvalibrary
