#pragma once
// The jars that give the bridge its Java side on the desktop, as the build made them: the proxy
// handler, the engine player's activity holder and the simulator of the service library. On the
// phone the app's own classes take their place and the VM is adopted, not created.

#include <string>
#include <vector>

namespace com::kelvodar::devices::android::zorvalibrary {

class DesktopClassPath {
 public:
  static std::vector<std::string> Jars();
  // The classes a VM started on the desktop warms before the facade first reaches them.
  static std::vector<std::string> WarmClasses();
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
