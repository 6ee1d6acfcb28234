/*
 * Turns a failure pending in Java into a C++ throw. ThrowIfPending takes the throwable, clears the
 * pending state, reads the class name and message through cached method IDs, and throws with the
 * throwable attached. An exception built without a throwable gives null from Throwable().
 */
#include "engine/java/JavaException.h"

#include "engine/java/JavaMembers.h"
#include "engine/java/JavaObject.h"
#include "engine/java/JavaString.h"
#include "engine/java/LocalRef.h"

namespace engine {
namespace {

std::string Describe(const std::string& className, const std::optional<std::string>& message) {
  // An absent message leaves the class name alone, while an empty one still adds the colon and
  // blank.
  return message ? className + ": " + *message : className;
}

// A text-returning call made while handling an exception: a failure here must not hide the
// exception being reported, so it is cleared and the text counts as absent.
std::optional<std::string> TextOrNothing(JNIEnv* env, jobject target, jmethodID method) {
  LocalRef<jstring> text(env, static_cast<jstring>(env->CallObjectMethod(target, method)));
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    return std::nullopt;
  }
  if (!text) return std::nullopt;
  return JavaString::ToUtf8(env, text.Get());
}

}  // namespace

// The base is initialized first, so Describe reads both strings before they are moved from.
JavaException::JavaException(std::string className, std::optional<std::string> message,
                             std::shared_ptr<const JavaObject> throwable)
    : std::runtime_error(Describe(className, message)),
      className_(std::move(className)),
      message_(std::move(message)),
      throwable_(std::move(throwable)) {}

jthrowable JavaException::Throwable() const {
  return throwable_ ? static_cast<jthrowable>(throwable_->Get()) : nullptr;
}

void JavaException::ThrowIfPending(JNIEnv* env) {
  if (!env->ExceptionCheck()) return;
  LocalRef<jthrowable> throwable(env, env->ExceptionOccurred());
  // JNI permits very few calls while an exception is pending, so this must precede the lookups
  // below.
  env->ExceptionClear();
  const auto& known = JavaMembers::Known();
  LocalRef<jclass> type(env, env->GetObjectClass(throwable.Get()));
  auto className = TextOrNothing(env, type.Get(), known.classGetName);
  auto message = TextOrNothing(env, throwable.Get(), known.throwableGetMessage);
  throw JavaException(className.value_or("java.lang.Throwable"), std::move(message),
                      std::make_shared<const JavaObject>(JavaObject::FromReference(throwable.Get())));
}

}  // namespace engine
