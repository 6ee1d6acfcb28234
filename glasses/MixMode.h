#pragma once
// Whether the microphones are mixed.
// The values are the service library's own codes, taken unchecked.

#include <cstdint>

namespace com::kelvodar::devices::android::zorvalibrary {

enum class MixMode : std::int32_t {
  Off = 0,
  On = 1,
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
