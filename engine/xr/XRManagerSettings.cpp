/*
 * Activates the first loader in list order that initialises; the active pointer borrows from the
 * list, which keeps ownership.
 */
#include "engine/xr/XRManagerSettings.h"

namespace engine {

void XRManagerSettings::InitializeLoaderSync() {
  if (activeLoader_ != nullptr) return;
  for (const auto& loader : loaders) {
    if (loader->Initialize()) {
      activeLoader_ = loader.get();
      return;
    }
  }
}

void XRManagerSettings::DeinitializeLoader() {
  if (activeLoader_ == nullptr) return;
  activeLoader_->Deinitialize();
  activeLoader_ = nullptr;
}

}  // namespace engine
