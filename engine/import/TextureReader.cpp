/*
 * Turns a material's texture reference into four-channel pixels. Read answers from its cache or
 * calls Decode, which tries the textures embedded in the scene first and then files around the
 * model's folder. Images in a file format go through stb_image, while raw embedded texels are
 * copied directly. Failures come back as nullptr with a warning, so that the material can do
 * without the texture.
 */
#include "engine/import/TextureReader.h"

#include <stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

// glTF stores URIs; the importer hands them on as written, "%20" and all.
std::string PercentDecoded(const std::string& text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only a percent sign with two hex digits after it is decoded: "my%20map.png" becomes "my
    // map.png", while "100%.png" stays as it is.
    if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      decoded += static_cast<char>(std::strtol(text.substr(i + 1, 2).c_str(), nullptr, 16));
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

// The error_code overload answers false for a path that cannot be examined, where the other one
// would throw and end the load.
bool IsFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

// Takes over pixels from stb_image and frees them after copying. Both callers ask for 4 channels,
// hence 4 bytes a pixel whatever the image holds.
std::shared_ptr<Texture> FromPixels(std::string name, unsigned char* pixels, int width, int height) {
  if (pixels == nullptr) return nullptr;
  auto texture = std::make_shared<Texture>();
  texture->name = std::move(name);
  texture->width = width;
  texture->height = height;
  texture->pixels.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
  stbi_image_free(pixels);
  return texture;
}

std::shared_ptr<Texture> FromEmbedded(const aiTexture& embedded) {
  int width = 0, height = 0, channels = 0;
  if (embedded.mHeight == 0) {  // a compressed image file of mWidth bytes
    unsigned char* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(embedded.pcData),
                                                  static_cast<int>(embedded.mWidth), &width, &height, &channels, 4);
    return FromPixels(embedded.mFilename.C_Str(), pixels, width, height);
  }
  auto texture = std::make_shared<Texture>();
  texture->name = embedded.mFilename.C_Str();
  texture->width = static_cast<int>(embedded.mWidth);
  texture->height = static_cast<int>(embedded.mHeight);
  texture->pixels.reserve(static_cast<std::size_t>(embedded.mWidth) * embedded.mHeight * 4);
  // Assimp stores a texel as b, g, r, a in memory, so the channels are picked by name to come out
  // as RGBA; copying the block would swap red and blue.
  for (std::size_t i = 0; i < static_cast<std::size_t>(embedded.mWidth) * embedded.mHeight; ++i) {
    const aiTexel& texel = embedded.pcData[i];
    texture->pixels.insert(texture->pixels.end(), {texel.r, texel.g, texel.b, texel.a});
  }
  return texture;
}

}  // namespace

std::shared_ptr<const Texture> TextureReader::Read(const std::string& reference, std::vector<std::string>& warnings) {
  const auto known = read_.find(reference);
  if (known != read_.end()) return known->second;
  auto texture = Decode(reference, warnings);
  // A nullptr is kept too, so a reference that failed is neither tried nor warned about again.
  read_.emplace(reference, texture);
  return texture;
}

std::shared_ptr<const Texture> TextureReader::Decode(const std::string& reference,
                                                     std::vector<std::string>& warnings) const {
  if (const aiTexture* embedded = scene_.GetEmbeddedTexture(reference.c_str())) {
    auto texture = FromEmbedded(*embedded);
    if (!texture)
      warnings.push_back("Could not decode the embedded texture \"" + reference + "\": " + stbi_failure_reason());
    return texture;
  }
  // Windows separators would otherwise be part of the file name here. "C:\art\skin.png" becomes
  // "C:/art/skin.png", whose last part, "skin.png", is then looked for beside the model.
  std::string written = reference;
  std::replace(written.begin(), written.end(), '\\', '/');
  const std::filesystem::path asWritten = folder_ / written;
  // Beside the model as written, percent-decoded, or by its file name alone (exporters often
  // keep the folder of the machine the model was made on).
  for (const auto& candidate : {asWritten, folder_ / PercentDecoded(written), folder_ / asWritten.filename(),
                                folder_ / std::filesystem::path(PercentDecoded(written)).filename()}) {
    // The first candidate that exists decides: if it cannot be decoded, the later ones are not
    // tried.
    if (!IsFile(candidate)) continue;
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(candidate.c_str(), &width, &height, &channels, 4);
    auto texture = FromPixels(candidate.filename().string(), pixels, width, height);
    if (!texture)
      warnings.push_back("Could not decode the texture \"" + candidate.string() + "\": " + stbi_failure_reason());
    return texture;
  }
  warnings.push_back("Missing texture \"" + asWritten.lexically_normal().string() +
                     "\": the material is drawn without it.");
  return nullptr;
}

}  // namespace engine
