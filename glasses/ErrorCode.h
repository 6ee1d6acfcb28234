#pragma once
// Why microphone recording failed; no member is 0.
// The values are the service library's own codes, taken unchecked.

#include <cstdint>

namespace com::kelvodar::devices::android::zorvalibrary {

enum class ErrorCode : std::int32_t {
  ALREADY_STARTED = 1,
  INTERNAL_ERROR = 2,
  INVALID_ARGUMENT = 3,
  LOW_MEMORY = 4,
  MIC_NOT_FOUND = 5,
  PERMISSION_DENIED = 6,
  RECORDER_NOT_INITIALIZED = 7,
  RECORDING_INTERRUPTED = 8,
  RECORDING_NOT_STARTED = 9,
  UNKNOWN = 10,
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
