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

std::string Crashed(const std::string& signal) {
  return sanitized ? "the importer ended with status" : "the importer stopped: " + signal;
}

}  // namespace

const std::vector<DamagedFile>& DamagedFiles() {
  static const std::vector<DamagedFile> files = {
      {"SixteenByteObj", "mtllib.obj", [] { return std::string("mtllib ./:// ://"); }, Crashed("SIGSEGV"),
       "ファイルの読み込みに失敗しました"},
      {"EmptyGlb", "empty.glb", [] { return std::string(); }, "No suitable reader found",
       "サポートされていないファイル形式です"},
      {"TruncatedGlb", "cut.glb", [] { return Read(samples / "Rocking_Chair.glb", 20000); },
       "GLTF: Invalid byteLength exceeds size of actual data.", "ファイルの読み込みに失敗しました"},
      {"GlbClaimingGigabytes", "huge.glb", GlbClaimingGigabytes,
       sanitized ? "the importer ended with status" : "the importer ran out of memory",
       sanitized ? "ファイルの読み込みに失敗しました" : "メモリが不足しています"},
  };
  return files;
}

}  // namespace engine::testing
