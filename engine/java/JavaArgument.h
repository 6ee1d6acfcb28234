#pragma once
// One argument of a Java call, taken from a C++ value: ints, bools, floats, doubles, texts, Java
// objects (null included) and proxies. It lives for one call and owns the local references its
// Java form needs.

#include <jni.h>

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/java/JavaType.h"
#include "engine/java/LocalRef.h"

namespace engine {

class JavaReference;
class JavaProxy;

class JavaArgument {
 public:
  JavaArgument(std::int32_t value) : type_(JavaType::Int) { value_.i = value; }
  JavaArgument(bool value) : type_(JavaType::Boolean) { value_.z = value ? JNI_TRUE : JNI_FALSE; }
  JavaArgument(float value) : type_(JavaType::Float) { value_.f = value; }
  JavaArgument(double value) : type_(JavaType::Double) { value_.d = value; }
  // A null pointer is a null string.
  JavaArgument(const char* text);
  JavaArgument(const std::string& text) : JavaArgument(std::string_view(text)) {}
  JavaArgument(std::string_view text) : type_(JavaType::String), text_(text) {}
  JavaArgument(std::nullptr_t) : type_(JavaType::Null) { value_.l = nullptr; }
  JavaArgument(const JavaReference& object);
  template <std::derived_from<JavaProxy> P>
  JavaArgument(const std::shared_ptr<P>& proxy) : JavaArgument(std::static_pointer_cast<JavaProxy>(proxy)) {}
  JavaArgument(const std::shared_ptr<JavaProxy>& proxy);

  JavaArgument(const JavaArgument&) = delete;
  JavaArgument& operator=(const JavaArgument&) = delete;

  // Int, Boolean, Float, Double, String, Object or Null.
  JavaType Type() const { return type_; }
  // The value as JNI passes it; creates the Java string or proxy on first use.
  jvalue ToJava(JNIEnv* env);

 private:
  JavaType type_;
  // All of it zeroed: `{}` alone zeroes only the union's first member, a one-byte jboolean, and
  // the rest would reach Java as garbage in an object argument.
  jvalue value_{.j = 0};
  static_assert(sizeof(jlong) == sizeof(jvalue));
  std::string_view text_;
  std::shared_ptr<JavaProxy> proxy_;
  LocalRef<> local_;
};

}  // namespace engine
