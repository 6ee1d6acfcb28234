#pragma once
// One report of the touch sensor on the glasses.

#include <cstdint>

#include "engine/java/JavaLocalObject.h"
#include "glasses/TouchOperation.h"
#include "glasses/TouchType.h"

namespace com::kelvodar::devices::android::zorvalibrary {

class GlassTouchGestureStatus {
 public:
  GlassTouchGestureStatus() = default;

  // Reads the fields in order; a null object, or a null code object, throws
  // engine::NullReferenceException and the half-filled record is dropped.
  static GlassTouchGestureStatus Convert(const engine::JavaReference& javaObject);

  TouchType Type() const { return type_; }
  TouchOperation Operation() const { return operation_; }
  std::int32_t XCoordinate() const { return xCoordinate_; }
  std::int32_t YCoordinate() const { return yCoordinate_; }
  std::int32_t Movement() const { return movement_; }

 private:
  TouchType type_{};
  TouchOperation operation_{};
  std::int32_t xCoordinate_ = 0;
  std::int32_t yCoordinate_ = 0;
  std::int32_t movement_ = 0;
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
