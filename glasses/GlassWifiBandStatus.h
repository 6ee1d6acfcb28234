#pragma once
// The Wi-Fi band the glasses use.
// The values are the service library's own codes, taken unchecked.

#include <cstdint>

namespace com::kelvodar::devices::android::zorvalibrary {

enum class GlassWifiBandStatus : std::int32_t {
  DISCONNECTED = 0,
  GHZ_2_4 = 1,
  GHZ_5 = 2,
  GHZ_6 = 3,
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
