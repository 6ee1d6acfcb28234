#pragma once
// Writes an Assimp scene as a binary FBX file: the root's children as top-level models, one
// geometry and material per mesh node, and each clip as an animation stack with translation and
// scaling curves. Assimp's own binary FBX exporter writes files that no reader accepts.

#include <assimp/scene.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "assets/FbxNode.h"

namespace samples {

class FbxSceneExporter {
 public:
  // Throws when the scene holds what this writer does not write (rotations, several meshes a node).
  static void Export(const aiScene& scene, const std::filesystem::path& path);

 private:
  explicit FbxSceneExporter(const aiScene& scene) : scene_(scene) {}

  std::vector<FbxNode> Convert();
  FbxNode& AddObject(const char* kind, std::int64_t id, const std::string& name, const char* objectClass,
                     const char* subclass);
  void Connect(std::int64_t source, std::int64_t destination);
  void Connect(std::int64_t source, std::int64_t destination, const char* property);
  void AddModel(const aiNode& node, std::int64_t parent);
  std::int64_t AddGeometry(const aiMesh& mesh);
  std::int64_t MaterialId(unsigned index);
  void AddClip(const aiAnimation& clip);
  // One curve node of three curves (x, y, z) for a channel that has more than its rest key.
  void AddCurves(std::int64_t layerId, std::int64_t modelId, const char* name, const char* property,
                 const aiVectorKey* keys, unsigned count, double secondsPerTick);

  const aiScene& scene_;
  FbxNode objects_{"Objects", {}, {}, false};
  FbxNode connections_{"Connections", {}, {}, false};
  std::map<std::string, std::int32_t> counts_;  // objects of each kind, for the definitions
  std::map<std::string, std::int64_t> modelIds_;
  std::map<unsigned, std::int64_t> materialIds_;
  std::int64_t nextId_ = 1000000;
};

}  // namespace samples
