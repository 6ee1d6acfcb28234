/*
 * Carries a drawable's local box into the world, computed afresh on each call.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"
#include "engine/render/TransformBounds.h"

namespace engine {

Bounds Renderer::bounds() const { return TransformBounds(transform().localToWorldMatrix(), localBounds()); }

}  // namespace engine
