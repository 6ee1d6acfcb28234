#pragma once
// The XR runtime's loader manager: the loaders to try, in order, and the one that is active.

#include <memory>
#include <vector>

#include "engine/xr/XRLoader.h"

namespace engine {

class XRManagerSettings {
 public:
  XRManagerSettings() = default;
  XRManagerSettings(const XRManagerSettings&) = delete;
  XRManagerSettings& operator=(const XRManagerSettings&) = delete;

  // The active loader, or nullptr when none is.
  XRLoader* activeLoader() const { return activeLoader_; }
  bool isInitializationComplete() const { return activeLoader_ != nullptr; }

  // Makes the first loader that initialises the active one; nothing when one is active already.
  void InitializeLoaderSync();
  // Shuts the active loader down; afterwards none is active.
  void DeinitializeLoader();

  std::vector<std::unique_ptr<XRLoader>> loaders;

 private:
  XRLoader* activeLoader_ = nullptr;
};

}  // namespace engine
