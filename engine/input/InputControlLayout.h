#pragma once
// A registered device layout: the device class to make, its state record's size and format code,
// and the controls the record declares.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/input/InputControlItem.h"

namespace engine {

class InputDevice;

struct InputControlLayout {
  std::string name;
  std::type_index deviceType;
  std::function<std::unique_ptr<InputDevice>()> createDevice;
  std::uint32_t stateFormat = 0;
  std::size_t stateSize = 0;
  std::vector<InputControlItem> controls;
};

}  // namespace engine
