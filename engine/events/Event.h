#pragma once
// A declared event: a Delegate behind an atomic pointer. Adding and removing swap in a new list
// by compare-and-exchange, so they are safe from any thread without a lock; raising reads one
// snapshot and calls it.

#include <atomic>
#include <memory>

#include "engine/events/Delegate.h"

namespace engine {

template <class... Args>
class Event<void(Args...)> {
 public:
  using Delegate = engine::Delegate<void(Args...)>;
  using Handler = typename Delegate::Handler;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  void Add(Handler handler) {
    Exchange([&](const Delegate& current) { return current + handler; });
  }
  void Remove(const Handler& handler) {
    Exchange([&](const Delegate& current) { return current - handler; });
  }
  Event& operator+=(Handler handler) {
    Add(std::move(handler));
    return *this;
  }
  Event& operator-=(const Handler& handler) {
    Remove(handler);
    return *this;
  }

  // The handlers as they are now.
  Delegate Snapshot() const { return Delegate(handlers_.load()); }

  // Calls a snapshot of the handlers; nothing when there are none.
  void Invoke(Args... args) const { Snapshot().Invoke(std::forward<Args>(args)...); }

  bool HasHandlers() const { return handlers_.load() != nullptr; }

 private:
  using List = typename Delegate::List;

  template <class Change>
  void Exchange(Change change) {
    auto current = handlers_.load();
    for (;;) {
      auto next = change(Delegate(current)).handlers_;
      if (handlers_.compare_exchange_weak(current, next)) return;
    }
  }

  std::atomic<std::shared_ptr<const List>> handlers_;
};

}  // namespace engine
