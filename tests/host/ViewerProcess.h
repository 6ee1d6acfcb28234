#pragma once
// Runs the built model-viewer as its own process, as a user would from a shell.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace host::testing {

// Runs the viewer with arguments, its standard output and error into files; returns its exit
// status. prefix stands before the command (to run it as another user, say).
inline int RunViewer(const std::string& arguments, const std::filesystem::path& out, const std::filesystem::path& err,
                     const std::string& prefix = "") {
  const std::string command = prefix + "'" + MV_VIEWER_PATH + "' " + arguments + " > '" + out.string() + "' 2> '" +
                              err.string() + "'";
  return WEXITSTATUS(std::system(command.c_str()));
}

// A whole text file; empty when it is missing.
inline std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace host::testing
