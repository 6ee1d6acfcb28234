#include "host/CommandLine.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/ArgumentException.h"
#include "scenes/BuildList.h"

namespace host {
namespace {

struct Option {
  std::string_view name;
  std::string_view valueName;  // empty for a flag
  std::string_view help;
  std::function<std::optional<std::string>(PlayerOptions&, std::string_view value)> apply;  // an error, or none
};

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The build index of the scene named, or numbered, so in the build list.
std::optional<int> SceneIndex(std::string_view nameOrIndex) {
  const auto scenes = scenes::BuildList();
  const auto count = static_cast<int>(scenes.size());
  if (const auto index = ParseNumber<int>(nameOrIndex)) return *index >= 0 && *index < count ? index : std::nullopt;
  for (int index = 0; index < count; ++index) {
    if (scenes[index].name == nameOrIndex) return index;
  }
  return std::nullopt;
}

// Why a file the run writes at its end (the report, a screenshot) could not be written, found
// out before the run starts: a file already there must be writable, else its folder must take
// new files.
std::optional<std::string> WriteProblem(const std::string& path) {
  const auto reason = [](int error) { return std::generic_category().message(error); };
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) return reason(EISDIR);
    return ::access(path.c_str(), W_OK) == 0 ? std::nullopt : std::optional(reason(errno));
  }
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  const char* folderName = folder.empty() ? "." : folder.c_str();
  if (::stat(folderName, &status) != 0) return reason(errno);
  if (!S_ISDIR(status.st_mode)) return reason(ENOTDIR);
  return ::access(folderName, W_OK | X_OK) == 0 ? std::nullopt : std::optional(reason(errno));
}

// Takes the value of an option naming a file that the run writes at its end, or refuses it now.
std::optional<std::string> TakeOutputFile(std::string_view option, std::string_view value,
                                          std::optional<std::string>& file) {
  const std::string path(value);
  if (auto problem = WriteProblem(path)) return std::string(option) + ": cannot write " + path + ": " + *problem;
  file = path;
  return std::nullopt;
}

std::string SceneNames() {
  std::string names;
  for (const auto& scene : scenes::BuildList()) names += (names.empty() ? "" : ", ") + scene.name;
  return names;
}

const std::vector<Option>& Options() {
  static const std::vector<Option> options = {
      {"--headless", "", "run without windows (for machines without a display)",
       [](PlayerOptions& o, std::string_view) -> std::optional<std::string> {
         o.headless = true;
         return std::nullopt;
       }},
      {"--data", "DIR", "the persistent data folder (created when missing)",
       [](PlayerOptions& o, std::string_view value) -> std::optional<std::string> {
         o.dataFolder = value;
         return std::nullopt;
       }},
      {"--assets", "DIR", "the packaged-assets folder (default: the one the build made)",
       [](PlayerOptions& o, std::string_view value) -> std::optional<std::string> {
         o.assetsFolder = value;
         return std::nullopt;
       }},
      {"--frames", "N", "run N frames, then quit",
       [](PlayerOptions& o, std::string_view value) -> std::optional<std::string> {
         auto frames = ParseNumber<long>(value);
         if (!frames || *frames < 0) return "--frames needs a whole number of frames, not '" + std::string(value) + "'";
         o.frameLimit = *frames;
         return std::nullopt;
       }},
      {"--fps", "F", "frames per second (default 60; 0 runs frames back to back)",
       [](PlayerOptions& o, std::string_view value) -> std::optional<std::string> {
         // Below one frame a second the player would look hung; nan and inf are no rate at all.
         auto fps = ParseNumber<double>(value);
         if (!fps || !(*fps == 0 || (std::isfinite(*fps) && *fps >= 1))) {
           return "--fps needs 0 or a number of frames per second of at least 1, not '" + std::string(value) + "'";
         }
         o.framesPerSecond = *fps;
         return std::nullopt;
       }},
      {"--scene", "NAME|INDEX", "start in this scene of the build list (default: the first)",
       [](PlayerOptions& o, std::string_view value) -> std::optional<std::string> {
         const auto index = SceneIndex(value);
         if (!index) {
           return "--scene needs a scene of the build list (" + SceneNames() + "), not '" + std::string(value) + "'";
         }
         o.firstScene = *index;
         return std::nullopt;
       }},
      {"--keys", "SCRIPT", "arrow-key presses on a timeline, e.g. down@0.1-0.2,left@0.5",
       [](PlayerOptions& o, std::string_view value) -> std::optional<std::string> {
         try {
           o.keys = engine::KeyScript::Parse(value);
         } catch (const engine::ArgumentException& error) {
           return "--keys: " + std::string(error.what());
         }
         return std::nullopt;
       }},
      {"--help", "", "print this text",
       [](PlayerOptions& o, std::string_view) -> std::optional<std::string> {
         o.showHelp = true;
         return std::nullopt;
       }},
      {"--list", "", "print the file list's rows once start-up has built it, one a line: type, tab, file name",
       [](PlayerOptions& o, std::string_view) -> std::optional<std::string> {
         o.listRows = true;
         return std::nullopt;
       }},
      {"--tap", "NAME", "tap the first row of the file list with that file name",
       [](PlayerOptions& o, std::string_view value) -> std::optional<std::string> {
         o.tapRow = value;
         return std::nullopt;
       }},
      {"--pick", "PATH", "press the button that opens the file picker and pick PATH",
       [](PlayerOptions& o, std::string_view value) -> std::optional<std::string> {
         o.pick = true;
         o.pickedPath = value;
         return std::nullopt;
       }},
      {"--pick-cancel", "", "press the button that opens the file picker and cancel it",
       [](PlayerOptions& o, std::string_view) -> std::optional<std::string> {
         o.pick = true;
         o.pickedPath.reset();
         return std::nullopt;
       }},
      {"--until-loaded", "", "run until the first model load ends, then quit (exit status 1 when it fails)",
       [](PlayerOptions& o, std::string_view) -> std::optional<std::string> {
         o.untilLoaded = true;
         return std::nullopt;
       }},
      {"--report", "FILE", "write a JSON summary of the final state to FILE at the end of the run",
       [](PlayerOptions& o, std::string_view value) { return TakeOutputFile("--report", value, o.reportFile); }},
      {"--screenshot-phone", "FILE", "write the phone window's last frame to FILE as PNG at the end of the run",
       [](PlayerOptions& o, std::string_view value) {
         return TakeOutputFile("--screenshot-phone", value, o.phoneScreenshot);
       }},
      {"--screenshot-glasses", "FILE", "write the glasses window's last frame to FILE as PNG at the end of the run",
       [](PlayerOptions& o, std::string_view value) {
         return TakeOutputFile("--screenshot-glasses", value, o.glassesScreenshot);
       }},
      {"--answer", "yes|no", "press Yes or No of the open dialog on the next frame",
       [](PlayerOptions& o, std::string_view value) -> std::optional<std::string> {
         if (value != "yes" && value != "no") return "--answer needs yes or no, not '" + std::string(value) + "'";
         o.answerYes = value == "yes";
         return std::nullopt;
       }},
  };
  return options;
}

}  // namespace

std::variant<PlayerOptions, CommandLineError> CommandLine::Parse(std::span<const char* const> arguments,
                                                                 const PlayerOptions& defaults) {
  PlayerOptions options = defaults;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    const Option* option = nullptr;
    for (const auto& candidate : Options()) {
      if (candidate.name == argument) option = &candidate;
    }
    if (option == nullptr) return CommandLineError{"unknown option '" + std::string(argument) + "'"};
    std::string_view value;
    if (!option->valueName.empty()) {
      if (i + 1 >= arguments.size()) return CommandLineError{std::string(argument) + " needs a value"};
      value = arguments[++i];
    }
    if (auto error = option->apply(options, value)) return CommandLineError{*error};
  }
  return options;
}

std::string CommandLine::Usage() {
  std::string text = "Usage: model-viewer [options]\n\nOptions:\n";
  for (const auto& option : Options()) {
    std::string left = std::string(option.name);
    if (!option.valueName.empty()) left += " " + std::string(option.valueName);
    left.resize(std::max<std::size_t>(left.size() + 2, 20), ' ');
    text += "  " + left + std::string(option.help) + "\n";
  }
  return text;
}

std::string CommandLine::DefaultDataFolder() {
  namespace fs = std::filesystem;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    return (fs::path(xdg) / "model-viewer").string();
  }
  const char* home = std::getenv("HOME");
  return (fs::path(home != nullptr ? home : ".") / ".local" / "share" / "model-viewer").string();
}

}  // namespace host
