#include "engine/java/JavaReference.h"

namespace engine {

std::byte* JavaReference::DirectBufferAddress() const {
  if (!ref_) return nullptr;
  return static_cast<std::byte*>(Env()->GetDirectBufferAddress(ref_));
}

bool JavaReference::IsSameObject(const JavaReference& other) const { return Env()->IsSameObject(ref_, other.ref_); }

jclass JavaReference::ClassForCall(JNIEnv* env) const {
  if (env_) return nullptr;  // a local object is called once or twice: the call finds its class
  jclass type = class_.load(std::memory_order_acquire);
  if (type) return type;
  type = JavaMembers::ClassOf(env, ref_);
  class_.store(type, std::memory_order_release);
  return type;
}

}  // namespace engine
