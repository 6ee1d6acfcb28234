#include "scenes/ViewerScene.h"

namespace scenes {

void BuildViewerScene(engine::Scene&) {}

}  // namespace scenes
