#pragma once
// The GPU copies of the engine's meshes, owned by the presenter and keyed by the mesh they show:
// one vertex array with its vertex and index buffers (32-bit indices, each sub-mesh a range),
// uploaded on first use, again when the mesh says it changed, and freed once the engine lets go
// of the mesh.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

class GpuMeshes {
 public:
  struct Range {
    std::size_t firstIndex = 0;
    int indexCount = 0;
  };
  struct Buffers {
    std::uint32_t vertexArray = 0;
    std::uint32_t vertexBuffer = 0;
    std::uint32_t indexBuffer = 0;
    std::vector<Range> subMeshes;
    bool hasNormals = false;
    bool skinned = false;
  };

  GpuMeshes() = default;
  // Frees every mesh's buffers; the GL context must be current.
  ~GpuMeshes();
  GpuMeshes(const GpuMeshes&) = delete;
  GpuMeshes& operator=(const GpuMeshes&) = delete;

  // The mesh's copy, uploaded now when it has none or the mesh changed since; nullptr for a mesh
  // without triangles.
  const Buffers* Get(const std::shared_ptr<const Mesh>& mesh);
  // Frees the copies of meshes nobody holds any more; call once a frame with the context current.
  void Sweep();
  // How many GL buffers the copies hold now.
  std::size_t bufferCount() const { return entries_.size() * 2; }
  // How many uploads there have been, first ones and changes.
  std::size_t uploadCount() const { return uploads_; }

 private:
  struct Entry {
    std::weak_ptr<const Mesh> mesh;
    std::uint64_t revision = 0;
    Buffers buffers;
  };

  static void Free(Buffers& buffers);
  static Buffers Upload(const Mesh& mesh);

  std::unordered_map<const Mesh*, Entry> entries_;
  std::size_t uploads_ = 0;
};

}  // namespace engine
