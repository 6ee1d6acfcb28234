#include "engine/java/JavaObject.h"

namespace engine {

JavaObject JavaObject::FromReference(jobject ref) {
  JavaObject object;
  if (ref) object.ref_ = Jvm::Env()->NewGlobalRef(ref);
  return object;
}

JavaObject& JavaObject::operator=(JavaObject&& other) noexcept {
  if (this != &other) {
    Release();
    ref_ = std::exchange(other.ref_, nullptr);
  }
  return *this;
}

JavaObject JavaObject::Construct(std::string_view className, std::span<JavaArgument> args) {
  JNIEnv* env = Jvm::Env();
  auto type = JavaMembers::FindClass(env, className);
  auto object = JavaMembers::New(env, type.Get(), args);
  return FromReference(object.Get());
}

std::byte* JavaObject::DirectBufferAddress() const {
  if (!ref_) return nullptr;
  return static_cast<std::byte*>(Jvm::Env()->GetDirectBufferAddress(ref_));
}

void JavaObject::Release() {
  if (ref_) Jvm::Env()->DeleteGlobalRef(std::exchange(ref_, nullptr));
}

bool JavaObject::IsSameObject(const JavaObject& other) const { return Jvm::Env()->IsSameObject(ref_, other.ref_); }

}  // namespace engine
