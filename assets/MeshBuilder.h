#pragma once
// Builds one triangle mesh with normals and texture coordinates out of simple solids, for the
// sample models that the generator writes.

#include <assimp/matrix4x4.h>
#include <assimp/mesh.h>
#include <assimp/vector2.h>
#include <assimp/vector3.h>

#include <functional>
#include <string>
#include <vector>

namespace samples {

class MeshBuilder {
 public:
  // A point of a surface for parameters u and v, both from 0 to 1.
  using SurfaceFunction = std::function<aiVector3D(float u, float v)>;

  // A box of the given half size, placed by a transform of its centre.
  MeshBuilder& AddBox(const aiMatrix4x4& placement, const aiVector3D& halfSize);
  // A closed round tube from one point to another.
  MeshBuilder& AddTube(const aiVector3D& from, const aiVector3D& to, float radius, int segments = 16);
  // An ellipsoid of the given radii.
  MeshBuilder& AddEllipsoid(const aiVector3D& centre, const aiVector3D& radii, int segments = 24);
  // A torus around an axis through its centre, in the plane normal to that axis.
  MeshBuilder& AddTorus(const aiVector3D& centre, const aiVector3D& axis, float majorRadius, float minorRadius,
                        int segments = 32);
  // A closed surface sampled on a grid; its triangles are turned to face away from inside.
  MeshBuilder& AddSurface(const SurfaceFunction& surface, int columns, int rows, const aiVector3D& inside);

  // A new mesh that uses the given material; the caller (a scene) owns it.
  aiMesh* Build(const std::string& name, unsigned materialIndex) const;

 private:
  void AddDisc(const aiVector3D& centre, const aiVector3D& normal, const std::vector<aiVector3D>& rim);
  void AddTriangle(unsigned a, unsigned b, unsigned c) { indices_.insert(indices_.end(), {a, b, c}); }

  std::vector<aiVector3D> positions_;
  std::vector<aiVector3D> normals_;
  std::vector<aiVector2D> uvs_;
  std::vector<unsigned> indices_;
};

}  // namespace samples
