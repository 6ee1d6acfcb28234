/*
 * Fills in the arguments that stand for Java objects; strings and proxies get their Java form only
 * in ToJava, which has the environment.
 */
#include "engine/java/JavaArgument.h"

#include "engine/java/JavaReference.h"
#include "engine/java/JavaProxy.h"
#include "engine/java/JavaString.h"

namespace engine {

JavaArgument::JavaArgument(const char* text)
    : type_(text ? JavaType::String : JavaType::Null), text_(text ? std::string_view(text) : std::string_view()) {
  value_.l = nullptr;
}

JavaArgument::JavaArgument(const JavaReference& object) : type_(object ? JavaType::Object : JavaType::Null) {
  // Borrowed, so the reference must outlive the call.
  value_.l = object.Get();
}

JavaArgument::JavaArgument(const std::shared_ptr<JavaProxy>& proxy)
    : type_(proxy ? JavaType::Object : JavaType::Null), proxy_(proxy) {
  value_.l = nullptr;
}

jvalue JavaArgument::ToJava(JNIEnv* env) {
  // A repeated call finds local_ set and returns the same object; null texts and proxies skip both
  // branches and pass null.
  if (type_ == JavaType::String && !local_) {
    local_ = JavaString::FromUtf8(env, text_);
    value_.l = local_.Get();
  } else if (proxy_ && !local_) {
    local_ = proxy_->NewLocalInstance(env);
    value_.l = local_.Get();
  }
  return value_;
}

}  // namespace engine
