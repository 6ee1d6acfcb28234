/*
 * Keeps one GL texture for each engine texture, found by address, with filtering, wrapping and
 * colour format chosen by the usage. Get checks the texture, uploads it on first use and notes
 * whether it has translucent pixels. IsTranslucent only looks up that note, so it answers false
 * until Get has taken the texture. Sweep deletes the GL textures whose source has gone.
 */
#include "engine/present/GpuTextures.h"

#include "engine/present/Gl.h"

namespace engine {
namespace {

GLuint Upload(const Texture& texture, GpuTextures::Usage usage) {
  const bool material = usage == GpuTextures::Usage::Material;
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, material ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Models tile their textures; UI images stop at their edges.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, material ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, material ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Rows from the top, as UV (0, 0) is the upper-left corner where the painter draws.
  glTexImage2D(GL_TEXTURE_2D, 0, material ? GL_SRGB8_ALPHA8 : GL_RGBA8, texture.width, texture.height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, texture.pixels.data());
  // The mipmap filter set above needs the smaller levels; without them GL treats the texture as
  // incomplete.
  if (material) glGenerateMipmap(GL_TEXTURE_2D);
  return name;
}

bool HasTranslucentPixels(const Texture& texture) {
  // Alpha is the last of four bytes, so the scan visits 3, 7, 11 and so on, and stops at the first
  // value below 255.
  for (std::size_t at = 3; at < texture.pixels.size(); at += 4) {
    if (texture.pixels[at] != 255) return true;
  }
  return false;
}

}  // namespace

GpuTextures::~GpuTextures() {
  for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.name);
}

std::uint32_t GpuTextures::Get(const std::shared_ptr<const Texture>& texture) {
  // A 2 by 2 texture needs 16 bytes, and with fewer GL would read past the end of the pixels. The
  // result 0 is no texture's name in GL.
  if (!texture || texture->width <= 0 || texture->height <= 0 ||
      texture->pixels.size() < static_cast<std::size_t>(texture->width) * texture->height * 4) {
    return 0;
  }
  Entry& entry = entries_[texture.get()];
  // A texture freed and another made at the same address is a different texture.
  if (entry.name != 0 && entry.texture.lock() == texture) return entry.name;
  if (entry.name != 0) glDeleteTextures(1, &entry.name);
  entry = {texture, Upload(*texture, usage_), HasTranslucentPixels(*texture)};
  return entry.name;
}

bool GpuTextures::IsTranslucent(const Texture& texture) const {
  const auto found = entries_.find(&texture);
  return found != entries_.end() && found->second.translucent;
}

void GpuTextures::Sweep() {
  std::erase_if(entries_, [](auto& item) {
    if (!item.second.texture.expired()) return false;
    // Deleted inside the test, because the entry holding the name is erased as soon as this
    // returns true.
    glDeleteTextures(1, &item.second.name);
    return true;
  });
}

}  // namespace engine
