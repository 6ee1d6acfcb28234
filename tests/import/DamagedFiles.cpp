#include "tests/import/DamagedFiles.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/import/Sanitized.h"

namespace engine::testing {
namespace {

const std::filesystem::path samples = MV_PACKAGED_ASSETS_DIR;
const std::filesystem::path found = MV_DAMAGED_FILES_DIR;

std::string Read(const std::filesystem::path& file, std::size_t count = std::string::npos) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), {}};
  return bytes.substr(0, count);
}

// A GLB header that announces a file of nearly 4 GB and a JSON chunk of as much.
std::string GlbClaimingGigabytes() {
  std::string bytes = "glTF";
  const std::uint32_t fields[] = {2, 0xFFFFFFF0, 0xFFFFFF00};
  bytes.append(reinterpret_cast<const char*>(fields), sizeof fields);
  return bytes + "JSON{}";
}

// How a file ends that trips a fault inside Assimp depends on the build: a sanitizer's runtime
// ends the importer with a report and an exit status of its own, or finds faults that a plain
// build reads past. Under a sanitizer such a file need only end in some load error.
std::string Unsanitized(const std::string& text) { return sanitized ? "" : text; }

}  // namespace

const std::vector<DamagedFile>& DamagedFiles() {
  static const std::vector<DamagedFile> files = {
      {"SixteenByteObj", "mtllib.obj", [] { return std::string("mtllib ./:// ://"); },
       Unsanitized("the importer stopped: SIGSEGV"), Unsanitized("ファイルの読み込みに失敗しました")},
      {"EmptyGlb", "empty.glb", [] { return std::string(); }, "No suitable reader found",
       "サポートされていないファイル形式です"},
      {"TruncatedGlb", "cut.glb", [] { return Read(samples / "Rocking_Chair.glb", 20000); },
       "GLTF: Invalid byteLength exceeds size of actual data.", "ファイルの読み込みに失敗しました"},
      {"GlbClaimingGigabytes", "huge.glb", GlbClaimingGigabytes, Unsanitized("the importer ran out of memory"),
       Unsanitized("メモリが不足しています")},
      // Found by fuzzing. A GLB that Assimp's OpenGEX reader takes on, in which it dereferences
      // a null pointer or reads past its buffer (as the fuzzer's sanitizers see it).
      {"OpenGexInAGlb", "index.glb", [] { return std::string("indexarray{"); },
       Unsanitized("Validation failed: A node of the scene-graph is nullptr"),
       Unsanitized("ファイルの読み込みに失敗しました")},
      {"OpenGexMetricInAGlb", "metric.glb", [] { return std::string("e{Metric"); },
       Unsanitized("Validation failed: A node of the scene-graph is nullptr"),
       Unsanitized("ファイルの読み込みに失敗しました")},
      // Found by fuzzing our samples and Debian's test models: a damaged glTF binary on which
      // Assimp dereferences a null pointer, and an FBX of a skinned model whose scene it frees twice.
      {"NullSceneNodeGlb", "null-scene-node.glb", [] { return Read(found / "null-scene-node.glb"); },
       Unsanitized("the importer stopped: SIGSEGV"), Unsanitized("ファイルの読み込みに失敗しました")},
      {"SceneFreedTwiceFbx", "double-free.fbx", [] { return Read(found / "double-free.fbx"); },
       Unsanitized("the importer stopped: SIGABRT"), Unsanitized("ファイルの読み込みに失敗しました")},
  };
  return files;
}

}  // namespace engine::testing
