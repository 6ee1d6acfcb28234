#pragma once
// An owning handle of a Java object: a global reference, deleted when the handle goes (or on
// Release). Move-only; a default one is null. Calls go by method name and the kinds of the
// arguments, found through reflection and cached.

#include <jni.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/NullReferenceException.h"
#include "engine/java/JavaArgument.h"
#include "engine/java/JavaMembers.h"
#include "engine/java/JavaString.h"
#include "engine/java/Jvm.h"

namespace engine {

class JavaObject {
 public:
  JavaObject() = default;
  // A new object of the class named (dotted), made by its public constructor for these arguments.
  template <class... Args>
  explicit JavaObject(std::string_view className, const Args&... args);
  // A handle of its own to the object behind ref (a reference of any kind); null stays null.
  static JavaObject FromReference(jobject ref);

  JavaObject(JavaObject&& other) noexcept : ref_(std::exchange(other.ref_, nullptr)) {}
  JavaObject& operator=(JavaObject&& other) noexcept;
  JavaObject(const JavaObject&) = delete;
  JavaObject& operator=(const JavaObject&) = delete;
  ~JavaObject() { Release(); }

  // Calls a public method; R is void, JavaObject (null where Java returned null), std::int32_t,
  // bool, float, double, std::string or std::optional<std::string> (a null string is absent;
  // as std::string it throws NullReferenceException). A Java exception throws JavaException; a
  // call on a null handle throws NullReferenceException.
  template <class R = void, class... Args>
  R Call(std::string_view method, const Args&... args) const;

  // Where a direct byte buffer's storage starts; null for a heap buffer or any other object.
  std::byte* DirectBufferAddress() const;

  // Deletes the global reference now; the handle is null afterwards.
  void Release();

  jobject Get() const { return ref_; }
  bool IsNull() const { return ref_ == nullptr; }
  explicit operator bool() const { return ref_ != nullptr; }
  bool IsSameObject(const JavaObject& other) const;

  // Turns the raw result of a call into R.
  template <class R>
  static R FromJava(JNIEnv* env, jvalue value);
  template <class R>
  static constexpr JavaType TypeOf();

 private:
  static JavaObject Construct(std::string_view className, std::span<JavaArgument> args);

  jobject ref_ = nullptr;
};

template <class R>
constexpr JavaType JavaObject::TypeOf() {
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
  else if constexpr (std::is_same_v<R, JavaObject>)
    return JavaType::Object;
  else
    static_assert(!sizeof(R), "a Java call returns void, JavaObject, int32_t, bool, float, double or text");
}

template <class R>
R JavaObject::FromJava(JNIEnv* env, jvalue value) {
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
  } else if constexpr (std::is_same_v<R, JavaObject>) {
    LocalRef<> local(env, value.l);
    return FromReference(local.Get());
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

template <class... Args>
JavaObject::JavaObject(std::string_view className, const Args&... args) {
  std::array<JavaArgument, sizeof...(Args)> javaArgs{JavaArgument(args)...};
  *this = Construct(className, javaArgs);
}

template <class R, class... Args>
R JavaObject::Call(std::string_view method, const Args&... args) const {
  if (!ref_) throw NullReferenceException();
  JNIEnv* env = Jvm::Env();
  std::array<JavaArgument, sizeof...(Args)> javaArgs{JavaArgument(args)...};
  return FromJava<R>(env, JavaMembers::Call(env, ref_, false, method, javaArgs, TypeOf<R>()));
}

}  // namespace engine
