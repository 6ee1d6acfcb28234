/*
 * Pairs each scene's name with the function that builds it, the viewer first.
 */
#include "scenes/BuildList.h"

#include "scenes/DualViewScene.h"
#include "scenes/ViewerScene.h"

namespace scenes {

std::vector<engine::SceneDefinition> BuildList() {
  return {{"ModelViewer", BuildViewerScene}, {dualViewSceneName, BuildDualViewScene}};
}

}  // namespace scenes
