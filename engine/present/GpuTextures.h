#pragma once
// The GPU copies of the engine's textures, owned by the presenter and keyed by the texture they
// show: uploaded on first use and freed once the engine lets go of the texture. The glasses' view
// keeps its meshes the same way.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

class GpuTextures {
 public:
  GpuTextures() = default;
  // Frees every texture; the GL context must be current.
  ~GpuTextures();
  GpuTextures(const GpuTextures&) = delete;
  GpuTextures& operator=(const GpuTextures&) = delete;

  // The GL name of the texture's copy, uploaded now when it has none; 0 for a texture without pixels.
  std::uint32_t Get(const std::shared_ptr<const Texture>& texture);
  // Frees the copies of textures nobody holds any more; call once a frame with the context current.
  void Sweep();
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const Texture> texture;
    std::uint32_t name = 0;
  };

  std::unordered_map<const Texture*, Entry> entries_;
};

}  // namespace engine
