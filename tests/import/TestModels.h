#pragma once
// Model files written for one test into a folder of its own, which goes with the object.

#include <assimp/scene.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/TempFolder.h"

namespace engine::testing {

class TestModels {
 public:
  struct Clip {
    std::string name;
    double length;  // seconds
  };

  const std::filesystem::path& folder() const { return folder_.path(); }

  // A glTF binary: a node "Box" at position below the root, holding a box of the given size around
  // the node's origin, and clips that each move the box from position to position + (0, 0, 2).
  std::filesystem::path Box(const std::string& fileName, const aiVector3D& size, const std::vector<Clip>& clips = {},
                            const aiVector3D& position = {0, 0, 0});
  // A glTF binary of a unit box at the root that two bones move: nodes "Upper" at (0, 0, 1) and,
  // below it, "Lower" one further on; a vertex above the box's middle follows Upper alone, one
  // below it Upper and Lower by half each. The bones' inverse bind matrices undo their rest
  // positions (in the file's right-handed space).
  std::filesystem::path SkinnedBox(const std::string& fileName);
  // An OBJ of one unit box, its MTL ("<stem>.mtl") naming the diffuse texture textureName, and
  // that texture as a 2 x 2 PNG.
  std::filesystem::path TexturedObj(const std::string& stem, const std::string& textureName);
  // Writes a scene with Assimp's exporter of the given format.
  std::filesystem::path Export(const aiScene& scene, const char* format, const std::string& fileName);
  // A file of the given bytes.
  std::filesystem::path Write(const std::string& fileName, std::string_view bytes);
  // A 2 x 2 PNG, as a file's bytes.
  static std::string Png();

 private:
  TempFolder folder_{"mv-models"};
};

}  // namespace engine::testing
