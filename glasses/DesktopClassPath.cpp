/*
 * Supplies the jar paths, fixed at compile time by macros, and the dotted names of the Java
 * classes to warm.
 */
#include "glasses/DesktopClassPath.h"

namespace com::kelvodar::devices::android::zorvalibrary {

std::vector<std::string> DesktopClassPath::Jars() {
  return {MV_ENGINE_JAVA_JAR, MV_GLASSES_PLAYER_JAR, MV_ZORVA_SIMULATOR_JAR};
}

std::vector<std::string> DesktopClassPath::WarmClasses() {
  return {"com.kelvodar.devices.android.zorvalibrary.ZorvaLibrary", "com.modelviewer.glasses.simulator.Simulator"};
}

}  // namespace com::kelvodar::devices::android::zorvalibrary
