#pragma once
// How a surface looks: a base colour, multiplied with the main texture where there is one.

#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

namespace engine {

class Material {
 public:
  std::string name;
  Vector4 color{1, 1, 1, 1};  // linear RGBA
  std::shared_ptr<const Texture> mainTexture;
  bool doubleSided = false;  // both faces drawn, rather than the front ones only
};

}  // namespace engine
