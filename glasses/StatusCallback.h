#pragma once
// The shape of the status callbacks: a proxy that hands a status change to its change handler and
// each reply of one request to its asynchronous handler. Each class names its Java interface, its
// status type and its two Java methods; a method with an error prefix logs and swallows failures.

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/events/Delegate.h"
#include "engine/java/JavaProxy.h"
#include "glasses/CallbackGuard.h"
#include "glasses/Result.h"

namespace com::kelvodar::devices::android::zorvalibrary {

// One Java method of a status callback; with an error prefix, it is guarded.
struct StatusMethod {
  std::string_view name;
  std::optional<std::string_view> errorPrefix = std::nullopt;
};

template <class Self, class Status>
class StatusCallback : public engine::JavaProxy {
 public:
  using ChangeHandler = engine::Delegate<void(std::conditional_t<std::is_class_v<Status>, const Status&, Status>)>;
  using AsyncHandler = engine::Delegate<void(const Result<Status>&)>;

  // The change form, built when monitoring starts, with the event's handlers of that moment.
  explicit StatusCallback(ChangeHandler changeCallback)
      : JavaProxy(Self::JavaInterface, Methods()), _changeCallback(std::move(changeCallback)) {}
  // The asynchronous form, built for one request, with its reply wrapper.
  explicit StatusCallback(AsyncHandler asyncCallback)
      : JavaProxy(Self::JavaInterface, Methods()), _asyncCallback(std::move(asyncCallback)) {}

  // A change carries what a reply's data would: the same conversion.
  void OnChanged(engine::JavaLocalObject status) {
    Run(Self::Changed, [&] {
      const auto value = Result<Status>::ConvertData(status);
      if (_changeCallback) _changeCallback(Value(value));
    });
  }
  void OnReply(engine::JavaLocalObject result) {
    Run(Self::Reply, [&] {
      const auto value = Result<Status>::Convert(result);
      if (_asyncCallback) _asyncCallback(value);
    });
  }

 private:
  static std::span<const Method> Methods() {
    static constexpr Method methods[] = {
        Method::Of<&StatusCallback::OnChanged>(Self::Changed.name),
        Method::Of<&StatusCallback::OnReply>(Self::Reply.name),
    };
    return methods;
  }
  template <class F>
  static void Run(const StatusMethod& method, F&& body) {
    if (method.errorPrefix)
      CallbackGuard::Run(*method.errorPrefix, body);
    else
      body();
  }
  // ConvertData wraps a record in an optional, which a conversion always fills.
  static const Status& Value(const typename Result<Status>::DataType& data) {
    if constexpr (std::is_class_v<Status>)
      return *data;
    else
      return data;
  }

  AsyncHandler _asyncCallback;
  ChangeHandler _changeCallback;
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
