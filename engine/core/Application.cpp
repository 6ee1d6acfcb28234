#include "engine/core/Application.h"

#include "engine/core/PlayerLoop.h"

namespace engine {
namespace {

// Set by the host or a test for one run; each new player loop starts from the defaults.
struct ApplicationState {
  explicit ApplicationState(PlayerLoop&) {}

  std::string version = MV_VERSION;
  std::string persistentDataPath;
  std::string streamingAssetsPath;
};

ApplicationState& State() { return PlayerLoop::Current().Service<ApplicationState>(); }

}  // namespace

const std::string& Application::version() { return State().version; }
void Application::SetVersion(std::string version) { State().version = std::move(version); }

const std::string& Application::persistentDataPath() { return State().persistentDataPath; }
void Application::SetPersistentDataPath(std::string path) { State().persistentDataPath = std::move(path); }

const std::string& Application::streamingAssetsPath() { return State().streamingAssetsPath; }
void Application::SetStreamingAssetsPath(std::string path) { State().streamingAssetsPath = std::move(path); }

void Application::Quit() {
  if (PlayerLoop::HasCurrent()) PlayerLoop::Current().RequestQuit();
}

}  // namespace engine
