#include "host/CommandLine.h"

#include <CLI/CLI.hpp>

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

// A refused value. Thrown past CLI11, which would put the option's name and a colon before a
// validator's message, so that the user reads our text whole.
struct Refusal {
  std::string message;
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

std::string SceneNames() {
  std::string names;
  for (const auto& scene : scenes::BuildList()) names += (names.empty() ? "" : ", ") + scene.name;
  return names;
}

// A file the run can write at its end; CLI11 names the option before the problem.
const CLI::Validator writable(
    [](std::string& file) {
      const auto problem = WriteProblem(file);
      return problem ? "cannot write " + file + ": " + *problem : std::string();
    },
    "");

// A key script; CLI11 names the option before the script's fault.
const CLI::Validator keyScript(
    [](std::string& script) {
      try {
        engine::KeyScript::Parse(script);
        return std::string();
      } catch (const engine::ArgumentException& error) {
        return std::string(error.what());
      }
    },
    "");

// Refuses a value that accepts does not take, saying what the option needs.
CLI::Validator Needs(std::string option, std::string need, std::function<bool(std::string_view)> accepts) {
  return CLI::Validator(
      [option = std::move(option), need = std::move(need), accepts = std::move(accepts)](std::string& value) {
        if (!accepts(value)) throw Refusal{option + " needs " + need + ", not '" + value + "'"};
        return std::string();
      },
      "");
}

// The options, bound to the fields they fill. Each runs when it is read, so a later one wins.
void AddOptions(CLI::App& app, PlayerOptions& o) {
  app.set_help_flag();
  app.allow_extras();
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.get_formatter()->column_width(28);

  app.add_flag("--headless", o.headless, "run without windows (for machines without a display)");
  app.add_option("--data", o.dataFolder, "the persistent data folder (created when missing)")->type_name("DIR");
  app.add_option("--assets", o.assetsFolder, "the packaged-assets folder (default: the one the build made)")
      ->type_name("DIR");
  app.add_option_function<std::string>(
         "--frames", [&o](const std::string& value) { o.frameLimit = ParseNumber<long>(value); },
         "run N frames, then quit")
      ->type_name("N")
      ->check(Needs("--frames", "a whole number of frames", [](std::string_view value) {
        const auto frames = ParseNumber<long>(value);
        return frames && *frames >= 0;
      }));
  app.add_option_function<std::string>(
         "--fps", [&o](const std::string& value) { o.framesPerSecond = *ParseNumber<double>(value); },
         "frames per second (default 60; 0 runs frames back to back)")
      ->type_name("F")
      ->check(Needs("--fps", "0 or a number of frames per second of at least 1", [](std::string_view value) {
        // Below one frame a second the player would look hung; nan and inf are no rate at all.
        const auto fps = ParseNumber<double>(value);
        return fps && (*fps == 0 || (std::isfinite(*fps) && *fps >= 1));
      }));
  app.add_option_function<std::string>(
         "--scene", [&o](const std::string& value) { o.firstScene = *SceneIndex(value); },
         "start in this scene of the build list (default: the first)")
      ->type_name("NAME|INDEX")
      ->check(Needs("--scene", "a scene of the build list (" + SceneNames() + ")",
                    [](std::string_view value) { return SceneIndex(value).has_value(); }));
  app.add_option_function<std::string>(
         "--keys", [&o](const std::string& value) { o.keys = engine::KeyScript::Parse(value); },
         "arrow-key presses on a timeline, e.g. down@0.1-0.2,left@0.5")
      ->type_name("SCRIPT")
      ->check(keyScript);
  app.add_flag("--help", o.showHelp, "print this text");
  app.add_flag("--list", o.listRows,
               "print the file list's rows once start-up has built it, one a line: type, tab, file name");
  app.add_option("--tap", o.tapRow, "tap the first row of the file list with that file name")->type_name("NAME");
  app.add_option_function<std::string>(
         "--pick",
         [&o](const std::string& value) {
           o.pick = true;
           o.pickedPath = value;
         },
         "press the button that opens the file picker and pick PATH")
      ->type_name("PATH");
  app.add_flag_callback(
      "--pick-cancel",
      [&o] {
        o.pick = true;
        o.pickedPath.reset();
      },
      "press the button that opens the file picker and cancel it");
  app.add_flag("--until-loaded", o.untilLoaded,
               "run until the first model load ends, then quit (exit status 1 when it fails)");
  app.add_option("--report", o.reportFile, "write a JSON summary of the final state to FILE at the end of the run")
      ->type_name("FILE")
      ->check(writable);
  app.add_option("--screenshot-phone", o.phoneScreenshot,
                 "write the phone window's last frame to FILE as PNG at the end of the run")
      ->type_name("FILE")
      ->check(writable);
  app.add_option("--screenshot-glasses", o.glassesScreenshot,
                 "write the glasses window's last frame to FILE as PNG at the end of the run")
      ->type_name("FILE")
      ->check(writable);
  app.add_option_function<std::string>(
         "--answer", [&o](const std::string& value) { o.answerYes = value == "yes"; },
         "press Yes or No of the open dialog on the next frame")
      ->type_name("yes|no")
      ->check(Needs("--answer", "yes or no", [](std::string_view value) { return value == "yes" || value == "no"; }));
  for (CLI::Option* option : app.get_options()) option->trigger_on_parse();
}

}  // namespace

std::variant<PlayerOptions, CommandLineError> CommandLine::Parse(std::span<const char* const> arguments,
                                                                 const PlayerOptions& defaults) {
  PlayerOptions options = defaults;
  CLI::App app("", "model-viewer");
  AddOptions(app, options);
  // CLI11 reads the arguments from the back.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    app.parse(reversed);
  } catch (const Refusal& refusal) {
    return CommandLineError{refusal.message};
  } catch (const CLI::ArgumentMismatch& error) {
    // CLI11's message starts with the option's name and a colon.
    const std::string_view text = error.what();
    return CommandLineError{std::string(text.substr(0, text.find(':'))) + " needs a value"};
  } catch (const CLI::Error& error) {
    return CommandLineError{error.what()};
  }
  if (!app.remaining().empty()) return CommandLineError{"unknown option '" + app.remaining().front() + "'"};
  return options;
}

std::string CommandLine::Usage() {
  PlayerOptions options;
  CLI::App app("", "model-viewer");
  AddOptions(app, options);
  return app.help();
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
