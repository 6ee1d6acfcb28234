/*
 * Checks the value records that are filled from Java objects: glass status, touch gestures,
 * microphone status and recording errors. Each test scripts a Java object, converts it and
 * compares the fields, and several also compare the recorded getter calls. Those call lists fix
 * the order of reading, and so how far a conversion gets before a missing object stops it.
 */
#include <gtest/gtest.h>

#include "engine/core/NullReferenceException.h"
#include "glasses/GlassStatus.h"
#include "glasses/GlassTouchGestureStatus.h"
#include "glasses/RecordingError.h"
#include "glasses/SwitchMicrophoneStatus.h"
#include "tests/glasses/SimulatorTest.h"

namespace com::kelvodar::devices::android::zorvalibrary {
namespace {

using engine::JavaObject;
using Strings = std::vector<std::string>;

class RecordTest : public testing::SimulatorTest {
 protected:
  // The last three numbers are the x coordinate, the y coordinate and the movement, with one
  // negative so that a lost sign would show.
  static JavaObject Gesture(const JavaObject& type, const JavaObject& operation) {
    return JavaObject("com.modelviewer.glasses.simulator.ScriptedGesture", "gesture", type, operation, 12, -3, 40);
  }
  static JavaObject Error(const JavaObject& cause) {
    return JavaObject("com.modelviewer.glasses.simulator.ScriptedRecordingError", "error", Code("code", 5),
                      "no microphone", cause);
  }
  // Either text is what the matching Java getter returns: message for getMessage, where nullptr
  // gives a Java null, and text for toString.
  static JavaObject Cause(const char* message, const char* text) {
    return JavaObject("com.modelviewer.glasses.simulator.ScriptedCause", "cause", message, text);
  }
};

TEST_F(RecordTest, ANewRecordHoldsZeros) {
  // Zero is itself a member of these enums, so a default record reads as Connected, Single and Off
  // rather than as something unset.
  EXPECT_EQ(GlassStatus().BluetoothStatus(), ConnectionStatus::Connected);
  EXPECT_FALSE(GlassStatus().DidaduAvailable());
  EXPECT_EQ(GlassTouchGestureStatus().Operation(), TouchOperation::Single);
  EXPECT_EQ(SwitchMicrophoneStatus().MixMode(), MixMode::Off);
  // Compared as a number because no enumerator has the value zero.
  EXPECT_EQ(static_cast<int>(RecordingError().code()), 0) << "a value no ErrorCode member has";
  EXPECT_EQ(RecordingError().message(), std::nullopt);
  EXPECT_FALSE(RecordingError().cause());
}

TEST_F(RecordTest, CodesThatNameNoMemberAreKept) {
  const JavaObject glass("com.modelviewer.glasses.simulator.ScriptedGlassStatus", "glass", Code("bt", 7),
                         Code("wifi", 2), false);
  const auto status = GlassStatus::Convert(glass);
  // The 7 is stored as it came and not mapped to Unknown, which is an ordinary member with code 2.
  EXPECT_EQ(static_cast<int>(status.BluetoothStatus()), 7);
  EXPECT_EQ(status.WifiStatus(), ConnectionStatus::Unknown);
}

TEST_F(RecordTest, AGestureIsReadFieldByField) {
  const auto gesture = GlassTouchGestureStatus::Convert(Gesture(Code("type", 1), Code("operation", 5)));
  EXPECT_EQ(gesture.Type(), TouchType::Swipe);
  EXPECT_EQ(gesture.Operation(), TouchOperation::Next);
  EXPECT_EQ(gesture.XCoordinate(), 12);
  EXPECT_EQ(gesture.YCoordinate(), -3);
  EXPECT_EQ(gesture.Movement(), 40);
  // Each nested object is fetched and its code read before the next getter is called.
  EXPECT_EQ(Calls(),
            (Strings{"gesture.getTouchType()", "type.getCode()", "gesture.getTouchOperation()", "operation.getCode()",
                     "gesture.getXCoordinate()", "gesture.getYCoordinate()", "gesture.getMovement()"}));
}

TEST_F(RecordTest, AMissingObjectIsANullReferenceBeforeAnythingElseIsRead) {
  EXPECT_THROW(GlassTouchGestureStatus::Convert(JavaObject()), engine::NullReferenceException);
  EXPECT_THROW(GlassTouchGestureStatus::Convert(Gesture(Code("type", 1), JavaObject())),
               engine::NullReferenceException);
  // The conversion of a null gesture made no Java call at all. These three calls belong to the
  // second attempt, which stopped at the null operation and never read the coordinates.
  EXPECT_EQ(Calls(), (Strings{"gesture.getTouchType()", "type.getCode()", "gesture.getTouchOperation()"}));
  EXPECT_THROW(RecordingError::Convert(JavaObject()), engine::NullReferenceException);
}

TEST_F(RecordTest, ARecordingErrorReadsItsCauseFirstAndRendersIt) {
  const auto error = RecordingError::Convert(Error(Cause("device busy", "java.io.IOException: device busy")));
  EXPECT_EQ(error.code(), ErrorCode::MIC_NOT_FOUND);
  EXPECT_EQ(error.message(), "no microphone");
  ASSERT_TRUE(error.cause());
  EXPECT_STREQ(error.cause()->what(), "Java Cause: device busy\nJava Stack Trace:\njava.io.IOException: device busy");
  // The cause is fetched first, but its own texts are read only after the error's code and
  // message.
  EXPECT_EQ(Calls(), (Strings{"error.getCause()", "error.getCode()", "code.getCode()", "error.getMessage()",
                              "cause.getMessage()", "cause.toString()"}));
}

TEST_F(RecordTest, ACauseWithoutMessageAndNoCauseAtAll) {
  const auto withoutMessage = RecordingError::Convert(Error(Cause(nullptr, "trace")));
  ASSERT_TRUE(withoutMessage.cause());
  // A null message is rendered as empty text and the cause is still present, unlike the null cause
  // below, which leaves the record without one.
  EXPECT_STREQ(withoutMessage.cause()->what(), "Java Cause: \nJava Stack Trace:\ntrace");

  // Without this the list would still begin with the calls of the first conversion.
  ClearCalls();
  const auto withoutCause = RecordingError::Convert(Error(JavaObject()));
  EXPECT_FALSE(withoutCause.cause());
  EXPECT_EQ(withoutCause.code(), ErrorCode::MIC_NOT_FOUND);
  EXPECT_EQ(Calls(), (Strings{"error.getCause()", "error.getCode()", "code.getCode()", "error.getMessage()"}));
}

}  // namespace
}  // namespace com::kelvodar::devices::android::zorvalibrary
