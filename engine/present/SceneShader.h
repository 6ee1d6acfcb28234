#pragma once
// The one program that draws the glasses' scene: lit, textured, optionally skinned meshes (one
// directional light plus ambient light, in linear colour, written out as sRGB), and unlit quads
// and lines for panels and handles, whose colours are already the display's.

#include <cstdint>
#include <span>

#include "engine/math/Vector.h"

namespace engine {

class SceneShader {
 public:
  // The most bones a skinned mesh may have to be deformed; more keep the bind pose.
  static constexpr int maxBones = 256;

  // Needs the GL context current; throws PresentException when the driver rejects the program.
  SceneShader();
  ~SceneShader();
  SceneShader(const SceneShader&) = delete;
  SceneShader& operator=(const SceneShader&) = delete;

  void Use() const;
  void SetViewProjection(const Matrix4x4& viewProjection) const;
  void SetModel(const Matrix4x4& model) const;
  // color is linear for lit draws, the display's for unlit ones; texture 0 draws the colour alone.
  void SetSurface(const Vector4& color, std::uint32_t texture, bool lit) const;
  // Whether the mesh has normals of its own; without them each triangle is lit flat.
  void SetHasNormals(bool hasNormals) const;
  // Skinning matrices in the mesh's space; an empty span draws the mesh as it stands.
  void SetBones(std::span<const Matrix4x4> bones) const;

 private:
  std::uint32_t program_ = 0;
  std::uint32_t boneBuffer_ = 0;
  int viewProjection_ = -1;
  int model_ = -1;
  int normalMatrix_ = -1;
  int color_ = -1;
  int hasTexture_ = -1;
  int lit_ = -1;
  int hasNormals_ = -1;
  int skinned_ = -1;
};

}  // namespace engine
