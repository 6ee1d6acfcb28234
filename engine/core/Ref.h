#pragma once
// A non-owning reference to an object, as application code holds every other object. It counts
// as absent when it was never set or when its object has been destroyed; using an absent one
// throws NullReferenceException, which the player loop logs.

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/NullReferenceException.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object_(object) {
    if (object) life_ = object->LifeToken();
  }
  Ref(T& object) : Ref(&object) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.TryGet()) {}

  explicit operator bool() const noexcept { return object_ != nullptr && !life_.expired(); }

  T& Get() const {
    if (!*this) throw NullReferenceException();
    return *object_;
  }
  T* operator->() const { return &Get(); }
  T& operator*() const { return Get(); }

  // The object, or nullptr when absent.
  T* TryGet() const noexcept { return *this ? object_ : nullptr; }

  void Reset() { *this = Ref(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.TryGet() == b.TryGet(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

 private:
  T* object_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace engine
