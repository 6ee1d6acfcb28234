#pragma once
// The kind of a touch-sensor gesture.
// The values are the service library's own codes, taken unchecked.

#include <cstdint>

namespace com::kelvodar::devices::android::zorvalibrary {

enum class TouchType : std::int32_t {
  Tap = 0,
  Swipe = 1,
  Motion = 2,
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
