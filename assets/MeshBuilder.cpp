/*
 * Builds triangle meshes from simple solids for the sample models. Each Add method appends
 * vertices and triangles to the same growing lists, so several solids can be chained into one
 * mesh, and each part numbers its vertices from the list's size at its start. The curved solids
 * describe themselves as a function of u and v, which AddSurface samples as a grid, turns outward
 * and gives smooth normals. Build copies the lists into a new aiMesh and leaves the builder
 * unchanged.
 */
#include "assets/MeshBuilder.h"

#include <cmath>
#include <numbers>

namespace samples {
namespace {

constexpr float twoPi = 2.0f * std::numbers::pi_v<float>;

aiVector3D Cross(const aiVector3D& a, const aiVector3D& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Two unit vectors normal to the axis and to each other.
void Basis(const aiVector3D& axis, aiVector3D& first, aiVector3D& second) {
  // The helper must not be parallel to the axis, or the cross product would vanish. The 0.9 limit
  // presumes a unit axis: for (0, 1, 0) the helper is x, and the results are (0, 0, -1) and (-1,
  // 0, 0).
  const aiVector3D helper = std::abs(axis.y) < 0.9f ? aiVector3D(0, 1, 0) : aiVector3D(1, 0, 0);
  first = Cross(axis, helper).Normalize();
  second = Cross(axis, first).Normalize();
}

}  // namespace

// Each face gets four vertices of its own, 24 in all, so that edges stay sharp and each face shows
// the full texture square. Normals are turned by the 3x3 part of the placement, which is right for
// rotation and uniform scale, not for uneven scale.
MeshBuilder& MeshBuilder::AddBox(const aiMatrix4x4& placement, const aiVector3D& halfSize) {
  const aiMatrix3x3 rotation(placement);
  const aiVector3D axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-1.0f, 1.0f}) {
      const aiVector3D normal = axes[axis] * side;
      const aiVector3D tangent = axes[(axis + 1) % 3];
      const aiVector3D bitangent = axes[(axis + 2) % 3];
      const auto first = static_cast<unsigned>(positions_.size());
      const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
      for (const auto& corner : corners) {
        // With half sizes (1, 2, 3), the +x face and the corner (-1, 1) give (1, -2, 3).
        const aiVector3D local(normal.x * halfSize.x + (tangent.x * corner[0] + bitangent.x * corner[1]) * halfSize.x,
                               normal.y * halfSize.y + (tangent.y * corner[0] + bitangent.y * corner[1]) * halfSize.y,
                               normal.z * halfSize.z + (tangent.z * corner[0] + bitangent.z * corner[1]) * halfSize.z);
        positions_.push_back(placement * local);
        normals_.push_back((rotation * normal).Normalize());
        uvs_.emplace_back((corner[0] + 1) / 2, (corner[1] + 1) / 2);
      }
      // tangent x bitangent is the positive axis, so the negative side runs the other way round
      if (side > 0) {
        AddTriangle(first, first + 1, first + 2);
        AddTriangle(first, first + 2, first + 3);
      } else {
        AddTriangle(first, first + 2, first + 1);
        AddTriangle(first, first + 3, first + 2);
      }
    }
  }
  return *this;
}

// The ends must differ, since the axis is their difference, and a closed tube needs at least three
// segments. The caps have vertices of their own, so their flat normals do not blend with the round
// side.
MeshBuilder& MeshBuilder::AddTube(const aiVector3D& from, const aiVector3D& to, float radius, int segments) {
  const aiVector3D axis = (to - from).Normalize();
  aiVector3D first, second;
  Basis(axis, first, second);
  const auto ring = [&](float u) { return first * (radius * std::cos(u * twoPi)) + second * (radius * std::sin(u * twoPi)); };
  AddSurface([&](float u, float v) { return from + (to - from) * v + ring(u); }, segments, 1, (from + to) * 0.5f);
  std::vector<aiVector3D> startRim, endRim;
  // Stops before u = 1, which would repeat the first point; AddDisc closes the rim itself.
  for (int i = 0; i < segments; ++i) {
    const float u = static_cast<float>(i) / static_cast<float>(segments);
    startRim.push_back(from + ring(u));
    endRim.push_back(to + ring(u));
  }
  AddDisc(from, -axis, startRim);
  AddDisc(to, axis, endRim);
  return *this;
}

MeshBuilder& MeshBuilder::AddEllipsoid(const aiVector3D& centre, const aiVector3D& radii, int segments) {
  return AddSurface(
      [&](float u, float v) {
        const float around = u * twoPi;
        // Runs from -90 degrees at v = 0, the bottom pole, to +90 degrees at v = 1, the top pole.
        const float up = (v - 0.5f) * std::numbers::pi_v<float>;
        return centre + aiVector3D(radii.x * std::cos(up) * std::cos(around), radii.y * std::sin(up),
                                   radii.z * std::cos(up) * std::sin(around));
      },
      segments, segments / 2, centre);
}

MeshBuilder& MeshBuilder::AddTorus(const aiVector3D& centre, const aiVector3D& axis, float majorRadius,
                                   float minorRadius, int segments) {
  aiVector3D first, second;
  // Normalize changes the vector in place, so it works on a copy.
  const aiVector3D normal = aiVector3D(axis).Normalize();
  Basis(normal, first, second);
  AddSurface(
      [&](float u, float v) {
        const aiVector3D outward = first * std::cos(u * twoPi) + second * std::sin(u * twoPi);
        return centre + outward * (majorRadius + minorRadius * std::cos(v * twoPi)) +
               normal * (minorRadius * std::sin(v * twoPi));
      },
      segments, segments / 2, centre);
  return *this;
}

// The function must close in u, meaning that u = 0 and u = 1 give the same point, because the
// normals of the first and last columns are merged below. The point inside is needed only to tell
// outward from inward.
MeshBuilder& MeshBuilder::AddSurface(const SurfaceFunction& surface, int columns, int rows, const aiVector3D& inside) {
  const auto first = static_cast<unsigned>(positions_.size());
  // The extra column repeats the seam so that the texture can run from 0 to 1. With 4 columns,
  // column 2 of row 1 is vertex first + 7.
  const auto at = [&](int column, int row) { return first + static_cast<unsigned>(row * (columns + 1) + column); };
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const float u = static_cast<float>(column) / static_cast<float>(columns);
      const float v = static_cast<float>(row) / static_cast<float>(rows);
      positions_.push_back(surface(u, v));
      normals_.emplace_back(0, 0, 0);
      uvs_.emplace_back(u, v);
    }
  }

  // Which way round the grid faces depends on the function; turn it to face away from inside.
  float outwardness = 0;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const aiVector3D& a = positions_[at(column, row)];
      const aiVector3D& c = positions_[at(column + 1, row + 1)];
      const aiVector3D faceNormal = Cross(positions_[at(column + 1, row)] - a, c - a) +
                                    Cross(c - a, positions_[at(column, row + 1)] - a);
      // A dot product, positive where the quad faces away from inside. Single quads may disagree,
      // as on the inner half of a torus, but the outer half is larger and farther out, so the sum
      // keeps the right sign.
      outwardness += faceNormal * ((a + c) * 0.5f - inside);
    }
  }
  const bool flip = outwardness < 0;

  const auto firstIndex = indices_.size();
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const unsigned a = at(column, row), b = at(column + 1, row), c = at(column + 1, row + 1), d = at(column, row + 1);
      // Swapping two corners reverses a triangle. This comes before the normals, which are
      // computed from the final order and so turn with it.
      if (flip) {
        AddTriangle(a, c, b);
        AddTriangle(a, d, c);
      } else {
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
      }
    }
  }
  for (auto i = firstIndex; i < indices_.size(); i += 3) {
    const aiVector3D& a = positions_[indices_[i]];
    // Left unnormalized, so larger triangles weigh more in the vertex normal and collapsed ones at
    // a pole add almost nothing.
    const aiVector3D faceNormal = Cross(positions_[indices_[i + 1]] - a, positions_[indices_[i + 2]] - a);
    for (int k = 0; k < 3; ++k) normals_[indices_[i + k]] += faceNormal;
  }
  // The seam column and collapsed rows (poles) hold one point several times: give them one normal.
  for (int row = 0; row <= rows; ++row) {
    aiVector3D seam = normals_[at(0, row)] + normals_[at(columns, row)];
    normals_[at(0, row)] = normals_[at(columns, row)] = seam;
    // Compares the first point with the one half way round. A tolerance is needed because the
    // cosine at a pole is not exactly zero in float.
    if ((positions_[at(0, row)] - positions_[at(columns / 2, row)]).Length() < 1e-6f) {
      aiVector3D pole(0, 0, 0);
      for (int column = 0; column <= columns; ++column) pole += normals_[at(column, row)];
      for (int column = 0; column <= columns; ++column) normals_[at(column, row)] = pole;
    }
  }
  for (unsigned i = first; i < positions_.size(); ++i) {
    // A vertex touched only by collapsed triangles has a zero normal, which cannot be scaled to
    // unit length.
    if (normals_[i].SquareLength() > 0) normals_[i].Normalize();
  }
  return *this;
}

// Makes a fan around the centre. The rim lists each point once, in order around the circle, and
// must hold at least two because the first two decide the direction.
void MeshBuilder::AddDisc(const aiVector3D& centre, const aiVector3D& normal, const std::vector<aiVector3D>& rim) {
  const auto first = static_cast<unsigned>(positions_.size());
  positions_.push_back(centre);
  normals_.push_back(normal);
  uvs_.emplace_back(0.5f, 0.5f);
  for (std::size_t i = 0; i < rim.size(); ++i) {
    const float angle = twoPi * static_cast<float>(i) / static_cast<float>(rim.size());
    positions_.push_back(rim[i]);
    normals_.push_back(normal);
    uvs_.emplace_back(0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle));
  }
  const auto count = static_cast<unsigned>(rim.size());
  // Both caps of a tube pass their rims in the same order but with opposite normals, so one of
  // them has to be wound in reverse.
  const bool forward = Cross(rim[0] - centre, rim[1] - centre) * normal > 0;
  for (unsigned i = 0; i < count; ++i) {
    // The remainder joins the last point to the first: with 8 points, i = 7 gives b = first + 1.
    const unsigned a = first + 1 + i, b = first + 1 + (i + 1) % count;
    if (forward) {
      AddTriangle(first, a, b);
    } else {
      AddTriangle(first, b, a);
    }
  }
}

// The caller takes ownership of the mesh, whose destructor frees the arrays allocated here.
aiMesh* MeshBuilder::Build(const std::string& name, unsigned materialIndex) const {
  auto* mesh = new aiMesh();
  mesh->mName = name;
  mesh->mMaterialIndex = materialIndex;
  mesh->mPrimitiveTypes = aiPrimitiveType_TRIANGLE;
  mesh->mNumVertices = static_cast<unsigned>(positions_.size());
  mesh->mVertices = new aiVector3D[positions_.size()];
  mesh->mNormals = new aiVector3D[positions_.size()];
  mesh->mTextureCoords[0] = new aiVector3D[positions_.size()];
  mesh->mNumUVComponents[0] = 2;
  for (std::size_t i = 0; i < positions_.size(); ++i) {
    mesh->mVertices[i] = positions_[i];
    mesh->mNormals[i] = normals_[i];
    mesh->mTextureCoords[0][i] = aiVector3D(uvs_[i].x, uvs_[i].y, 0);
  }
  mesh->mNumFaces = static_cast<unsigned>(indices_.size() / 3);
  mesh->mFaces = new aiFace[mesh->mNumFaces];
  for (unsigned f = 0; f < mesh->mNumFaces; ++f) {
    mesh->mFaces[f].mNumIndices = 3;
    // Each face needs an array of its own, since aiFace deletes its indices separately.
    mesh->mFaces[f].mIndices = new unsigned[3]{indices_[3 * f], indices_[3 * f + 1], indices_[3 * f + 2]};
  }
  return mesh;
}

}  // namespace samples
