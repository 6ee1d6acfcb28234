#pragma once
// An owning handle of a Java object that may be kept: a global reference, deleted when the handle
// goes (or on Release), usable from any thread. Move-only; a default one is null. Within one call,
// a JavaLocalObject costs less.

#include <jni.h>

#include <array>
#include <span>
#include <string_view>
#include <utility>

#include "engine/java/JavaReference.h"

namespace engine {

class JavaObject : public JavaReference {
 public:
  JavaObject() = default;
  // A new object of the class named (dotted), made by its public constructor for these arguments.
  template <class... Args>
  explicit JavaObject(std::string_view className, const Args&... args);
  // A handle of its own to the object behind ref (a reference of any kind); null stays null.
  static JavaObject FromReference(jobject ref) { return FromReference(Jvm::Env(), ref); }
  static JavaObject FromReference(JNIEnv* env, jobject ref);

  JavaObject(JavaObject&& other) noexcept : JavaReference(other) { other.Forget(); }
  JavaObject& operator=(JavaObject&& other) noexcept;
  JavaObject(const JavaObject&) = delete;
  JavaObject& operator=(const JavaObject&) = delete;
  ~JavaObject() { Release(); }

  // Deletes the global reference now; the handle is null afterwards.
  void Release();

 private:
  static JavaObject Construct(std::string_view className, std::span<JavaArgument> args);
};

template <class... Args>
JavaObject::JavaObject(std::string_view className, const Args&... args) {
  std::array<JavaArgument, sizeof...(Args)> javaArgs{JavaArgument(args)...};
  *this = Construct(className, javaArgs);
}

}  // namespace engine
