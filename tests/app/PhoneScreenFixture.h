#pragma once
// The phone's controller screen for the app's suites: a data folder of its own per test, the
// Yes/No dialog template with its buttons wired as a scene would, and taps on its buttons through
// the event system.

#include <filesystem>
#include <fstream>
#include <string>

#include "app/Dialog/YesNoDialog.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Text.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/UiFixture.h"

namespace app::testing {

class PhoneScreenFixture : public engine::testing::UiFixture {
 protected:
  PhoneScreenFixture() { engine::Application::SetPersistentDataPath(data.string()); }

  // An empty file under the data folder, with its folders.
  std::filesystem::path AddFile(const std::string& relativePath) const {
    const auto path = data / relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "model";
    return path;
  }

  // A full-screen overlay, then a panel with the message and the two buttons.
  static engine::Prefab& DialogTemplate() {
    return engine::Prefab::Create("YesNoDialog", [](engine::GameObject& root) {
      root.AddComponent<engine::RectTransform>().size = {1080, 1920};
      auto& dialog = root.AddComponent<YesNoDialog>();
      dialog.overlay = &AddPanel("Overlay", root.transform(), {540, 960}, {1080, 1920}).gameObject();
      auto& panel = AddPanel("Panel", root.transform(), {540, 960}, {800, 400});
      dialog.dialogPanel = &panel.gameObject();
      auto& message = engine::RectTransform::Create("Message", &panel.transform());
      message.size = {760, 200};
      dialog.messageText = message.gameObject().AddComponent<engine::Text>();
      dialog.yesButton = AddButton("YesButton", panel.transform(), {340, 860});
      dialog.noButton = AddButton("NoButton", panel.transform(), {740, 860});
    });
  }

  static YesNoDialog* OpenDialog() { return engine::FindObjectOfType<YesNoDialog>(); }
  static std::string OpenQuestion() { return OpenDialog()->messageText->text; }

  // Taps Yes or No of the open dialog where it stands on the screen.
  void Answer(bool yes) {
    const engine::Button& button = yes ? *OpenDialog()->yesButton : *OpenDialog()->noButton;
    const auto& rect = *button.GetComponent<engine::RectTransform>();
    Tap(rect.LocalPointToScreenPoint(rect.rect().center()));
  }

  engine::testing::TempFolder dataFolder{"phone_screen"};
  const std::filesystem::path data = dataFolder.path();
};

}  // namespace app::testing
