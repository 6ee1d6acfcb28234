#pragma once
// The link state of the glasses, read from the service library's glass-status object.

#include "engine/java/JavaLocalObject.h"
#include "glasses/ConnectionStatus.h"

namespace com::kelvodar::devices::android::zorvalibrary {

class GlassStatus {
 public:
  GlassStatus() = default;

  // Reads the fields in order; a null object, or a null code object, throws
  // engine::NullReferenceException and no record comes out.
  static GlassStatus Convert(const engine::JavaReference& javaObject);

  ConnectionStatus BluetoothStatus() const { return bluetoothStatus_; }
  ConnectionStatus WifiStatus() const { return wifiStatus_; }
  bool DidaduAvailable() const { return didaduAvailable_; }

 private:
  ConnectionStatus bluetoothStatus_{};
  ConnectionStatus wifiStatus_{};
  bool didaduAvailable_ = false;
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
