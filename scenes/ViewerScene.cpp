#include "scenes/ViewerScene.h"

#include "app/Manager/SampleFileManager.h"
#include "engine/core/GameObject.h"

namespace scenes {

void BuildViewerScene(engine::Scene&) {
  engine::GameObject::Create("SampleFileManager").AddComponent<app::SampleFileManager>();
}

}  // namespace scenes
