#pragma once
// The Wi-Fi signal strength of the glasses.
// The values are the service library's own codes, taken unchecked.

#include <cstdint>

namespace com::kelvodar::devices::android::zorvalibrary {

enum class GlassWifiRssiStatus : std::int32_t {
  DISCONNECTED = 0,
  LEVEL1 = 1,
  LEVEL2 = 2,
  LEVEL3 = 3,
  LEVEL4 = 4,
  LEVEL5 = 5,
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
