#pragma once
// The process's one Java VM with the simulated glasses service library, its journal off, so that a
// benchmark measures the bridge and not the simulator's bookkeeping.

#include "engine/java/JavaClass.h"

namespace bench {

// The simulator's script class; the VM starts on the first call.
engine::JavaClass& SimulatedLibrary();

}  // namespace bench
