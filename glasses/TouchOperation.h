#pragma once
// What a touch-sensor gesture did.
// The values are the service library's own codes, taken unchecked.

#include <cstdint>

namespace com::kelvodar::devices::android::zorvalibrary {

enum class TouchOperation : std::int32_t {
  Single = 0,
  Double = 1,
  Triple = 2,
  LongPressInitial = 3,
  Previous = 4,
  Next = 5,
  Up = 6,
  Move = 7,
  Down = 8,
  LongPressRepeat = 9,
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
