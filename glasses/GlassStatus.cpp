/*
 * Builds a link-state record from a Java glass-status object: two getters return code objects that
 * StatusCode turns into enums, and a third returns a plain boolean.
 */
#include "glasses/GlassStatus.h"

#include "glasses/StatusCode.h"

namespace com::kelvodar::devices::android::zorvalibrary {

GlassStatus GlassStatus::Convert(const engine::JavaReference& javaObject) {
  GlassStatus status;
  status.bluetoothStatus_ = StatusCode::Read<ConnectionStatus>(javaObject, "getBluetoothState");
  status.wifiStatus_ = StatusCode::Read<ConnectionStatus>(javaObject, "getWifiState");
  status.didaduAvailable_ = javaObject.Call<bool>("isDidaduAvailable");
  return status;
}

}  // namespace com::kelvodar::devices::android::zorvalibrary
