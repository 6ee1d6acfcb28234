#pragma once
// The subscribe and unsubscribe of an event, and nothing more: what an interface hands out, so
// that only the event's owner can raise it.

#include <utility>

#include "engine/events/Event.h"

namespace com::kelvodar::devices::android::zorvalibrary {

template <class Signature>
class EventAccessor;

template <class... Args>
class EventAccessor<void(Args...)> {
 public:
  using Handler = typename engine::Event<void(Args...)>::Handler;

  explicit EventAccessor(engine::Event<void(Args...)>& event) : event_(event) {}

  EventAccessor& operator+=(Handler handler) {
    event_ += std::move(handler);
    return *this;
  }
  EventAccessor& operator-=(const Handler& handler) {
    event_ -= handler;
    return *this;
  }

 private:
  engine::Event<void(Args...)>& event_;
};

template <class Signature>
EventAccessor(engine::Event<Signature>&) -> EventAccessor<Signature>;

}  // namespace com::kelvodar::devices::android::zorvalibrary
