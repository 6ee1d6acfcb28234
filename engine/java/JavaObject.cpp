/*
 * Creates, moves and deletes the global reference behind a handle; a reference passed in stays the
 * caller's to delete, as the handle takes a new one of its own.
 */
#include "engine/java/JavaObject.h"

namespace engine {

JavaObject JavaObject::FromReference(JNIEnv* env, jobject ref) {
  JavaObject object;
  if (ref) object.ref_ = env->NewGlobalRef(ref);
  return object;
}

JavaObject& JavaObject::operator=(JavaObject&& other) noexcept {
  if (this != &other) {
    Release();
    JavaReference::operator=(other);
    // Without this both handles would delete the same global reference.
    other.Forget();
  }
  return *this;
}

JavaObject JavaObject::Construct(std::string_view className, std::span<JavaArgument> args) {
  JNIEnv* env = Jvm::Env();
  auto type = JavaMembers::FindClass(env, className);
  auto object = JavaMembers::New(env, type.Get(), args);
  return FromReference(env, object.Get());
}

void JavaObject::Release() {
  if (ref_) Jvm::Env()->DeleteGlobalRef(ref_);
  Forget();  // the class reference is the bridge's own
}

}  // namespace engine
