#pragma once
// One run of the model viewer: opens the phone window (unless headless), prepares its folders,
// loads the first scene and drives the player loop on the real clock until the application quits
// or the frame limit is reached.

#include <optional>
#include <string>

#include "engine/present/Presenter.h"
#include "host/PlayerOptions.h"

namespace host {

class Player {
 public:
  explicit Player(PlayerOptions options) : options_(std::move(options)) {}
  // Returns the process's exit status.
  int Run();

  // Creates a missing data folder; an error text when it cannot be made or read.
  static std::optional<std::string> PrepareDataFolder(const std::string& folder);

 private:
  engine::Presenter::Settings PresenterSettings() const;
  // Says why the run cannot go on; returns the exit status 2.
  static int Refuse(const std::string& why);

  PlayerOptions options_;
};

}  // namespace host
