#pragma once
// Turns a confirmed file request into a model on show: shows the loading dialogs, loads the file,
// and puts the model in place of the previous one under the model root, in front of the camera,
// scaled so that its largest side is TARGET_SIZE, with a fitted box collider, a bounds control and
// a manipulator that several hands may hold. It also resets the model's pose, cancels the load,
// and plays, stops or steps through the model's animation clips.

#include <cstdint>
#include <filesystem>

#include "app/CustomController/FileTypes.h"
#include "app/Loader/ModelLoader.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/events/Delegate.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/tasks/Task.h"

namespace app {

class CustomController;

class ModelManager : public engine::Behaviour {
 public:
  static constexpr float TARGET_SIZE = 0.7f;

  // Set in the scene.
  engine::Ref<engine::Camera> _mainCamera;
  engine::Ref<CustomController> _customController;
  engine::Ref<engine::GameObject> _modelRoot;
  engine::Ref<engine::Prefab> _boundingBoxVisual;

  // The loader's progress listeners: reading gives them, writing replaces them.
  engine::Delegate<void(float)> ProgressUpdateEvent() const { return _modelLoader.ProgressUpdateEvent; }
  void SetProgressUpdateEvent(engine::Delegate<void(float)> value) { _modelLoader.ProgressUpdateEvent = std::move(value); }

  // Turns the model upright to the camera's heading, restores its fitted scale and puts the centre
  // of its bounds 1.5 in front of the camera.
  void OnResetPosition();
  void ModelLoadCancel();
  // Plays or stops the model's current clip.
  void OnAnimationPlaySettings(bool isPlay);
  // Plays the model's next clip once, and stops the animation when the clip's length has passed.
  void OnNextAnimation();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnFileItemClicked(FileTypes type, std::filesystem::path fileInfo);
  void OnModelFileLoadCompleted(engine::Ref<engine::GameObject> obj);
  void InitializeScaleAndCollider(engine::GameObject& obj);
  engine::Bounds GetTotalBounds(engine::GameObject& obj) const;
  void UpdateColliderValues(engine::GameObject& obj, engine::BoxCollider& box) const;
  engine::Task<void> PlayNextClipAsync();

  engine::Ref<engine::GameObject> _currentLoadObj;
  bool _isAnimationPlay = true;
  std::int32_t _animationCount = 0;
  ModelLoader _modelLoader;
  engine::Vector3 _initialTargetScale{1, 1, 1};
};

}  // namespace app
