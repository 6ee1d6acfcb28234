#pragma once
// A Java object read within one call: a local reference of the calling thread, deleted when the
// handle goes, with the thread's environment. It costs no global reference and no environment
// lookup, which in a conversion of a few calls is most of the cost. It must not outlive the
// native call it was made in nor reach another thread: keep a JavaObject for that. Move-only; a
// default one is null.

#include <jni.h>

#include <utility>

#include "engine/java/JavaReference.h"

namespace engine {

class JavaLocalObject : public JavaReference {
 public:
  JavaLocalObject() = default;
  // Takes over a local reference made on env's thread; null stays null.
  JavaLocalObject(JNIEnv* env, jobject local) : JavaReference(env, local) {}

  JavaLocalObject(JavaLocalObject&& other) noexcept : JavaReference(other) { other.Forget(); }
  JavaLocalObject& operator=(JavaLocalObject&& other) noexcept;
  JavaLocalObject(const JavaLocalObject&) = delete;
  JavaLocalObject& operator=(const JavaLocalObject&) = delete;
  ~JavaLocalObject() { Reset(); }

 private:
  void Reset();
};

}  // namespace engine
