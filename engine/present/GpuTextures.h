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
  // UI images keep their bytes as the display's colours; material textures are sRGB, read back as
  // linear colour, and have mipmaps, as a model seen small or at a slant samples them.
  enum class Usage { Ui, Material };

  explicit GpuTextures(Usage usage = Usage::Ui) : usage_(usage) {}
  // Frees every texture; the GL context must be current.
  ~GpuTextures();
  GpuTextures(const GpuTextures&) = delete;
  GpuTextures& operator=(const GpuTextures&) = delete;

  // The GL name of the texture's copy, uploaded now when it has none; 0 for a texture without pixels.
  std::uint32_t Get(const std::shared_ptr<const Texture>& texture);
  // Frees the copies of textures nobody holds any more; call once a frame with the context current.
  void Sweep();
  std::size_t size() const { return entries_.size(); }
  // Whether the texture, once uploaded, has pixels that are not fully opaque.
  bool IsTranslucent(const Texture& texture) const;

 private:
  struct Entry {
    std::weak_ptr<const Texture> texture;
    std::uint32_t name = 0;
    bool translucent = false;
  };

  Usage usage_;
  std::unordered_map<const Texture*, Entry> entries_;
};

}  // namespace engine
