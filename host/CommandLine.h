#pragma once
// Reads the player's command line into PlayerOptions.

#include <span>
#include <string>
#include <variant>

#include "host/PlayerOptions.h"

namespace host {

// Why a command line was refused, in one line for the user.
struct CommandLineError {
  std::string message;
};

class CommandLine {
 public:
  // Parses the arguments after the program name; defaults fill what they leave out.
  static std::variant<PlayerOptions, CommandLineError> Parse(std::span<const char* const> arguments,
                                                             const PlayerOptions& defaults);
  static std::string Usage();
  // $XDG_DATA_HOME/model-viewer, or ~/.local/share/model-viewer.
  static std::string DefaultDataFolder();
};

}  // namespace host
