/*
 * Fills one touch report from a Java object: type and operation arrive as code objects and go
 * through StatusCode, while the coordinates and the movement are plain ints, taken as they come
 * with no range check.
 */
#include "glasses/GlassTouchGestureStatus.h"

#include "glasses/StatusCode.h"

namespace com::kelvodar::devices::android::zorvalibrary {

GlassTouchGestureStatus GlassTouchGestureStatus::Convert(const engine::JavaReference& javaObject) {
  GlassTouchGestureStatus status;
  status.type_ = StatusCode::Read<TouchType>(javaObject, "getTouchType");
  status.operation_ = StatusCode::Read<TouchOperation>(javaObject, "getTouchOperation");
  status.xCoordinate_ = javaObject.Call<std::int32_t>("getXCoordinate");
  status.yCoordinate_ = javaObject.Call<std::int32_t>("getYCoordinate");
  status.movement_ = javaObject.Call<std::int32_t>("getMovement");
  return status;
}

}  // namespace com::kelvodar::devices::android::zorvalibrary
