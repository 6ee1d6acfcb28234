#include "scenes/BuildList.h"

#include "scenes/ViewerScene.h"

namespace scenes {

std::vector<engine::SceneDefinition> BuildList() { return {{"ModelViewer", BuildViewerScene}}; }

}  // namespace scenes
