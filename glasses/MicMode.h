#pragma once
// The setting of one microphone of the glasses.
// The values are the service library's own codes, taken unchecked.

#include <cstdint>

namespace com::kelvodar::devices::android::zorvalibrary {

enum class MicMode : std::int32_t {
  Off = 0,
  Wearer = 1,
  Ambient = 2,
  Front = 3,
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
