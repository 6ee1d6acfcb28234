/*
 * Connects the controller's file clicks to the loader, and the loader's completion to the model on
 * show. The completion swaps the models, then scales the new one, fits its collider and adds the
 * controls, measuring only after the transforms a measurement depends on are set. Later calls for
 * pose and animation act on _currentLoadObj, and _initialTargetScale carries the fitted scale from
 * the load to OnResetPosition.
 */
#include "app/Manager/ModelManager.h"

#include "app/CustomController/CustomController.h"
#include "engine/animation/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/interaction/BoundsControl.h"
#include "engine/interaction/ObjectManipulator.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/tasks/FrameAwaiters.h"

namespace app {
namespace {

using RequestHandler = engine::Delegate<void(FileTypes, std::filesystem::path)>::Handler;

constexpr float distanceFromCamera = 1.5f;

}  // namespace

void ModelManager::Start() {
  _customController->FileItemClicked += RequestHandler::Bind<&ModelManager::OnFileItemClicked>(this);
}

void ModelManager::OnDestroy() {
  // At a scene's end the controller may have gone first, taking its callback list with it.
  if (CustomController* controller = _customController.TryGet()) {
    // Bind gives an equal handler for the same method and object, which is how the one added in
    // Start is found and removed.
    controller->FileItemClicked -= RequestHandler::Bind<&ModelManager::OnFileItemClicked>(this);
  }
}

void ModelManager::OnFileItemClicked(FileTypes, std::filesystem::path fileInfo) {
  _customController->ShowLoadingDialog();
  // Capturing this is sound because the loader is a member: its callbacks stop reaching it once it
  // is destroyed with the manager.
  _modelLoader.Load(fileInfo.string(), [this](engine::Ref<engine::GameObject> obj) { OnModelFileLoadCompleted(obj); });
}

void ModelManager::OnModelFileLoadCompleted(engine::Ref<engine::GameObject> obj) {
  // An absent object means the load failed. Returning before the Destroy below keeps the previous
  // model on show.
  if (!obj) return;
  if (_currentLoadObj) engine::Object::Destroy(*_currentLoadObj);
  obj->transform().SetParent(&_modelRoot->transform(), false);
  if (_mainCamera) obj->transform().SetPosition(_mainCamera->transform().forward() * distanceFromCamera);
  // Shown before it is measured: the bounds count only shown renderers.
  obj->SetActive(true);
  InitializeScaleAndCollider(*obj);
  obj->AddComponent<engine::BoundsControl>().SetBoundsVisualsPrefab(_boundingBoxVisual.TryGet());
  obj->AddComponent<engine::ObjectManipulator>().selectMode = engine::SelectMode::Multiple;
  _currentLoadObj = obj;
  // The next OnNextAnimation starts again at the new model's first clip.
  _animationCount = 0;
}

// Scales by the largest side, measured at local scale 1 so that a scale set on the root by the
// file does not distort the factor. A model of 2 x 3.5 x 1 gets 0.7 / 3.5 = 0.2 and ends as 0.4 x
// 0.7 x 0.2. The collider comes last because it is fitted to the final scale.
void ModelManager::InitializeScaleAndCollider(engine::GameObject& obj) {
  obj.transform().SetLocalScale({1, 1, 1});
  engine::Physics::SyncTransforms();
  const engine::Vector3 size = GetTotalBounds(obj).size();
  float largest = size.x;
  if (size.y > largest) largest = size.y;
  if (size.z > largest) largest = size.z;
  // A model without renderers measures zero. It skips the division and stays at scale 1.
  if (largest > 0) {
    const float scale = TARGET_SIZE / largest;
    _initialTargetScale = {scale, scale, scale};
    obj.transform().SetLocalScale(_initialTargetScale);
  }
  UpdateColliderValues(obj, obj.AddComponent<engine::BoxCollider>());
}

engine::Bounds ModelManager::GetTotalBounds(engine::GameObject& obj) const {
  const auto renderers = obj.GetComponentsInChildren<engine::Renderer>();
  if (renderers.empty()) return engine::Bounds(obj.transform().position(), {0, 0, 0});
  // Starts from a real renderer's box: starting from an empty box at the origin would pull the
  // origin into the union. Boxes spanning 2 to 3 and 4 to 5 on x give 2 to 5.
  engine::Bounds bounds = renderers.front()->bounds();
  for (const engine::Renderer* renderer : renderers) bounds.Encapsulate(renderer->bounds());
  return bounds;
}

// The bounds are in world space but the collider's values are local, so the size is divided by the
// full world scale, parents included, and the centre is transformed back. A side of 0.7 at scale
// 0.2 becomes 3.5.
void ModelManager::UpdateColliderValues(engine::GameObject& obj, engine::BoxCollider& box) const {
  engine::Physics::SyncTransforms();
  const engine::Bounds bounds = GetTotalBounds(obj);
  box.size = bounds.size() / obj.transform().lossyScale();
  box.center = obj.transform().InverseTransformPoint(bounds.center);
}

// Rotation and scale are set before measuring, since both change the bounds. The move comes after
// and adds the gap from the bounds' centre to the pivot: with the pivot at height 0 and the centre
// at 0.35, the pivot goes 0.35 below the target, which puts the centre on it.
void ModelManager::OnResetPosition() {
  if (!_currentLoadObj || !_mainCamera) return;
  engine::Transform& model = _currentLoadObj->transform();
  const engine::Transform& camera = _mainCamera->transform();
  model.SetRotation(engine::Euler(0, camera.eulerAngles().y, 0));
  model.SetLocalScale(_initialTargetScale);
  engine::Physics::SyncTransforms();
  const engine::Bounds bounds = GetTotalBounds(*_currentLoadObj);
  model.SetPosition(camera.position() + camera.forward() * distanceFromCamera + (model.position() - bounds.center));
  // Fitted again because the bounds follow the world axes and change when the model turns.
  if (auto* box = _currentLoadObj->GetComponent<engine::BoxCollider>()) UpdateColliderValues(*_currentLoadObj, *box);
}

void ModelManager::ModelLoadCancel() {
  _modelLoader.Cancel();
  engine::Debug::Log("ModelLoadCancel");
}

void ModelManager::OnAnimationPlaySettings(bool isPlay) {
  _isAnimationPlay = isPlay;
  if (!_currentLoadObj) return;
  auto* animation = _currentLoadObj->GetComponent<engine::Animation>();
  if (animation == nullptr) return;
  if (isPlay) {
    animation->Play();
  } else {
    animation->Stop();
  }
}

void ModelManager::OnNextAnimation() { PlayNextClipAsync().Forget(); }

engine::Task<void> ModelManager::PlayNextClipAsync() {
  if (!_currentLoadObj) co_return;
  // Held until the step ends: its stop goes to this component, whatever is on show by then.
  const engine::Ref<engine::Animation> animation = _currentLoadObj->GetComponent<engine::Animation>();
  if (!animation) co_return;
  const auto& clips = animation->clips();
  // Also keeps the remainder below from dividing by zero.
  if (clips.empty()) co_return;
  // The count keeps growing and the remainder wraps it: with 3 clips, a count of 4 plays index 1.
  animation->clip = clips[static_cast<std::size_t>(_animationCount) % clips.size()];
  ++_animationCount;
  animation->Play();
  co_await engine::Delay(animation->clip->length);
  animation->Stop();
}

}  // namespace app
