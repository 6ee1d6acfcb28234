#pragma once
// The answer state of a request to the glasses service library. The library's code is kept as it
// came, so a code outside the members is held as its number and counts as a refusal.

#include <cstdint>

namespace com::kelvodar::devices::android::zorvalibrary {

enum class State : std::int32_t {
  Success = 0,
  ServiceNotConnected = 1,
  ServiceError = 2,
  VersionInconsistent = 3,
  GlassNotPaired = 4,
  GlassNotConnected = 5,
  GlassNotConnectedOrTimeout = 6,
  UnexpectedResponseData = 7,
  NotFoundZorvaApp = 8,
  ZorvaAppNotInDidaduMode = 9,
  Unknown = 10,
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
