#pragma once
// The benchmarks' large model: a bumpy ball of 500,000 triangles as a glTF binary.

#include <filesystem>

namespace bench {

// The file in the temporary folder, written on the first call.
const std::filesystem::path& LargeModel();

}  // namespace bench
