#pragma once
// Lets the phone screen's controls recolour, turn, show, hide and place the sample cube.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace companion {

class CubeManipulation : public engine::Behaviour {
 public:
  // Scene values.
  engine::Ref<engine::GameObject> cube;
  engine::Ref<engine::MeshRenderer> meshRenderer;

  // Gives the cube's own material the image's colour.
  void SetColor(const engine::Image& image);
  // Turns the cube about its vertical axis by minus the slider's value, in degrees.
  void UpdateRotation(const engine::Slider& sliderRot);
  void UpdateVisibility(const engine::Toggle& toggle);
  // Puts the cube 1.25 in front of the active XR origin's camera; nothing without one.
  void PlaceCube();

 private:
  // The cube renderer's own copy of its material, made on the first recolouring so that other
  // objects sharing the material keep their colour.
  engine::Material& OwnMaterial();

  std::shared_ptr<engine::Material> ownMaterial_;
};

}  // namespace companion
