/*
 * Fills a record from a Java object, at two Java calls per field.
 */
#include "glasses/SwitchMicrophoneStatus.h"

#include "glasses/StatusCode.h"

namespace com::kelvodar::devices::android::zorvalibrary {

SwitchMicrophoneStatus SwitchMicrophoneStatus::Convert(const engine::JavaReference& javaObject) {
  SwitchMicrophoneStatus status;
  status.wearingMicMode_ = StatusCode::Read<MicMode>(javaObject, "getWearingMicMode");
  status.frontMicMode_ = StatusCode::Read<MicMode>(javaObject, "getFrontMicMode");
  // Qualified because the class's own MixMode method hides the enumeration of that name here.
  status.mixMode_ = StatusCode::Read<zorvalibrary::MixMode>(javaObject, "getMixMode");
  return status;
}

}  // namespace com::kelvodar::devices::android::zorvalibrary
