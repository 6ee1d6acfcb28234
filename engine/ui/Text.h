#pragma once
// A line or block of text, UTF-8.

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Text final : public Graphic {
 public:
  std::string text;
};

}  // namespace engine
