// The model viewer's desktop player.

#include <cstdio>
#include <span>
#include <variant>

#include "host/CommandLine.h"
#include "host/Player.h"

int main(int argc, char** argv) {
  host::PlayerOptions defaults;
  defaults.dataFolder = host::CommandLine::DefaultDataFolder();
  defaults.assetsFolder = MV_DEFAULT_ASSETS_DIR;

  // The span starts after the program's own name, so an argc of 3 gives two arguments to parse;
  // options not named on the command line come from the defaults.
  const auto parsed = host::CommandLine::Parse(std::span<const char* const>(argv + 1, argc - 1), defaults);
  if (const auto* error = std::get_if<host::CommandLineError>(&parsed)) {
    std::fprintf(stderr, "model-viewer: %s\n\n%s", error->message.c_str(), host::CommandLine::Usage().c_str());
    return 2;
  }
  // The error case has returned above; std::get would throw if the result held anything but
  // options.
  const auto& options = std::get<host::PlayerOptions>(parsed);
  if (options.showHelp) {
    std::printf("%s", host::CommandLine::Usage().c_str());
    return 0;
  }
  return host::Player(options).Run();
}
