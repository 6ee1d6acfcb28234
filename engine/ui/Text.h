#pragma once
// A line or block of text, UTF-8, wrapped at the width of its rectangle.

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Text final : public Graphic {
 public:
  std::string text;
  // The height of a line, in canvas units.
  float fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
};

}  // namespace engine
