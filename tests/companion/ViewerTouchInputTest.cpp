// The viewer scene's touch-sensor bindings, each gesture driven through the arrow-key simulation
// against a model on show.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/CustomController/CustomController.h"
#include "app/CustomController/FileListItem.h"
#include "app/Manager/ModelManager.h"
#include "app/Utilities/CanvasCameraFollower.h"
#include "engine/animation/Animation.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyScript.h"
#include "engine/input/KeyScriptPlayer.h"
#include "engine/interaction/BoundsControl.h"
#include "engine/math/Rotation.h"
#include "engine/render/Renderer.h"
#include "engine/xr/XROrigin.h"
#include "scenes/BuildList.h"
#include "tests/companion/TestSupport.h"
#include "tests/import/RunFramesUntil.h"
#include "tests/import/TestModels.h"
#include "tests/support/EngineTest.h"

namespace companion {
namespace {

using testing::ExpectNear;

// The viewer scene with a model of two long clips on show. Its data folder holds that model, and
// its samples fail to copy at once (there are no packaged assets), so the copy run is over before
// a gesture begins. The clock has not moved yet: a key script's times count from now.
class ViewerTouchInputTest : public engine::testing::EngineTest {
 public:
  // The paths are set before the scene loads, because its start-up reads the data folder and tries
  // to copy the samples. The order after that matters too: wait until the copy run has reported
  // its end, click the file, then wait until a model is there.
  ViewerTouchInputTest() {
    engine::Application::SetPersistentDataPath(models.folder().string());
    engine::Application::SetStreamingAssetsPath((models.folder() / "no assets").string());
    const auto file = models.Box("clips.glb", {1, 1, 1}, {{"A", 10}, {"B", 10}}, {0.5f, 0, 0});
    engine::SceneManager::SetBuildList(scenes::BuildList());
    engine::SceneManager::LoadScene(0);
    engine::SceneManager::ApplyPendingLoad();
    // Searches the whole log on each call, so a message written before the wait began is found as
    // well.
    const auto logged = [this](const std::string& text) {
      const auto texts = log->Texts();
      return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    EXPECT_TRUE(engine::testing::RunFramesUntil(*loop, [&] { return logged("OnCopyCompleted"); }));
    controller().FileItemClicked(app::FileTypes::Data, file);
    EXPECT_TRUE(engine::testing::RunFramesUntil(*loop, [&] { return model() != nullptr; }));
    // The waiting frames must not advance time, otherwise a key at 0.1 s would already lie in the
    // past when Drive starts.
    EXPECT_EQ(engine::Time::unscaledTime(), 0.0f);
  }

  // Looks the object up on each call instead of keeping a pointer. The result is dereferenced
  // unchecked, so this and the accessors below need the loaded scene.
  app::CustomController& controller() const { return *engine::FindObjectOfType<app::CustomController>(); }
  app::ModelManager& manager() const { return *engine::FindObjectOfType<app::ModelManager>(); }
  app::CanvasCameraFollower& panel() const { return *engine::FindObjectOfType<app::CanvasCameraFollower>(); }
  engine::Transform& camera() const { return engine::XROrigin::FindCamera(false)->transform(); }
  // The model is recognised by its BoundsControl. Null means that none is on show yet, which the
  // constructor uses as its waiting condition.
  engine::GameObject* model() const {
    const auto controls = engine::FindObjectsOfType<engine::BoundsControl>();
    return controls.empty() ? nullptr : &controls.front()->gameObject();
  }
  engine::Animation& animation() const { return *model()->GetComponent<engine::Animation>(); }
  engine::Vector3 modelBoundsCenter() const {
    const auto renderers = model()->GetComponentsInChildren<engine::Renderer>();
    // Starts from a real renderer's bounds, because an empty box at the origin would pull the
    // centre towards zero. The model needs at least one renderer.
    engine::Bounds bounds = renderers.front()->bounds();
    for (const auto* renderer : renderers) bounds.Encapsulate(renderer->bounds());
    return bounds.center;
  }
  bool listed(const std::string& fileName) const {
    for (const auto* row : engine::FindObjectsOfType<app::FileListItem>()) {
      // Compares the file name without its folder, so callers pass a name such as fresh.obj.
      if (row->fileInfo().filename() == fileName) return true;
    }
    return false;
  }
  void Drive(const char* keys, int frames) {
    // Lives only for this call, so the keys are played while exactly these frames run.
    engine::KeyScriptPlayer player(engine::InputSystem::Current(), engine::KeyScript::Parse(keys));
    RunFrames(frames);
  }

  engine::testing::TestModels models;
};

// The cases are built before any fixture exists, so their steps are functions that receive the
// fixture later. They are not members of it, which is why the fixture's helpers are public.
struct BindingCase {
  const char* name;
  const char* keys;
  // What is set up before the gesture, and what the gesture must have done.
  std::function<void(ViewerTouchInputTest&)> arrange;
  std::function<void(ViewerTouchInputTest&)> check;
};

// Shows the case by name in failure messages, as the stored functions have no readable form.
void PrintTo(const BindingCase& binding, std::ostream* out) { *out << binding.name; }

// Adds the parameter on top of the scene fixture. The case functions take the base class, so they
// do not depend on this one.
class ViewerTouchBindingTest : public ViewerTouchInputTest, public ::testing::WithParamInterface<BindingCase> {};

TEST_P(ViewerTouchBindingTest, TheGestureDoesWhatTheSceneBindsToIt) {
  GetParam().arrange(*this);
  // Two seconds cover the slowest gestures here: a tap is decided 0.5 s after its first press, at
  // 0.6 s, and the long press begins about one second into its hold.
  Drive(GetParam().keys, 120);  // 2 s at 60 frames per second
  GetParam().check(*this);
}

// Each case first puts the scene into a state that the expected result contradicts, so a gesture
// that does nothing fails. Next is tried with the animation stopped, and previous with it playing.
INSTANTIATE_TEST_SUITE_P(
    Gestures, ViewerTouchBindingTest,
    ::testing::Values(
        BindingCase{"SingleTapPlaysTheNextClip", "down@0.1-0.2",
                    [](ViewerTouchInputTest& viewer) {
                      viewer.manager().OnNextAnimation();  // clip A
                      // Stopped on purpose, so that playing afterwards can only come from the tap.
                      viewer.manager().OnAnimationPlaySettings(false);
                    },
                    [](ViewerTouchInputTest& viewer) {
                      EXPECT_TRUE(viewer.animation().isPlaying());
                      EXPECT_EQ(viewer.animation().clip->name, "B");
                    }},
        BindingCase{"DoubleTapResetsThePosition", "down@0.1-0.2,down@0.3-0.4",
                    [](ViewerTouchInputTest& viewer) {
                      viewer.manager().OnAnimationPlaySettings(false);  // its clip would move the box on
                      viewer.model()->transform().SetPosition({5, 5, 5});
                      // Yaw of 90 degrees turns the camera's forward to +x, so a reset to a fixed
                      // spot ahead of an unturned camera would be noticed.
                      viewer.camera().SetRotation(engine::Euler(0, 90, 0));
                    },
                    [](ViewerTouchInputTest& viewer) {
                      const engine::Transform& camera = viewer.camera();
                      // The centre of the visible bounds is expected 1.5 units ahead of the
                      // camera, not the model's transform origin, which may lie elsewhere.
                      ExpectNear(viewer.modelBoundsCenter(), camera.position() + camera.forward() * 1.5f);
                    }},
        BindingCase{"TripleTapRefreshesTheList", "down@0.1,down@0.2,down@0.3",
                    [](ViewerTouchInputTest& viewer) {
                      // The temporary stream closes at the end of this statement, so the empty
                      // file is on disk before the gesture asks for a refresh.
                      std::ofstream(viewer.models.folder() / "fresh.obj") << "";
                      // Proves that the list does not pick up new files by itself before the tap.
                      EXPECT_FALSE(viewer.listed("fresh.obj"));
                    },
                    [](ViewerTouchInputTest& viewer) { EXPECT_TRUE(viewer.listed("fresh.obj")); }},
        BindingCase{"LongPressSnapsTheGlassesPanelToTheCamera", "down@0.1-1.3",
                    [](ViewerTouchInputTest& viewer) {
                      // The hold lasts 1.2 s: long enough for the long press at about 1.1 s, and
                      // released before the next repeat 0.3 s later.
                      viewer.panel().smoothSpeed = 0;  // the panel only moves when it is snapped
                      viewer.camera().SetRotation(engine::Euler(0, 90, 0));
                    },
                    [](ViewerTouchInputTest& viewer) {
                      const engine::Transform& camera = viewer.camera();
                      // One unit ahead of the turned camera, so the panel has to end up at the
                      // camera position plus +x.
                      ExpectNear(viewer.panel().transform().position(), camera.position() + camera.forward());
                      ExpectNear(viewer.panel().transform().forward(), camera.forward());
                    }},
        BindingCase{"LeftArrowIsNextAndPlays", "left@0.1",
                    [](ViewerTouchInputTest& viewer) { viewer.manager().OnAnimationPlaySettings(false); },
                    [](ViewerTouchInputTest& viewer) { EXPECT_TRUE(viewer.animation().isPlaying()); }},
        BindingCase{"RightArrowIsPreviousAndStops", "right@0.1",
                    [](ViewerTouchInputTest& viewer) { ASSERT_TRUE(viewer.animation().isPlaying()); },
                    [](ViewerTouchInputTest& viewer) { EXPECT_FALSE(viewer.animation().isPlaying()); }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace companion
