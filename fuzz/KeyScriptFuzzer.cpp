// Fuzzes the parser of the --keys script: any text is a script or a refusal that says why.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/ArgumentException.h"
#include "engine/input/KeyScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    engine::KeyScript::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const engine::ArgumentException&) {
  }
  return 0;
}
