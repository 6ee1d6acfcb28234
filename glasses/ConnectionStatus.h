#pragma once
// A Bluetooth or Wi-Fi link of the glasses.
// The values are the service library's own codes, taken unchecked.

#include <cstdint>

namespace com::kelvodar::devices::android::zorvalibrary {

enum class ConnectionStatus : std::int32_t {
  Connected = 0,
  Disconnected = 1,
  Unknown = 2,
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
