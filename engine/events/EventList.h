#pragma once
// The event list a scene binds: targets with the call to make on each, raised on the calling
// thread in list order. A target whose object has been destroyed is skipped; a call that throws
// stops the ones after it and the exception reaches the raiser.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

template <class... Args>
class EventList {
 public:
  // Binds a call on a scene target: call(target, args...).
  template <class T, class Call>
  void AddListener(Ref<T> target, Call call) {
    Add({Ref<Object>(target), true, [target, call](Args... args) { call(*target.TryGet(), args...); }});
  }
  // Binds a call without a target.
  void AddListener(std::function<void(Args...)> call) { Add({Ref<Object>(), false, std::move(call)}); }
  void RemoveAllListeners() { listeners_.reset(); }
  std::size_t listenerCount() const { return listeners_ ? listeners_->size() : 0; }

  void Invoke(Args... args) const {
    if (!listeners_) return;
    const auto snapshot = listeners_;  // a call may bind further listeners
    for (const auto& listener : *snapshot) {
      if (listener.hasTarget && !listener.target) continue;
      listener.call(args...);
    }
  }

 private:
  struct Listener {
    Ref<Object> target;
    bool hasTarget;
    std::function<void(Args...)> call;
  };

  void Add(Listener listener) {
    auto list = listeners_ ? std::make_shared<std::vector<Listener>>(*listeners_)
                           : std::make_shared<std::vector<Listener>>();
    list->push_back(std::move(listener));
    listeners_ = std::move(list);
  }

  std::shared_ptr<const std::vector<Listener>> listeners_;
};

}  // namespace engine
