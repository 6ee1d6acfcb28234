/*
 * Fits a built visuals object to the box around the renderers below its object, measured in that
 * object's own space. Building the visuals, scaling and each late update end in FitVisuals, which
 * takes its box from LocalBounds. BeginHandleScale has to run before ScaleFromHandle, which works
 * from the values stored there and not from the current pose.
 */
#include "engine/interaction/BoundsControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/TransformBounds.h"

namespace engine {

void BoundsControl::SetBoundsVisualsPrefab(const Prefab* visuals) {
  if (GameObject* built = visuals_.TryGet()) Object::DestroyImmediate(built);
  visuals_.Reset();
  if (visuals == nullptr) return;
  visuals_ = Instantiate(*visuals, &transform());
  FitVisuals();
}

Bounds BoundsControl::LocalBounds() const {
  const Matrix4x4 toLocal = transform().worldToLocalMatrix();
  const Transform* visualsRoot = visuals_ ? &visuals_->transform() : nullptr;
  bool any = false;
  Bounds box;
  for (Renderer* renderer : gameObject().GetComponentsInChildren<Renderer>()) {
    const Transform& node = renderer->transform();
    // The visuals hang below the object too; counting them would make the box grow from its own
    // handles.
    if (visualsRoot != nullptr && node.IsChildOf(*visualsRoot)) continue;
    const Bounds local = TransformBounds(toLocal * node.localToWorldMatrix(), renderer->localBounds());
    if (any) {
      box.Encapsulate(local);
    } else {
      // The first box replaces the default one, which would otherwise pull the origin in.
      box = local;
      any = true;
    }
  }
  return box;
}

void BoundsControl::BeginHandleScale() {
  scaleStartScale_ = transform().localScale();
  scaleStartPosition_ = transform().position();
  scaleCenter_ = transform().TransformPoint(LocalBounds().center);
}

void BoundsControl::ScaleFromHandle(float factor) {
  const float held = factor > minimumScaleFactor ? factor : minimumScaleFactor;  // NaN held too
  transform().SetLocalScale(scaleStartScale_ * held);
  // Keeps the box's centre in place: with the centre at 2, a start position of 0 and held 0.5, the
  // position becomes 2 + (0 - 2) * 0.5 = 1.
  transform().SetPosition(scaleCenter_ + (scaleStartPosition_ - scaleCenter_) * held);
  FitVisuals();
}

void BoundsControl::LateUpdate() { FitVisuals(); }

void BoundsControl::FitVisuals() {
  GameObject* built = visuals_.TryGet();
  if (built == nullptr) return;
  const Bounds box = LocalBounds();
  built->transform().SetLocalPosition(box.center);
  built->transform().SetLocalRotation(Quaternion(1, 0, 0, 0));
  built->transform().SetLocalScale(box.size());
}

}  // namespace engine
