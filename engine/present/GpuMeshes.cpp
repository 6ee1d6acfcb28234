/*
 * Copies meshes into GL buffers and keeps the copies by mesh address. Get returns a stored copy
 * while it still stands for the same living mesh at the same revision; otherwise it frees the old
 * one and has Upload filter the indices, interleave the vertices and build new buffers. Sweep
 * drops the copies whose mesh has gone. Uploading and freeing both need the GL context current.
 */
#include "engine/present/GpuMeshes.h"

#include <array>

#include "engine/present/Gl.h"

namespace engine {
namespace {

// One vertex as it lies in the buffer. Upload passes the offsets to GL with offsetof, so the
// member types have to agree with the attribute calls there.
struct Vertex {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;
  std::array<float, 4> weights;
  std::array<std::uint16_t, 4> bones;
};

// An optional array is used only when it has one element for each vertex. Otherwise the normal
// points up, the UV is zero and bone 0 has the full weight.
std::vector<Vertex> Interleave(const Mesh& mesh) {
  const std::size_t count = mesh.vertices.size();
  const bool skinned = mesh.boneWeights.size() == count;
  std::vector<Vertex> vertices(count);
  for (std::size_t i = 0; i < count; ++i) {
    Vertex& vertex = vertices[i];
    vertex.position = mesh.vertices[i];
    vertex.normal = mesh.normals.size() == count ? mesh.normals[i] : Vector3(0, 1, 0);
    vertex.uv = mesh.uv.size() == count ? mesh.uv[i] : Vector2(0, 0);
    vertex.weights = {1, 0, 0, 0};
    vertex.bones = {0, 0, 0, 0};
    if (!skinned) continue;
    for (int k = 0; k < 4; ++k) {
      const int bone = mesh.boneWeights[i].boneIndex[k];
      const bool valid = bone >= 0 && static_cast<std::size_t>(bone) < mesh.bindposes.size();
      // A bone without a bind pose gets weight 0 and index 0, so no index past the bind poses
      // reaches the GPU. With four bind poses, a weight of 0.25 on bone 9 becomes 0 on bone 0.
      vertex.weights[k] = valid ? mesh.boneWeights[i].weight[k] : 0;
      vertex.bones[k] = static_cast<std::uint16_t>(valid ? bone : 0);
    }
  }
  return vertices;
}

void Attribute(GLuint location, int size, std::size_t offset) {
  glEnableVertexAttribArray(location);
  // With a vertex buffer bound, GL takes the last argument as a byte offset into it, hence the
  // cast.
  glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

}  // namespace

GpuMeshes::~GpuMeshes() {
  for (auto& [key, entry] : entries_) Free(entry.buffers);
}

const GpuMeshes::Buffers* GpuMeshes::Get(const std::shared_ptr<const Mesh>& mesh) {
  if (!mesh || mesh->vertices.empty() || mesh->triangleCount() == 0) return nullptr;
  // A mesh seen for the first time gets an empty entry here, whose vertex array of 0 fails the
  // test below and makes Free do nothing.
  Entry& entry = entries_[mesh.get()];
  // A mesh freed and another made at the same address is a different mesh.
  if (entry.buffers.vertexArray != 0 && entry.mesh.lock() == mesh && entry.revision == mesh->revision()) {
    return &entry.buffers;
  }
  Free(entry.buffers);
  entry = {mesh, mesh->revision(), Upload(*mesh)};
  ++uploads_;
  return &entry.buffers;
}

void GpuMeshes::Sweep() {
  for (auto at = entries_.begin(); at != entries_.end();) {
    if (!at->second.mesh.expired()) {
      ++at;
      continue;
    }
    Free(at->second.buffers);
    // erase returns the next entry, so the iterator moves on exactly once in either case.
    at = entries_.erase(at);
  }
}

void GpuMeshes::Free(Buffers& buffers) {
  if (buffers.vertexArray == 0) return;
  glDeleteVertexArrays(1, &buffers.vertexArray);
  glDeleteBuffers(1, &buffers.vertexBuffer);
  glDeleteBuffers(1, &buffers.indexBuffer);
  // Zeroed names make a second Free of the same buffers harmless.
  buffers = {};
}

GpuMeshes::Buffers GpuMeshes::Upload(const Mesh& mesh) {
  Buffers buffers;
  buffers.hasNormals = mesh.normals.size() == mesh.vertices.size();
  buffers.skinned = mesh.boneWeights.size() == mesh.vertices.size() && !mesh.bindposes.empty();
  // Indices past the vertices would read outside the buffer; such triangles are left out.
  std::vector<std::uint32_t> indices;
  indices.reserve(mesh.triangleCount() * 3);
  for (const auto& subMesh : mesh.subMeshes) {
    const std::size_t first = indices.size();
    // Leftover indices that make no whole triangle are dropped: seven indices give two triangles.
    for (std::size_t i = 0; i + 2 < subMesh.size(); i += 3) {
      if (subMesh[i] >= mesh.vertices.size() || subMesh[i + 1] >= mesh.vertices.size() ||
          subMesh[i + 2] >= mesh.vertices.size()) {
        continue;
      }
      indices.insert(indices.end(), subMesh.begin() + static_cast<std::ptrdiff_t>(i),
                     subMesh.begin() + static_cast<std::ptrdiff_t>(i + 3));
    }
    // Added even when no triangle was kept, so that a range has the same number as its sub-mesh.
    // Sub-meshes of 6 and 3 indices give the ranges (0, 6) and (6, 3).
    buffers.subMeshes.push_back({first, static_cast<int>(indices.size() - first)});
  }
  const std::vector<Vertex> vertices = Interleave(mesh);
  glGenVertexArrays(1, &buffers.vertexArray);
  glBindVertexArray(buffers.vertexArray);
  glGenBuffers(1, &buffers.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffers.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &buffers.indexBuffer);
  // The vertex array remembers this binding, so it has to be bound before the index buffer is.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  Attribute(0, 3, offsetof(Vertex, position));
  Attribute(1, 3, offsetof(Vertex, normal));
  Attribute(2, 2, offsetof(Vertex, uv));
  Attribute(3, 4, offsetof(Vertex, weights));
  glEnableVertexAttribArray(4);
  // The integer form keeps bone numbers as integers; glVertexAttribPointer would hand them to the
  // shader as floats.
  glVertexAttribIPointer(4, 4, GL_UNSIGNED_SHORT, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, bones)));
  glBindVertexArray(0);
  return buffers;
}

}  // namespace engine
