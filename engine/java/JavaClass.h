#pragma once
// A Java class found by its dotted name: its static fields and static methods, with the same
// argument and result kinds as JavaObject.

#include <string>
#include <string_view>

#include "engine/java/JavaObject.h"

namespace engine {

class JavaClass {
 public:
  // A missing class throws JavaException (java.lang.ClassNotFoundException naming it).
  explicit JavaClass(std::string_view name);

  const std::string& Name() const { return name_; }

  template <class R>
  R GetStatic(std::string_view field) const {
    JNIEnv* env = Jvm::Env();
    return JavaReference::FromJava<R>(env, JavaMembers::GetStatic(env, Type(), field, JavaReference::TypeOf<R>()));
  }
  template <class T>
  void SetStatic(std::string_view field, const T& value) const {
    JavaArgument argument(value);
    JavaMembers::SetStatic(Jvm::Env(), Type(), field, argument);
  }
  template <class R = void, class... Args>
  R CallStatic(std::string_view method, const Args&... args) const {
    JNIEnv* env = Jvm::Env();
    std::array<JavaArgument, sizeof...(Args)> javaArgs{JavaArgument(args)...};
    return JavaReference::FromJava<R>(env,
                                      JavaMembers::CallStatic(env, Type(), method, javaArgs, JavaReference::TypeOf<R>()));
  }

 private:
  jclass Type() const { return static_cast<jclass>(class_.Get()); }

  std::string name_;
  JavaObject class_;
};

}  // namespace engine
