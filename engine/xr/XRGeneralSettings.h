#pragma once
// The XR runtime's general settings of a player loop: its loader manager, which starts out with
// the loader of the glasses' runtime, not yet initialised.

#include "engine/xr/XRManagerSettings.h"

namespace engine {

class PlayerLoop;

class XRGeneralSettings {
 public:
  explicit XRGeneralSettings(PlayerLoop& loop);
  XRGeneralSettings(const XRGeneralSettings&) = delete;
  XRGeneralSettings& operator=(const XRGeneralSettings&) = delete;

  // The settings of the current player loop.
  static XRGeneralSettings& Instance();

  XRManagerSettings& Manager() { return manager_; }

 private:
  XRManagerSettings manager_;
};

}  // namespace engine
