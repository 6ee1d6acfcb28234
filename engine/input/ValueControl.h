#pragma once
// A control that reads one plain value (a vector, a rotation, an integer) from the state record.

#include <cstdint>
#include <string_view>

#include "engine/input/InputControl.h"
#include "engine/math/Vector.h"

namespace engine {

// The layout name of a control by the type of its value.
template <class T>
struct ValueLayout;
template <>
struct ValueLayout<Vector2> {
  static constexpr std::string_view name = "Vector2";
};
template <>
struct ValueLayout<Vector3> {
  static constexpr std::string_view name = "Vector3";
};
template <>
struct ValueLayout<Quaternion> {
  static constexpr std::string_view name = "Quaternion";
};
template <>
struct ValueLayout<std::int32_t> {
  static constexpr std::string_view name = "Integer";
};

template <class T>
class ValueControl final : public InputControl {
 public:
  static constexpr std::string_view layoutName = ValueLayout<T>::name;
  static constexpr std::uint32_t stateSize = sizeof(T);

  ValueControl(InputDevice& device, const InputControlItem& item) : InputControl(device, item) {}

  T ReadValue() const { return ReadFrom<T>(currentState()); }
};

using Vector2Control = ValueControl<Vector2>;
using Vector3Control = ValueControl<Vector3>;
using QuaternionControl = ValueControl<Quaternion>;
using IntegerControl = ValueControl<std::int32_t>;

}  // namespace engine
