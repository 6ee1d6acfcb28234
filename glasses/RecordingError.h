#pragma once
// A failure of microphone recording, as the service library reports it to the audio callback.

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/java/JavaLocalObject.h"
#include "glasses/ErrorCode.h"

namespace com::kelvodar::devices::android::zorvalibrary {

class RecordingError {
 public:
  RecordingError() = default;

  // Reads the cause first, then code and message. A null object, or a null code object, throws
  // engine::NullReferenceException.
  static RecordingError Convert(const engine::JavaReference& javaObject);

  ErrorCode code() const { return code_; }
  // Absent when the library gives none.
  const std::optional<std::string>& message() const { return message_; }
  // "Java Cause: <message>\nJava Stack Trace:\n<text>" of the Java cause; absent without one.
  const std::optional<std::runtime_error>& cause() const { return cause_; }

 private:
  ErrorCode code_{};
  std::optional<std::string> message_;
  std::optional<std::runtime_error> cause_;
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
