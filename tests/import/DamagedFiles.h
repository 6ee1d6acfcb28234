#pragma once
// The damaged model files that the player must survive, as downloads and exports get damaged and
// as fuzzing found them: each with what the loader's error says and the text the viewer logs for
// the user. The import suite loads them through the loader, the host suite through the player.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace engine::testing {

struct DamagedFile {
  std::string name;
  std::string file;                    // its name, extension included
  std::function<std::string()> bytes;  // its content
  std::string error;                   // a part of the loader's error text
  std::string userMessage;             // the viewer's text for the user
};

inline void PrintTo(const DamagedFile& damaged, std::ostream* out) { *out << damaged.name; }

const std::vector<DamagedFile>& DamagedFiles();

}  // namespace engine::testing
