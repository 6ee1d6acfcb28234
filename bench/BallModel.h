#pragma once
// The load benchmarks' model: a bumpy ball of about this many triangles, as a glTF binary in the
// temporary folder, made only when it is not there yet, so that a process that measures the load
// does not pay for making it.

#include <filesystem>

namespace bench {

std::filesystem::path BallModel(int triangles);

}  // namespace bench
