// Fuzzes the player's command line: the input is the arguments, each ended by a zero byte, and
// any of them is a run's options or a refusal that says why.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "host/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> arguments;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\0', start), text.size());
    arguments.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  std::vector<const char*> pointers;
  for (const auto& argument : arguments) pointers.push_back(argument.c_str());
  host::CommandLine::Parse(std::span<const char* const>(pointers), host::PlayerOptions{});
  return 0;
}
