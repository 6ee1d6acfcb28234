/*
 * Turns a mesh into a one-node scene and exports it as binary glTF to the temporary folder.
 * BallModel builds its bumpy sphere only when no file of that name exists, and otherwise returns
 * the old one.
 */
#include "bench/BenchModels.h"

#include <assimp/Exporter.hpp>
#include <assimp/scene.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "assets/SceneBuilder.h"

namespace bench {

std::filesystem::path WriteGlb(const samples::MeshBuilder& mesh, const std::string& fileName) {
  samples::SceneBuilder builder("Root");
  const unsigned material = builder.AddMaterial("Clay", {0.7f, 0.5f, 0.4f});
  builder.AddNode("Mesh", "Root", {0, 0, 0}, std::pair{&mesh, material});
  const auto file = std::filesystem::temp_directory_path() / fileName;
  Assimp::Exporter exporter;
  // The temporary scene lives until the whole condition is evaluated, so the pointer stays valid
  // during the export.
  if (exporter.Export(builder.Build().get(), "glb2", file.string()) != aiReturn_SUCCESS) {
    throw std::runtime_error(exporter.GetErrorString());
  }
  return file;
}

std::filesystem::path BallModel(int triangles) {
  // For 20000 triangles the side is 100, and 100 * 100 * 2 gives 20000 again. Counts that round to
  // the same side share a file.
  const auto side = static_cast<int>(std::lround(std::sqrt(triangles / 2.0)));  // cells of two triangles
  const std::string name = "mv-bench-ball-" + std::to_string(side) + ".glb";
  const auto file = std::filesystem::temp_directory_path() / name;
  // The name holds only the side, so after a change to the shape the old file must be deleted.
  if (std::filesystem::exists(file)) return file;
  samples::MeshBuilder ball;
  const float pi = std::numbers::pi_v<float>;
  ball.AddSurface(
      [pi](float u, float v) {
        const float around = u * 2 * pi, up = (v - 0.5f) * pi;
        const float radius = 1 + 0.05f * std::sin(40 * around) * std::cos(30 * up);
        return aiVector3D(radius * std::cos(up) * std::cos(around), radius * std::sin(up),
                          radius * std::cos(up) * std::sin(around));
      },
      side, side, {0, 0, 0});
  // Written beside and renamed, so that a run cut short leaves no half file for the next one.
  std::filesystem::rename(WriteGlb(ball, name + ".part"), file);
  return file;
}

}  // namespace bench
