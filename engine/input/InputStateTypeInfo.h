#pragma once
// What the input system needs of a state record: plain bytes, a format code and its controls.

#include <concepts>
#include <cstdint>
#include <span>
#include <type_traits>

#include "engine/input/InputControlItem.h"

namespace engine {

template <class T>
concept InputStateTypeInfo = std::is_trivially_copyable_v<T> && std::is_default_constructible_v<T> &&
    requires(const T& state) {
  { state.format() } -> std::same_as<std::uint32_t>;
  { T::Controls() } -> std::same_as<std::span<const InputControlItem>>;
};

}  // namespace engine
