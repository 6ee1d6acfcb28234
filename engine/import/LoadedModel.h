#pragma once
// Marks the root object of a loaded model with the file it was loaded from, so that tools can
// tell which file a model on show came from.

#include <string>

#include "engine/core/Component.h"

namespace engine {

class LoadedModel final : public Component {
 public:
  std::string filename;  // as the load was asked for
};

}  // namespace engine
