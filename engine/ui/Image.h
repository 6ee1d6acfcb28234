#pragma once
// A coloured rectangle: a background, a panel, a button's face; with a texture, the texture
// stretched over the rectangle and tinted by the colour.

#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image final : public Graphic {
 public:
  std::shared_ptr<const Texture> texture;
};

}  // namespace engine
