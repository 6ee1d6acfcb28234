/*
 * Finds a control by exact name in a linear scan, throwing on a miss so that callers get a valid
 * reference.
 */
#include "engine/input/InputDevice.h"

namespace engine {

InputControl& InputDevice::FindControl(std::string_view controlName) const {
  for (const auto& control : controls_) {
    if (control->name() == controlName) return *control;
  }
  throw ArgumentException("Cannot find control '" + std::string(controlName) + "' as child of '" + name_ + "'");
}

}  // namespace engine
