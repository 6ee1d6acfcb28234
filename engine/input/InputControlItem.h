#pragma once
// One control that a state record declares: where it sits in the record and how it is shown.

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct InputControlItem {
  std::string_view name;
  std::string_view layout;  // "Button", "Vector2", "Vector3", "Quaternion" or "Integer"
  std::string_view displayName;
  std::uint32_t offset = 0;          // byte offset in the record
  std::optional<std::uint32_t> bit;  // a button packed into a 32-bit bit field
};

}  // namespace engine
