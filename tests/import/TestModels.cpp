/*
 * Builds small scenes in memory with the sample builders, serialises them through Assimp and
 * returns the path of each written file. The three model makers all end in Export, and TexturedObj
 * first puts its texture beside the model with Write. Files land in the object's own folder, so a
 * returned path is of use only while the TestModels object lives.
 */
#include "tests/import/TestModels.h"

#include <stb_image_write.h>

#include <algorithm>
#include <assimp/Exporter.hpp>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "assets/MeshBuilder.h"
#include "assets/SceneBuilder.h"

namespace engine::testing {

std::filesystem::path TestModels::Box(const std::string& fileName, const aiVector3D& size,
                                      const std::vector<Clip>& clips, const aiVector3D& position) {
  samples::SceneBuilder builder("Root");
  const unsigned material = builder.AddMaterial("Paint", {0.8f, 0.2f, 0.1f});
  samples::MeshBuilder box;
  // AddBox takes half extents: a size of (2, 1, 1) goes in as (1, 0.5, 0.5).
  box.AddBox(aiMatrix4x4(), size * 0.5f);
  builder.AddNode("Box", "Root", position, std::pair{&box, material});
  for (const Clip& clip : clips) {
    // A channel replaces the node's own translation while it plays, so both keys include position;
    // without it the box would jump to the root's origin.
    builder.AddClip(clip.name, clip.length,
                    {{.node = "Box", .positions = {{0, position}, {clip.length, position + aiVector3D(0, 0, 2)}}}});
  }
  return Export(*builder.Build(), "glb2", fileName);
}

std::filesystem::path TestModels::SkinnedBox(const std::string& fileName) {
  samples::SceneBuilder builder("Root");
  const unsigned material = builder.AddMaterial("Skin", {0.9f, 0.7f, 0.6f});
  samples::MeshBuilder box;
  box.AddBox(aiMatrix4x4(), {0.5f, 0.5f, 0.5f});
  builder.AddNode("Box", "Root", {0, 0, 0}, std::pair{&box, material});
  builder.AddNode("Upper", "Root", {0, 0, 1});
  builder.AddNode("Lower", "Upper", {0, 0, 1});
  auto scene = builder.Build();
  aiMesh& mesh = *scene->mMeshes[0];
  std::vector<aiVertexWeight> upper, lower;
  for (unsigned v = 0; v < mesh.mNumVertices; ++v) {
    // The weights of a vertex sum to 1: at y = 0.5 Upper has 1, at y = -0.5 Upper and Lower have
    // 0.5 each. Upper therefore lists every vertex, Lower just the bottom ones.
    const bool above = mesh.mVertices[v].y > 0;
    upper.emplace_back(v, above ? 1.0f : 0.5f);
    if (!above) lower.emplace_back(v, 0.5f);
  }
  const auto bone = [](const char* name, const aiVector3D& rest, const std::vector<aiVertexWeight>& weights) {
    auto* made = new aiBone();
    made->mName = name;
    // The rest position is measured from the root, not the parent: Lower sits at 1 + 1 = 2 along
    // z, so its offset matrix translates by -2.
    aiMatrix4x4::Translation(-rest, made->mOffsetMatrix);
    made->mNumWeights = static_cast<unsigned>(weights.size());
    // Assimp's destructors free the weights, bones and bone array with the mesh, hence the plain
    // new and new[].
    made->mWeights = new aiVertexWeight[weights.size()];
    std::copy(weights.begin(), weights.end(), made->mWeights);
    return made;
  };
  mesh.mNumBones = 2;
  mesh.mBones = new aiBone* [2] { bone("Upper", {0, 0, 1}, upper), bone("Lower", {0, 0, 2}, lower) };
  return Export(*scene, "glb2", fileName);
}

std::filesystem::path TestModels::TexturedObj(const std::string& stem, const std::string& textureName) {
  samples::SceneBuilder builder(stem);
  const unsigned material = builder.AddMaterial("Decal", {1, 1, 1}, textureName);
  samples::MeshBuilder box;
  box.AddBox(aiMatrix4x4(), {0.5f, 0.5f, 0.5f});
  builder.AddNode("Cube", stem, {0, 0, 0}, std::pair{&box, material});
  Write(textureName, Png());
  return Export(*builder.Build(), "obj", stem + ".obj");
}

std::filesystem::path TestModels::Export(const aiScene& scene, const char* format, const std::string& fileName) {
  const auto path = folder_.path() / fileName;
  Assimp::Exporter exporter;
  if (exporter.Export(&scene, format, path.string()) != aiReturn_SUCCESS) {
    throw std::runtime_error("cannot export " + path.string() + ": " + exporter.GetErrorString());
  }
  return path;
}

std::filesystem::path TestModels::Write(const std::string& fileName, std::string_view bytes) {
  const auto path = folder_.path() / fileName;
  // The stream is a temporary, closed at the end of the statement, so the bytes are flushed before
  // the path is returned.
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

std::string TestModels::Png() {
  // Four RGBA pixels: red and green in the first row, blue and white in the second. A row is 2 * 4
  // = 8 bytes, the stride passed below.
  const unsigned char pixels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  std::string bytes;
  stbi_write_png_to_func(
      [](void* out, void* data, int size) { static_cast<std::string*>(out)->append(static_cast<char*>(data), size); },
      &bytes, 2, 2, 4, pixels, 8);
  return bytes;
}

}  // namespace engine::testing
