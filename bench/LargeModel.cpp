/*
 * Samples a parametric surface on a square grid, hangs the mesh on one scene node with one
 * material, and exports the scene through Assimp before handing back the path.
 */
#include "bench/LargeModel.h"

#include <assimp/Exporter.hpp>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "assets/MeshBuilder.h"
#include "assets/SceneBuilder.h"

namespace bench {
namespace {

constexpr int gridSide = 500;  // 500 x 500 cells of two triangles

}  // namespace

const std::filesystem::path& LargeModel() {
  // If the export throws, the static stays uninitialised and the next call builds the file again.
  static const std::filesystem::path path = [] {
    samples::SceneBuilder builder("Root");
    const unsigned material = builder.AddMaterial("Clay", {0.7f, 0.5f, 0.4f});
    samples::MeshBuilder ball;
    const float pi = std::numbers::pi_v<float>;
    ball.AddSurface(
        [pi](float u, float v) {
          const float around = u * 2 * pi, up = (v - 0.5f) * pi;
          // The bumps move the radius between 0.95 and 1.05; 40 whole waves fit one turn, so the
          // edges at u = 0 and u = 1 meet.
          const float radius = 1 + 0.05f * std::sin(40 * around) * std::cos(30 * up);
          return aiVector3D(radius * std::cos(up) * std::cos(around), radius * std::sin(up),
                            radius * std::cos(up) * std::sin(around));
        },
        gridSide, gridSide, {0, 0, 0});
    builder.AddNode("Ball", "Root", {0, 0, 0}, std::pair{&ball, material});
    const auto file = std::filesystem::temp_directory_path() / "mv-bench-500k.glb";
    Assimp::Exporter exporter;
    if (exporter.Export(builder.Build().get(), "glb2", file.string()) != aiReturn_SUCCESS) {
      throw std::runtime_error(exporter.GetErrorString());
    }
    return file;
  }();
  return path;
}

}  // namespace bench
