#pragma once
// A JNI local reference deleted when it goes out of scope, so that a thread that calls Java in a
// loop never piles up local references.

#include <jni.h>

#include <type_traits>
#include <utility>

namespace engine {

template <class T = jobject>
class LocalRef {
 public:
  LocalRef() = default;
  LocalRef(JNIEnv* env, T ref) : env_(env), ref_(ref) {}
  LocalRef(LocalRef&& other) noexcept : env_(other.env_), ref_(std::exchange(other.ref_, nullptr)) {}
  // A jstring or jclass reference handed on as a plain jobject one.
  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U, T>) LocalRef(LocalRef<U>&& other)
  noexcept : env_(other.env_), ref_(std::exchange(other.ref_, nullptr)) {}
  LocalRef& operator=(LocalRef&& other) noexcept {
    if (this != &other) {
      Reset();
      env_ = other.env_;
      ref_ = std::exchange(other.ref_, nullptr);
    }
    return *this;
  }
  LocalRef(const LocalRef&) = delete;
  LocalRef& operator=(const LocalRef&) = delete;
  ~LocalRef() { Reset(); }

  T Get() const { return ref_; }
  explicit operator bool() const { return ref_ != nullptr; }

 private:
  template <class>
  friend class LocalRef;

  void Reset() {
    if (ref_) env_->DeleteLocalRef(ref_);
    ref_ = nullptr;
  }

  JNIEnv* env_ = nullptr;
  T ref_ = nullptr;
};

}  // namespace engine
