#pragma once
// Decodes the textures that a model's materials name, from the file itself or from the files next
// to it, each once. Runs in the importer process.

#include <assimp/scene.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class TextureReader {
 public:
  TextureReader(const aiScene& scene, std::filesystem::path folder) : scene_(scene), folder_(std::move(folder)) {}

  // The texture, or nullptr with a warning added when it cannot be found or decoded.
  std::shared_ptr<const Texture> Read(const std::string& reference, std::vector<std::string>& warnings);

 private:
  std::shared_ptr<const Texture> Decode(const std::string& reference, std::vector<std::string>& warnings) const;

  const aiScene& scene_;
  std::filesystem::path folder_;
  std::map<std::string, std::shared_ptr<const Texture>> read_;
};

}  // namespace engine
