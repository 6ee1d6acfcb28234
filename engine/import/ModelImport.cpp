#include "engine/import/ModelImport.h"

#include <assimp/config.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <assimp/Importer.hpp>
#include <cerrno>
#include <cstring>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/import/CountingIOSystem.h"
#include "engine/import/ParseProgressHandler.h"
#include "engine/import/SceneConverter.h"

// Assimp's internal checks stay live in the distribution's build and abort the process when a
// malformed file trips one. Assimp calls this function through the dynamic linker, so our
// definition takes the place of its own: a tripped check becomes an exception, which ends the
// load with an error instead.
namespace Assimp {
void aiAssertViolation(const char* failedExpression, const char* file, int line);
void aiAssertViolation(const char* failedExpression, const char* file, int line) {
  throw std::runtime_error(std::string("The importer's internal check failed: ") + failedExpression + " (" + file +
                           ":" + std::to_string(line) + ")");
}
}  // namespace Assimp

namespace engine {
namespace {

// Why the model file itself cannot be read, in the system's words; none when it can. Assimp
// would only say that no reader suits the file, which reads as an unsupported format.
std::optional<LoadError> UnreadableFile(const std::filesystem::path& file) {
  const auto name = (file.has_filename() ? file : file.parent_path()).filename().string();
  const auto refused = [&](const char* reason) { return LoadError("Cannot open \"" + name + "\": " + reason); };
  // Non-blocking, so that a named pipe cannot hold the open.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return refused(std::strerror(errno));
  struct stat status {};
  const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
  ::close(fd);
  if (S_ISDIR(status.st_mode)) return refused(std::strerror(EISDIR));
  if (!regular) return refused("Not a regular file");
  return std::nullopt;
}

std::optional<LoadError> Parse(const std::filesystem::path& file, ImportProgress& progress,
                               const std::function<void(ImportedModel&)>& use) {
  if (auto unreadable = UnreadableFile(file)) return *unreadable;
  Assimp::Importer importer;
  auto* files = new CountingIOSystem(file, progress);  // the importer owns both handlers
  importer.SetIOHandler(files);
  importer.SetProgressHandler(new ParseProgressHandler(progress));
  // Pivots kept apart would add helper nodes between an FBX model's nodes.
  importer.SetPropertyBool(AI_CONFIG_IMPORT_FBX_PRESERVE_PIVOTS, false);
  const aiScene* scene = importer.ReadFile(file.string(), ModelImport::postProcessSteps);
  if (scene == nullptr) return LoadError(importer.GetErrorString());
  ImportedModel model = SceneConverter::Convert(*scene, file.parent_path(), progress);
  std::vector<std::string> warnings;
  for (const auto& missing : files->missingFiles()) {
    warnings.push_back("Missing file \"" + missing.string() + "\": the model loads without it.");
  }
  model.warnings.insert(model.warnings.begin(), warnings.begin(), warnings.end());
  use(model);
  return std::nullopt;
}

}  // namespace

const unsigned ModelImport::postProcessSteps = aiProcess_Triangulate | aiProcess_JoinIdenticalVertices |
                                               aiProcess_GenSmoothNormals | aiProcess_ValidateDataStructure |
                                               aiProcess_MakeLeftHanded;

ModelImport::Outcome ModelImport::Import(const std::filesystem::path& file, ImportProgress& progress) {
  std::optional<ImportedModel> converted;
  const auto keep = [&converted](ImportedModel& model) { converted = std::move(model); };
  if (auto failure = Import(file, progress, keep)) return *std::move(failure);
  return *std::move(converted);
}

std::optional<LoadError> ModelImport::Import(const std::filesystem::path& file, ImportProgress& progress,
                                             const std::function<void(ImportedModel&)>& use) {
  try {
    return Parse(file, progress, use);
  } catch (const std::bad_alloc&) {
    return LoadError("Out of memory while loading the model");
  } catch (const std::exception& failure) {
    return LoadError(failure.what());
  } catch (...) {
    return LoadError("The importer failed");
  }
}

}  // namespace engine
