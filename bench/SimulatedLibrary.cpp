/*
 * The function-local static runs its setup once, on the first call: VM, script class, reset, then
 * journaling off; later calls return the same object without resetting it.
 */
#include "bench/SimulatedLibrary.h"

#include "engine/java/Jvm.h"
#include "glasses/DesktopClassPath.h"

namespace bench {

engine::JavaClass& SimulatedLibrary() {
  static engine::JavaClass& simulator = []() -> engine::JavaClass& {
    engine::Jvm::Create({com::kelvodar::devices::android::zorvalibrary::DesktopClassPath::Jars(), {}, {}});
    static engine::JavaClass instance("com.modelviewer.glasses.simulator.Simulator");
    instance.CallStatic("reset");
    instance.CallStatic("setJournaling", false);
    return instance;
  }();
  return simulator;
}

}  // namespace bench
