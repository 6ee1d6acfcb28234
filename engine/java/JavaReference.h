#pragma once
// What can be asked of a Java object, whoever holds it: the base of JavaObject (a global
// reference, for objects that are kept) and JavaLocalObject (a local reference, for objects read
// within one call). Calls go by method name and the kinds of the arguments, found through
// reflection and cached. Functions that only read an object take a JavaReference, so that both
// kinds reach them.

#include <jni.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/NullReferenceException.h"
#include "engine/java/JavaArgument.h"
#include "engine/java/JavaMembers.h"
#include "engine/java/JavaString.h"
#include "engine/java/Jvm.h"
#include "engine/java/LocalRef.h"

namespace engine {

class JavaObject;
class JavaLocalObject;

class JavaReference {
 public:
  // Calls a public method; R is void, JavaObject or JavaLocalObject (null where Java returned
  // null), std::int32_t, bool, float, double, std::string or std::optional<std::string> (a null
  // string is absent; as std::string it throws NullReferenceException). A Java exception throws
  // JavaException; a call on a null reference throws NullReferenceException.
  template <class R = void, class... Args>
  R Call(std::string_view method, const Args&... args) const;

  // Where a direct byte buffer's storage starts; null for a heap buffer or any other object.
  std::byte* DirectBufferAddress() const;

  jobject Get() const { return ref_; }
  bool IsNull() const { return ref_ == nullptr; }
  explicit operator bool() const { return ref_ != nullptr; }
  bool IsSameObject(const JavaReference& other) const;

  // Turns the raw result of a call into R.
  template <class R>
  static R FromJava(JNIEnv* env, jvalue value);
  template <class R>
  static constexpr JavaType TypeOf();

 protected:
  JavaReference() = default;
  JavaReference(JNIEnv* env, jobject ref) : env_(env), ref_(ref) {}
  // Only the owners copy and move what they own; a bare reference is never passed by value.
  JavaReference(const JavaReference& other) noexcept
      : env_(other.env_), ref_(other.ref_), class_(other.class_.load(std::memory_order_acquire)) {}
  JavaReference& operator=(const JavaReference& other) noexcept {
    env_ = other.env_;
    ref_ = other.ref_;
    class_.store(other.class_.load(std::memory_order_acquire), std::memory_order_release);
    return *this;
  }
  ~JavaReference() = default;

  // The environment of the calling thread: the one a local reference was made in, or looked up.
  JNIEnv* Env() const { return env_ ? env_ : Jvm::Env(); }
  // The object's class for a call: for a kept object, found on its first call and kept for the
  // next ones; null for a local one, whose call finds it as needed.
  jclass ClassForCall(JNIEnv* env) const;
  // Forgets the object, and its class with it.
  void Forget() {
    ref_ = nullptr;
    class_.store(nullptr, std::memory_order_relaxed);
  }

  JNIEnv* env_ = nullptr;  // set for a local reference only
  jobject ref_ = nullptr;
  // A kept object's class: the bridge's own reference of it, which lives as long as the process
  // and which the member cache knows without asking Java. Atomic, as kept objects may be called
  // from several threads at once.
  mutable std::atomic<jclass> class_{nullptr};
};

template <class R>
constexpr JavaType JavaReference::TypeOf() {
  if constexpr (std::is_void_v<R>)
    return JavaType::Void;
  else if constexpr (std::is_same_v<R, std::int32_t>)
    return JavaType::Int;
  else if constexpr (std::is_same_v<R, bool>)
    return JavaType::Boolean;
  else if constexpr (std::is_same_v<R, float>)
    return JavaType::Float;
  else if constexpr (std::is_same_v<R, double>)
    return JavaType::Double;
  else if constexpr (std::is_same_v<R, std::string> || std::is_same_v<R, std::optional<std::string>>)
    return JavaType::String;
  else if constexpr (std::is_same_v<R, JavaObject> || std::is_same_v<R, JavaLocalObject>)
    return JavaType::Object;
  else
    static_assert(!sizeof(R), "a Java call returns void, a Java object, int32_t, bool, float, double or text");
}

template <class R>
R JavaReference::FromJava(JNIEnv* env, jvalue value) {
  if constexpr (std::is_void_v<R>) {
    return;
  } else if constexpr (std::is_same_v<R, std::int32_t>) {
    return value.i;
  } else if constexpr (std::is_same_v<R, bool>) {
    return value.z == JNI_TRUE;
  } else if constexpr (std::is_same_v<R, float>) {
    return value.f;
  } else if constexpr (std::is_same_v<R, double>) {
    return value.d;
  } else if constexpr (std::is_same_v<R, JavaLocalObject>) {
    return R(env, value.l);
  } else if constexpr (std::is_same_v<R, JavaObject>) {
    LocalRef<> local(env, value.l);
    return R::FromReference(env, local.Get());
  } else {
    LocalRef<jstring> text(env, static_cast<jstring>(value.l));
    if (!text) {
      if constexpr (std::is_same_v<R, std::string>)
        throw NullReferenceException();
      else
        return std::nullopt;
    }
    return JavaString::ToUtf8(env, text.Get());
  }
}

template <class R, class... Args>
R JavaReference::Call(std::string_view method, const Args&... args) const {
  if (!ref_) throw NullReferenceException();
  JNIEnv* env = Env();
  std::array<JavaArgument, sizeof...(Args)> javaArgs{JavaArgument(args)...};
  return FromJava<R>(env, JavaMembers::Call(env, ref_, ClassForCall(env), method, javaArgs, TypeOf<R>()));
}

}  // namespace engine
