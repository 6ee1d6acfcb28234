/*
 * Turns a Java recording error into a native record, flattening its optional Java cause into the
 * text of one runtime_error.
 */
#include "glasses/RecordingError.h"

#include "glasses/StatusCode.h"

namespace com::kelvodar::devices::android::zorvalibrary {

RecordingError RecordingError::Convert(const engine::JavaReference& javaObject) {
  const auto cause = javaObject.Call<engine::JavaLocalObject>("getCause");
  RecordingError error;
  error.code_ = StatusCode::Read<ErrorCode>(javaObject, "getCode");
  error.message_ = javaObject.Call<std::optional<std::string>>("getMessage");
  if (cause) {
    const auto message = cause.Call<std::optional<std::string>>("getMessage");
    const auto text = cause.Call<std::optional<std::string>>("toString");
    // An absent text counts as empty: message "busy" without a toString text gives "Java Cause:
    // busy\nJava Stack Trace:\n".
    error.cause_.emplace("Java Cause: " + message.value_or("") + "\nJava Stack Trace:\n" + text.value_or(""));
  }
  return error;
}

}  // namespace com::kelvodar::devices::android::zorvalibrary
