#pragma once
// The connection state of the glasses service.
// The values are the service library's own codes, taken unchecked.

#include <cstdint>

namespace com::kelvodar::devices::android::zorvalibrary {

enum class ServiceState : std::int32_t {
  Connecting = 0,
  Connected = 1,
  Disconnecting = 2,
  Disconnected = 3,
  ConnectionError = 4,
  VersionInconsistent = 5,
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
