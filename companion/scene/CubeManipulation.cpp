/*
 * Applies values read from screen controls to the cube's transform, active flag and material.
 * Recolouring goes through OwnMaterial, which puts a private copy in the renderer's first material
 * slot.
 */
#include "companion/scene/CubeManipulation.h"

#include "engine/core/Transform.h"
#include "engine/xr/XROrigin.h"

namespace companion {

void CubeManipulation::SetColor(const engine::Image& image) {
  OwnMaterial().color = {image.color.r, image.color.g, image.color.b, image.color.a};
}

void CubeManipulation::UpdateRotation(const engine::Slider& sliderRot) {
  auto& cubeTransform = cube->transform();
  const engine::Vector3 angles = cubeTransform.localEulerAngles();
  // Only y is replaced, so a slider at 90 gives y = -90 and leaves x and z as read.
  cubeTransform.SetLocalEulerAngles({angles.x, -sliderRot.value(), angles.z});
}

void CubeManipulation::UpdateVisibility(const engine::Toggle& toggle) { cube->SetActive(toggle.isOn()); }

void CubeManipulation::PlaceCube() {
  const engine::Ref<engine::Camera> camera = engine::XROrigin::FindCamera(false);
  if (!camera) return;
  const auto& cameraTransform = camera->transform();
  cube->transform().SetPosition(cameraTransform.position() + 1.25f * cameraTransform.forward());
}

engine::Material& CubeManipulation::OwnMaterial() {
  auto& materials = meshRenderer->sharedMaterials;
  // An empty list gets a null entry first, so that front() is valid; the null then leads to a
  // default material.
  if (materials.empty()) materials.emplace_back();
  // If the slot has been given another material since the last call, that one is copied afresh.
  if (!ownMaterial_ || materials.front() != ownMaterial_) {
    ownMaterial_ = materials.front() ? std::make_shared<engine::Material>(*materials.front())
                                     : std::make_shared<engine::Material>();
    materials.front() = ownMaterial_;
  }
  return *ownMaterial_;
}

}  // namespace companion
