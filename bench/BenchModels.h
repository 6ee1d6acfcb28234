#pragma once
// The load benchmarks' models, written as glTF binaries into the temporary folder.

#include <filesystem>
#include <string>

#include "assets/MeshBuilder.h"

namespace bench {

// One node holding the mesh, written under this file name.
std::filesystem::path WriteGlb(const samples::MeshBuilder& mesh, const std::string& fileName);
// A bumpy ball of about this many triangles, made only when it is not there yet, so that a
// process that measures its load does not pay for making it.
std::filesystem::path BallModel(int triangles);

}  // namespace bench
