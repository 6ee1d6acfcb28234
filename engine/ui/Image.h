#pragma once
// A plain coloured rectangle: a background, a panel, a button's face.

#include "engine/ui/Graphic.h"

namespace engine {

class Image final : public Graphic {};

}  // namespace engine
