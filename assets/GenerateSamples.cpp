// Writes the sample files (four models, the bicycle's material file and 13 images) into the
// packaged-assets folder given as the only argument.

#include <assimp/Exporter.hpp>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "assets/FbxSceneExporter.h"
#include "assets/SampleModels.h"
#include "assets/SampleTextures.h"

namespace {

void ExportWithAssimp(const aiScene& scene, const char* format, const std::filesystem::path& path) {
  Assimp::Exporter exporter;
  if (exporter.Export(&scene, format, path.string()) != aiReturn_SUCCESS) {
    throw std::runtime_error("cannot export " + path.string() + ": " + exporter.GetErrorString());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    samples::SampleTextures::WriteAll(folder);
    samples::FbxSceneExporter::Export(*samples::SampleModels::Heart(), folder / "HumanHeart_FBX.fbx");
    // The obj exporter writes "MTB Full Suspension.mtl" beside the model and names it inside.
    ExportWithAssimp(*samples::SampleModels::Bicycle(), "obj", folder / "MTB Full Suspension.obj");
    ExportWithAssimp(*samples::SampleModels::RockingChair(), "glb2", folder / "Rocking_Chair.glb");
    ExportWithAssimp(*samples::SampleModels::Paddler(), "glb2", folder / "WomWithPaddleFree.glb");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sample generation failed: %s\n", e.what());
    return 1;
  }
  return 0;
}
