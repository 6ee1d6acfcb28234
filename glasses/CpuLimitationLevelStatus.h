#pragma once
// How far the glasses limit their CPU.
// The values are the service library's own codes, taken unchecked.

#include <cstdint>

namespace com::kelvodar::devices::android::zorvalibrary {

enum class CpuLimitationLevelStatus : std::int32_t {
  CPU_LIMITATION_LEVEL_UNDEFINED = -1,
  CPU_LIMITATION_LEVEL_DEFAULT = 0,
  CPU_LIMITATION_LEVEL_1 = 1,
  CPU_LIMITATION_LEVEL_2 = 2,
  CPU_LIMITATION_LEVEL_3 = 3,
  CPU_LIMITATION_LEVEL_4 = 4,
  CPU_LIMITATION_LEVEL_5 = 5,
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
