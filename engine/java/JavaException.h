#pragma once
// A Java exception that reached native code: its Java class, its message, and the throwable
// itself, so that a proxy can throw it on into Java unchanged.

#include <jni.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {

class JavaObject;

class JavaException : public std::runtime_error {
 public:
  // what() reads like Java's own rendering: "<class>" or "<class>: <message>".
  JavaException(std::string className, std::optional<std::string> message,
                std::shared_ptr<const JavaObject> throwable = nullptr);

  const std::string& ClassName() const { return className_; }
  const std::optional<std::string>& Message() const { return message_; }
  // The Java throwable, or null for a failure the bridge itself reports.
  jthrowable Throwable() const;

  // Turns the calling thread's pending Java exception, if any, into a JavaException.
  static void ThrowIfPending(JNIEnv* env);

 private:
  std::string className_;
  std::optional<std::string> message_;
  std::shared_ptr<const JavaObject> throwable_;
};

}  // namespace engine
