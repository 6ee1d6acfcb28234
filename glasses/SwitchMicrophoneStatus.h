#pragma once
// The microphone setting of the glasses after a switch.

#include "engine/java/JavaLocalObject.h"
#include "glasses/MicMode.h"
#include "glasses/MixMode.h"

namespace com::kelvodar::devices::android::zorvalibrary {

class SwitchMicrophoneStatus {
 public:
  SwitchMicrophoneStatus() = default;

  // Reads the fields in order; a null object, or a null code object, throws
  // engine::NullReferenceException and no record comes out.
  static SwitchMicrophoneStatus Convert(const engine::JavaReference& javaObject);

  MicMode WearingMicMode() const { return wearingMicMode_; }
  MicMode FrontMicMode() const { return frontMicMode_; }
  zorvalibrary::MixMode MixMode() const { return mixMode_; }

 private:
  MicMode wearingMicMode_{};
  MicMode frontMicMode_{};
  zorvalibrary::MixMode mixMode_{};
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
