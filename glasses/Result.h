#pragma once
// The answer of the glasses service library to a query, a version check or a switch: a state, the
// converted data, and a message that only a success without data can carry. A refusal is a state
// other than Success, never a failure. Built once, never changed, safe to hand to another thread.

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/NullReferenceException.h"
#include "engine/java/JavaLocalObject.h"
#include "glasses/ChargeStatus.h"
#include "glasses/CpuLimitationLevelStatus.h"
#include "glasses/DidaduModeStatus.h"
#include "glasses/GlassStatus.h"
#include "glasses/GlassWifiBandStatus.h"
#include "glasses/GlassWifiRssiStatus.h"
#include "glasses/InvalidOperationException.h"
#include "glasses/State.h"
#include "glasses/StatusCode.h"
#include "glasses/SwitchMicrophoneStatus.h"
#include "glasses/TypeName.h"

namespace com::kelvodar::devices::android::zorvalibrary {

template <class T>
class Result {
 public:
  // Texts and records may be absent; numbers, truth values and enumerations start at 0.
  using DataType = std::conditional_t<std::is_class_v<T>, std::optional<T>, T>;

  Result(zorvalibrary::State state, DataType data, std::optional<std::string> errorMessage)
      : state_(state), data_(std::move(data)), errorMessage_(std::move(errorMessage)) {}

  zorvalibrary::State State() const { return state_; }
  const DataType& Data() const { return data_; }
  const std::optional<std::string>& ErrorMessage() const { return errorMessage_; }

  // Reads a Java result object (null when there is none): getState, its getCode, getData and
  // getErrorMessage, all four before any test. A missing object the conversion needs answers
  // UnexpectedResponseData, a T it cannot fill answers Unknown, each after one info log line;
  // a failure of a Java call reaches the caller.
  static Result Convert(const engine::JavaReference& resultObj);
  // Reads the data object of a reply, which is also what a status change hands over.
  static DataType ConvertData(const engine::JavaReference& data);

 private:
  static Result Failed(zorvalibrary::State state) {
    engine::Debug::Log(engine::Debug::ExceptionText(std::current_exception()));
    return Result(state, DataType{}, std::nullopt);
  }

  zorvalibrary::State state_;
  DataType data_;
  std::optional<std::string> errorMessage_;
};

template <class T>
Result<T> Result<T>::Convert(const engine::JavaReference& resultObj) {
  try {
    const auto state = resultObj.Call<engine::JavaLocalObject>("getState");
    const auto code = StatusCode::Of<zorvalibrary::State>(state);
    const auto data = resultObj.Call<engine::JavaLocalObject>("getData");
    const auto message = resultObj.Call<engine::JavaLocalObject>("getErrorMessage");
    if (code != zorvalibrary::State::Success) return Result(code, DataType{}, std::nullopt);
    if (!data) {
      return Result(code, DataType{}, message ? message.Call<std::optional<std::string>>("toString") : std::nullopt);
    }
    return Result(code, ConvertData(data), std::nullopt);
  } catch (const engine::NullReferenceException&) {
    return Failed(zorvalibrary::State::UnexpectedResponseData);
  } catch (const InvalidOperationException&) {
    return Failed(zorvalibrary::State::Unknown);
  }
}

template <class T>
typename Result<T>::DataType Result<T>::ConvertData(const engine::JavaReference& data) {
  if constexpr (std::is_same_v<T, std::string>) {
    return data.Call<std::optional<std::string>>("toString");
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    return data.Call<std::int32_t>("intValue");
  } else if constexpr (std::is_same_v<T, bool>) {
    return data.Call<bool>("booleanValue");
  } else if constexpr (std::is_same_v<T, float>) {
    return data.Call<float>("floatValue");
  } else if constexpr (std::is_same_v<T, double>) {
    return data.Call<double>("doubleValue");
  } else if constexpr (std::is_same_v<T, GlassStatus>) {
    return GlassStatus::Convert(data);
  } else if constexpr (std::is_same_v<T, ChargeStatus> || std::is_same_v<T, DidaduModeStatus> ||
                       std::is_same_v<T, GlassWifiRssiStatus> || std::is_same_v<T, GlassWifiBandStatus>) {
    return StatusCode::Of<T>(data);
  } else if constexpr (std::is_same_v<T, SwitchMicrophoneStatus>) {
    return SwitchMicrophoneStatus::Convert(data);
  } else if constexpr (std::is_same_v<T, CpuLimitationLevelStatus>) {
    return static_cast<T>(data.Call<std::int32_t>("getLevel"));
  } else {
    throw InvalidOperationException("Unsupported type: " + TypeName::Of(typeid(T)));
  }
}

}  // namespace com::kelvodar::devices::android::zorvalibrary
