#pragma once
// Makes a layout group's container as tall as its children need, so that a scroll view's content
// grows with its rows. The container keeps its top edge where it is when its pivot is at the top.

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace engine {

class ContentSizeFitter final : public Behaviour {
 public:
  enum class FitMode : std::int32_t { Unconstrained = 0, PreferredSize = 1 };

  FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace engine
