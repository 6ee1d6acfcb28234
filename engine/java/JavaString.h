#pragma once
// Texts across the bridge: Java strings are UTF-16, ours are UTF-8. JNI's own "UTF" calls use a
// modified encoding that garbles characters beyond the first plane, so we convert ourselves.

#include <jni.h>

#include <string>
#include <string_view>

#include "engine/java/LocalRef.h"

namespace engine {

class JavaString {
 public:
  // The text of a non-null Java string.
  static std::string ToUtf8(JNIEnv* env, jstring text);
  // A new Java string; invalid UTF-8 becomes U+FFFD.
  static LocalRef<jstring> FromUtf8(JNIEnv* env, std::string_view text);
};

}  // namespace engine
