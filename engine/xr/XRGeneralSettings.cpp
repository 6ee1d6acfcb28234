/*
 * Creates the settings with one uninitialised loader and reaches them as a service of the current
 * player loop.
 */
#include "engine/xr/XRGeneralSettings.h"

#include <memory>

#include "engine/core/PlayerLoop.h"

namespace engine {

XRGeneralSettings::XRGeneralSettings(PlayerLoop&) {
  manager_.loaders.push_back(std::make_unique<XRLoader>("Glasses display"));
}

XRGeneralSettings& XRGeneralSettings::Instance() { return PlayerLoop::Current().Service<XRGeneralSettings>(); }

}  // namespace engine
