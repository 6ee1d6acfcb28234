#pragma once
// A multicast callback: an immutable, ordered list of handlers. Adding or removing builds a new
// list, so a list being raised is never changed under it. Removing a handler removes its last
// occurrence; a handler that throws stops the ones after it and the exception reaches the raiser.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class Signature>
class Delegate;

template <class Signature>
class Event;

// What makes two handlers equal: the object and the method they call, or a handler's own id.
struct HandlerKey {
  const void* target = nullptr;
  const void* method = nullptr;
  bool operator==(const HandlerKey&) const = default;
};

namespace detail {
template <auto Method>
inline constexpr char methodTag = 0;
HandlerKey NextHandlerKey();
}  // namespace detail

template <class... Args>
class Delegate<void(Args...)> {
 public:
  class Handler {
   public:
    // A handler with an identity of its own: keep this Handler to remove it later.
    template <class F>
      requires std::is_invocable_v<F&, Args...> && (!std::is_same_v<std::decay_t<F>, Handler>)
    Handler(F&& function) : function_(std::forward<F>(function)), key_(detail::NextHandlerKey()) {}

    // A handler that calls a member function; two handlers of one object and one method are equal.
    template <auto Method, class T>
    static Handler Bind(T* target) {
      return Handler([target](Args... args) { (target->*Method)(std::forward<Args>(args)...); },
                     HandlerKey{target, &detail::methodTag<Method>});
    }

    void operator()(Args... args) const { function_(std::forward<Args>(args)...); }
    bool operator==(const Handler& other) const { return key_ == other.key_; }

   private:
    Handler(std::function<void(Args...)> function, HandlerKey key) : function_(std::move(function)), key_(key) {}

    std::function<void(Args...)> function_;
    HandlerKey key_;
  };

  Delegate() = default;

  Delegate operator+(Handler handler) const {
    auto list = handlers_ ? std::make_shared<List>(*handlers_) : std::make_shared<List>();
    list->push_back(std::move(handler));
    return Delegate(std::move(list));
  }

  Delegate operator-(const Handler& handler) const {
    if (!handlers_) return *this;
    for (auto it = handlers_->rbegin(); it != handlers_->rend(); ++it) {
      if (*it == handler) {
        auto list = std::make_shared<List>(*handlers_);
        list->erase(list->begin() + (handlers_->rend() - it - 1));
        return Delegate(list->empty() ? nullptr : std::move(list));
      }
    }
    return *this;
  }

  Delegate& operator+=(Handler handler) { return *this = *this + std::move(handler); }
  Delegate& operator-=(const Handler& handler) { return *this = *this - handler; }

  // Calls every handler in list order.
  void Invoke(Args... args) const {
    if (!handlers_) return;
    const auto keepAlive = handlers_;  // a handler may reassign the field that holds this delegate
    for (const auto& handler : *keepAlive) handler(args...);
  }
  void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

  bool empty() const { return !handlers_; }
  std::size_t size() const { return handlers_ ? handlers_->size() : 0; }
  explicit operator bool() const { return !empty(); }

 private:
  using List = std::vector<Handler>;
  friend class Event<void(Args...)>;

  explicit Delegate(std::shared_ptr<const List> handlers) : handlers_(std::move(handlers)) {}

  std::shared_ptr<const List> handlers_;
};

}  // namespace engine
