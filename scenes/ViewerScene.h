#pragma once
// The model viewer's scene, written as code: its objects, references and settings.

#include "engine/core/Scene.h"

namespace scenes {

void BuildViewerScene(engine::Scene& scene);

}  // namespace scenes
