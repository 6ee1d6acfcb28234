#pragma once
// The model viewer's loading road for the app's suites, wired as the viewer scene wires it: a main
// camera, the model root, the bounds visuals template, the controller screen with its two loading
// dialogs (hidden, each with its text and slider), and the model manager, all started.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "app/CustomController/CustomController.h"
#include "app/Dialog/LoadingDialog.h"
#include "app/Manager/ModelManager.h"
#include "app/Manager/SampleFileManager.h"
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/import/RunFramesUntil.h"
#include "tests/import/TestModels.h"
#include "tests/support/EngineTest.h"

namespace app::testing {

class ModelViewerFixture : public engine::testing::EngineTest {
 protected:
  ModelViewerFixture() {
    manager._mainCamera = mainCamera;
    manager._customController = controller;
    manager._modelRoot = modelRoot;
    manager._boundingBoxVisual = engine::Prefab::Create("BoundingBoxVisual", [](engine::GameObject& root) {
      engine::GameObject::Create("Corner", &root.transform()).transform().SetLocalPosition({0.5f, 0.5f, 0.5f});
    });
    engine::GameObject& samples = engine::GameObject::Create("SampleFileManager");
    samples.SetActive(false);  // never copies; nothing here needs the list
    controller._sampleFileManager = samples.AddComponent<SampleFileManager>();
    controller._fileListContents = engine::GameObject::Create("FileList");
    controller._controllerloadingDialog = Dialog("PhoneLoading").gameObject();
    controller._glassloadingDialog = Dialog("GlassLoading").gameObject();
    RunFrames(1);
    log->Clear();
  }

  // Raises a confirmed request for the file, as the controller does after Yes.
  void Request(const std::filesystem::path& file) { controller.FileItemClicked(FileTypes::Data, file); }

  bool Logged(const std::string& text) const {
    const auto texts = log->Texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  // Until the load has ended: its last progress report, or its error.
  bool RunUntilLoadEnds() {
    return engine::testing::RunFramesUntil(*loop, [this] {
      const auto texts = log->Texts();
      return std::any_of(texts.begin(), texts.end(), [](const std::string& text) {
        return text == "OnProgress : 1" || text.starts_with("OnError : ");
      });
    });
  }
  // Requests the file and runs until its load has ended, and one frame more, in which the model it
  // replaces goes; with a fresh log.
  void Show(const std::filesystem::path& file) {
    log->Clear();
    Request(file);
    ASSERT_TRUE(RunUntilLoadEnds());
    RunFrames(1);
  }

  // The model on show: the shown child of the model root.
  engine::GameObject* Model() const {
    for (std::size_t i = 0; i < modelRoot.transform().childCount(); ++i) {
      engine::GameObject& child = modelRoot.transform().GetChild(i).gameObject();
      if (child.IsAlive() && child.activeSelf()) return &child;
    }
    return nullptr;
  }
  engine::Animation& ModelAnimation() const { return *engine::Ref<engine::Animation>(Model()->GetComponent<engine::Animation>()); }

  LoadingDialog& Dialog(const std::string& name) {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.SetActive(false);
    auto& dialog = object.AddComponent<LoadingDialog>();
    dialog._progressText = engine::GameObject::Create("Text", &object.transform()).AddComponent<engine::Text>();
    dialog._progressSlider = engine::GameObject::Create("Slider", &object.transform()).AddComponent<engine::Slider>();
    dialog._modelManager = manager;
    return dialog;
  }
  LoadingDialog& PhoneDialog() const { return *controller._controllerloadingDialog->GetComponent<LoadingDialog>(); }
  LoadingDialog& GlassDialog() const { return *controller._glassloadingDialog->GetComponent<LoadingDialog>(); }

  engine::testing::TestModels models;
  engine::Camera& mainCamera = engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();
  engine::GameObject& modelRoot = engine::GameObject::Create("ModelRoot");
  CustomController& controller = engine::GameObject::Create("Controller").AddComponent<CustomController>();
  ModelManager& manager = engine::GameObject::Create("ModelManager").AddComponent<ModelManager>();
};

}  // namespace app::testing
