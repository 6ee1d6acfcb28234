#include "engine/java/JavaReference.h"

namespace engine {

std::byte* JavaReference::DirectBufferAddress() const {
  if (!ref_) return nullptr;
  return static_cast<std::byte*>(Env()->GetDirectBufferAddress(ref_));
}

bool JavaReference::IsSameObject(const JavaReference& other) const { return Env()->IsSameObject(ref_, other.ref_); }

jclass JavaReference::ClassForCall(JNIEnv* env) const {
  jclass type = class_.load(std::memory_order_acquire);
  if (type) return type;
  // GetObjectClass of a live object throws nothing.
  type = env_ ? env->GetObjectClass(ref_) : JavaMembers::ClassOf(env, ref_);
  class_.store(type, std::memory_order_release);
  return type;
}

}  // namespace engine
