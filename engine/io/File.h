#pragma once
// File tests, deletion and the asynchronous whole-file write.

#include <span>
#include <string>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace engine {

class File {
 public:
  // Whether something other than a folder stands at the path.
  static bool Exists(const std::string& path);
  // Deletes the file; a missing file is fine. Throws IOException.
  static void Delete(const std::string& path);

  // Writes the bytes as the whole file at the path, creating or replacing it, on a worker thread;
  // the task completes on the main thread. The bytes go to a temporary file in the same folder
  // that is renamed into place only when all of them are written, so the path never holds a
  // partial file: a failed or cancelled write leaves the path as it was and removes its
  // temporary file. Temporaries of this path that a killed write left are removed first. Fails
  // with IOException, or ends as cancelled when the token is cancelled before the rename. Call it
  // on the main thread of a player loop.
  static Task<void> WriteAllBytesAsync(const std::string& path, std::span<const char> bytes,
                                       CancellationToken token = CancellationToken::None);
};

}  // namespace engine
