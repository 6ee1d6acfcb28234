#include "scenes/ViewerScene.h"

#include "app/Manager/SampleFileManager.h"
#include "engine/core/GameObject.h"
#include "scenes/ControllerScreen.h"
#include "scenes/ModelStage.h"
#include "scenes/ViewerTouchInput.h"

namespace scenes {

void BuildViewerScene(engine::Scene&) {
  // Made before the sample manager, so that it has subscribed when the samples report ready at start.
  app::CustomController& controller = BuildControllerScreen();
  controller._sampleFileManager = engine::GameObject::Create("SampleFileManager").AddComponent<app::SampleFileManager>();
  BuildViewerTouchInput(controller, BuildModelStage(controller));
}

}  // namespace scenes
