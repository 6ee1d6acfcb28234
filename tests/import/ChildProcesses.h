#pragma once
// The processes this one has started and not yet reaped, zombies included, read from /proc.

#include <sys/types.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <ios>
#include <iterator>
#include <string>
#include <vector>

namespace engine::testing {

inline std::vector<pid_t> ChildProcesses() {
  std::vector<pid_t> children;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;  // not a process
    std::string stat;
    try {
      std::ifstream in(entry.path() / "stat");
      stat.assign(std::istreambuf_iterator<char>(in), {});
    } catch (const std::ios_base::failure&) {
      continue;  // the process ended between the listing and the read (the read says ESRCH)
    }
    // "pid (name) state ppid ...": the name may hold blanks and brackets, so read after the last ')'.
    const auto nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos || nameEnd + 4 >= stat.size()) continue;
    const std::string_view rest = std::string_view(stat).substr(nameEnd + 4);
    pid_t parent = 0;
    std::from_chars(rest.data(), rest.data() + rest.size(), parent);
    if (parent == ::getpid()) children.push_back(std::stoi(name));
  }
  return children;
}

}  // namespace engine::testing
