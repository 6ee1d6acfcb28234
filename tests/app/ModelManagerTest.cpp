// The model manager: placing, fitting and equipping a loaded model, replacing it, resetting its
// pose, and playing or stepping through its clips.

#include "app/Manager/ModelManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/interaction/BoundsControl.h"
#include "engine/interaction/ObjectManipulator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "tests/app/ModelViewerFixture.h"
#include "tests/render/TestGeometry.h"

namespace app {
namespace {

using engine::Vector3;
using engine::testing::Near;
using ::testing::ElementsAre;

// Tests the model manager in a scene with a main camera and a model root, fed with small box
// files. Show brings a file through the loader to the manager, and the tests then read the model's
// transform, collider and animation. A new model is placed in front of the camera, scaled to the
// target size and equipped; the scale of that fit is remembered and applied again by a reset. A
// clip step plays at once and stops later, after the clip's length, so those tests advance time by
// running frames of a given duration.
class ModelManagerTest : public testing::ModelViewerFixture {
 protected:
  // The world box of the model's renderers.
  static engine::Bounds WorldBounds(engine::GameObject& model) {
    const auto renderers = model.GetComponentsInChildren<engine::Renderer>();
    // Starts from the first renderer's box, since an empty box at the origin would draw the origin
    // into the result. The model must have at least one renderer.
    engine::Bounds bounds = renderers.front()->bounds();
    for (const auto* renderer : renderers) bounds.Encapsulate(renderer->bounds());
    return bounds;
  }
  static float LargestSide(const engine::Bounds& bounds) {
    const Vector3 size = bounds.size();
    return std::max({size.x, size.y, size.z});
  }
  std::vector<std::string> ClipSteps(int count) {
    std::vector<std::string> played;
    for (int i = 0; i < count; ++i) {
      // No frame runs between the steps, so the stops they schedule cannot interfere with the
      // names collected.
      manager.OnNextAnimation();
      played.push_back(ModelAnimation().clip->name);
    }
    return played;
  }
};

struct FitCase {
  std::string name;
  float rootScale;
  // The fit expected for a box whose longest side is 2. Under a root of scale 1 it is 0.35, a
  // world side of 0.7; under a root of scale 2 it is 0.175, because 2 x 2 x 0.175 is 0.7 again.
  float localScale;
};

class ModelFitTest : public ModelManagerTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(ModelFitTest, ANewModelStandsAtCameraForwardTimesOneAndAHalfFittedEquippedAndShown) {
  modelRoot.transform().SetLocalScale(Vector3(GetParam().rootScale));
  mainCamera.transform().SetPosition({2, 0, 0});  // not added: the model's origin lands at forward x 1.5
  Show(models.Box("box.glb", {2, 1, 0.5f}));

  engine::GameObject* model = Model();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->transform().parent(), &modelRoot.transform());
  // The camera is not turned, so its forward is (0, 0, 1), and 1.5 times that is the whole
  // position.
  EXPECT_TRUE(Near(model->transform().position(), {0, 0, 1.5f}));
  EXPECT_TRUE(Near(model->transform().localScale(), Vector3(GetParam().localScale)));
  EXPECT_NEAR(LargestSide(WorldBounds(*model)), ModelManager::TARGET_SIZE, 1e-5f);

  const auto* collider = model->GetComponent<engine::BoxCollider>();
  ASSERT_NE(collider, nullptr);
  // A collider's size is in the model's own space: at root scale 1 the world box measures 0.7 x
  // 0.35 x 0.175, and divided by 0.35 it gives 2 x 1 x 0.5.
  EXPECT_TRUE(Near(collider->size, {2, 1, 0.5f})) << "world bounds over world scale";
  EXPECT_TRUE(Near(collider->center, {0, 0, 0}));
  auto* control = model->GetComponent<engine::BoundsControl>();
  ASSERT_NE(control, nullptr);
  EXPECT_NE(control->visuals(), nullptr) << "built from the template at once";
  const auto* manipulator = model->GetComponent<engine::ObjectManipulator>();
  ASSERT_NE(manipulator, nullptr);
  EXPECT_EQ(manipulator->selectMode, engine::SelectMode::Multiple);
}

INSTANTIATE_TEST_SUITE_P(RootScales, ModelFitTest,
                         ::testing::Values(FitCase{"RootAtScaleOne", 1, 0.35f}, FitCase{"RootAtScaleTwo", 2, 0.175f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ModelManagerTest, AModelThatMeasuresNothingKeepsScaleOneAndGetsAZeroColliderAtItsOrigin) {
  // Shown first so that the manager has a fit of 0.35 to remember.
  Show(models.Box("box.glb", {2, 1, 0.5f}));
  Show(models.Box("flat.glb", {0, 0, 0}, {}, {0, 0, 0}));
  engine::GameObject* model = Model();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->name, "flat");
  // With a size of zero there is nothing to divide by, so the scale stays 1 and the remembered fit
  // is not replaced.
  EXPECT_TRUE(Near(model->transform().localScale(), {1, 1, 1}));
  const auto* collider = model->GetComponent<engine::BoxCollider>();
  EXPECT_TRUE(Near(collider->size, {0, 0, 0}));
  EXPECT_TRUE(Near(collider->center, {0, 0, 0}));

  manager.OnResetPosition();
  EXPECT_TRUE(Near(model->transform().localScale(), Vector3(0.35f))) << "the reset applies the earlier model's fit";
}

TEST_F(ModelManagerTest, ASecondModelReplacesTheFirstAndAFailedLoadKeepsIt) {
  Show(models.Box("first.glb", {1, 1, 1}));
  // A Ref turns false once its object is destroyed, so the check after the second load is valid
  // where a plain pointer would dangle.
  engine::Ref<engine::GameObject> first = Model();
  Show(models.Box("second.glb", {1, 1, 1}));
  EXPECT_FALSE(first) << "destroyed";
  ASSERT_NE(Model(), nullptr);
  EXPECT_EQ(Model()->name, "second");

  Show(models.Write("broken.glb", "not a model"));
  ASSERT_NE(Model(), nullptr);
  EXPECT_EQ(Model()->name, "second");
  // One child means that the replaced model is gone and that the failed load added nothing.
  EXPECT_EQ(modelRoot.transform().childCount(), 1u);
}

TEST_F(ModelManagerTest, ResetTurnsTheModelToTheCameraHeadingRestoresItsFitAndCentresItInFront) {
  // The box lies half a unit off the model's origin, so centring its bounds and placing its origin
  // give different results.
  Show(models.Box("box.glb", {2, 1, 0.5f}, {}, {0.5f, 0, 0}));
  engine::GameObject& model = *Model();
  model.transform().SetLocalScale({2, 2, 2});  // as the manipulator would
  model.transform().SetRotation(engine::Euler(10, 20, 30));
  mainCamera.transform().SetPosition({0, 1.6f, 0});
  mainCamera.transform().SetRotation(engine::Euler(30, 45, 0));  // looking 30 degrees down

  manager.OnResetPosition();
  EXPECT_TRUE(Near(model.transform().eulerAngles(), {0, 45, 0})) << "upright, only the heading copied";
  EXPECT_TRUE(Near(model.transform().localScale(), Vector3(0.35f)));
  const engine::Bounds bounds = WorldBounds(model);
  // Unlike the first placement, the reset adds the camera's position and brings the centre of the
  // bounds, not the origin, to the point ahead.
  const Vector3 ahead = mainCamera.transform().forward() * 1.5f;
  EXPECT_TRUE(Near(bounds.center, Vector3(0, 1.6f, 0) + ahead));
  // Looking down by 30 degrees, 1.5 units ahead lie 1.5 x sin 30 = 0.75 below the camera's height.
  EXPECT_NEAR(bounds.center.y, 1.6f - 0.75f, 1e-5f);
  // Turned by 45 degrees, the collider encloses the world-aligned box, larger than the model's own.
  const float turned = (2 + 0.5f) * std::sqrt(0.5f);
  // Turned by 45 degrees, both horizontal sides of the world box become 2 x 0.707 + 0.5 x 0.707,
  // about 1.77 before scaling, while the height stays 1.
  EXPECT_TRUE(Near(model.GetComponent<engine::BoxCollider>()->size, {turned, 1, turned}));
}

TEST_F(ModelManagerTest, ResetWithoutAModelOrACameraChangesNothing) {
  EXPECT_NO_THROW(manager.OnResetPosition());
  EXPECT_EQ(modelRoot.transform().childCount(), 0u);
  EXPECT_TRUE(log->Texts().empty());

  Show(models.Box("box.glb", {1, 1, 1}));
  engine::GameObject& model = *Model();
  model.transform().SetPosition({5, 5, 5});
  // The mainCamera reference is dead from here on. The reset then finds no camera and leaves the
  // model where it is.
  engine::Object::DestroyImmediate(mainCamera.gameObject());
  manager.OnResetPosition();
  EXPECT_TRUE(Near(model.transform().position(), {5, 5, 5}));
}

TEST_F(ModelManagerTest, AnimatedModelsPlayWhenShownAndClipStepsCycleFromTheFirstClipOfEachModel) {
  Show(models.Box("clips.glb", {1, 1, 1}, {{"A", 1}, {"B", 1}, {"C", 1}}));
  EXPECT_TRUE(ModelAnimation().isPlaying()) << "the first clip plays from the first frame it is shown";
  // The first step gives "A" again although it is already playing, because stepping starts at the
  // first clip and not at the one after it. With three clips the fourth step wraps round.
  EXPECT_THAT(ClipSteps(5), ElementsAre("A", "B", "C", "A", "B"));

  Show(models.Box("again.glb", {1, 1, 1}, {{"X", 1}, {"Y", 1}}));
  // Carrying on from the first model would have meant its third clip; the count starts anew with
  // each model.
  EXPECT_THAT(ClipSteps(1), ElementsAre("X"));
}

TEST_F(ModelManagerTest, TheToggleStopsAtOnceAndAStepAfterItStillPlays) {
  Show(models.Box("clips.glb", {1, 1, 1}, {{"A", 2}}));
  manager.OnAnimationPlaySettings(false);
  EXPECT_FALSE(ModelAnimation().isPlaying());
  // A step plays its clip even though the toggle is off.
  manager.OnNextAnimation();
  EXPECT_TRUE(ModelAnimation().isPlaying());

  // Off while the step waits: stopped at once, and the step's own stop later finds nothing on.
  manager.OnAnimationPlaySettings(false);
  EXPECT_FALSE(ModelAnimation().isPlaying());
  manager.OnAnimationPlaySettings(true);
  // The step's stop was set for the clip's 2 seconds and is not withdrawn by the toggle, so within
  // these 3 seconds it ends the play that the toggle started again.
  RunFrames(3, 1.0);
  EXPECT_FALSE(ModelAnimation().isPlaying()) << "the step's stop ended the toggle's play";
  EXPECT_THAT(log->Texts(engine::LogLevel::Exception), ::testing::IsEmpty());
}

TEST_F(ModelManagerTest, EachStepStopsWhateverPlaysWhenItsOwnWaitEnds) {
  Show(models.Box("clips.glb", {1, 1, 1}, {{"A", 3}, {"B", 5}, {"Zero", 0}}));
  manager.OnNextAnimation();   // A, stops at 3 s
  RunFrames(1, 1.0);
  manager.OnNextAnimation();   // B, cut off by A's stop
  RunFrames(1, 1.0);
  // Two seconds in, neither stop is due: A's comes at 3 seconds, and B's own at 1 + 5 = 6.
  EXPECT_TRUE(ModelAnimation().isPlaying());
  // Reaches 3 seconds, when the stop scheduled for A ends B.
  RunFrames(1, 1.0);
  EXPECT_FALSE(ModelAnimation().isPlaying()) << "B ended 2 s in";

  manager.OnNextAnimation();  // a clip of length 0 stops in a later frame, not at once
  EXPECT_EQ(ModelAnimation().clip->name, "Zero");
  EXPECT_TRUE(ModelAnimation().isPlaying());
  // A single frame is enough for the stop of a clip without length.
  RunFrames(1);
  EXPECT_FALSE(ModelAnimation().isPlaying());
}

TEST_F(ModelManagerTest, WithoutClipsOrWithoutAModelTheAnimationControlsDoNothing) {
  // No model has been shown yet, so both calls have nothing to act on.
  manager.OnAnimationPlaySettings(true);
  manager.OnNextAnimation();
  Show(models.Box("still.glb", {1, 1, 1}));
  // A file without clips brings no Animation component, so the calls below have none to drive.
  EXPECT_EQ(Model()->GetComponent<engine::Animation>(), nullptr);
  // Drops the lines of the load itself, so that the final check sees only what the animation
  // controls log.
  log->Clear();
  manager.OnAnimationPlaySettings(false);
  manager.OnNextAnimation();
  RunFrames(2);
  EXPECT_THAT(log->Texts(), ::testing::IsEmpty());
}

TEST_F(ModelManagerTest, ACancelGoesToTheLoaderAndIsLogged) {
  manager.ModelLoadCancel();
  EXPECT_THAT(log->Texts(), ElementsAre("ModelLoadCancel")) << "no load to cancel yet";

  // Only starts the load and does not wait for it, so there is something to cancel.
  Request(models.Box("box.glb", {1, 1, 1}));
  log->Clear();
  manager.ModelLoadCancel();
  EXPECT_THAT(log->Texts(), ElementsAre("ThrowIfCancellationRequested", "ModelLoadCancel"));
  ASSERT_TRUE(RunUntilLoadEnds());
  EXPECT_TRUE(Logged("OnError : LoadError: The operation was canceled.")) << "the load itself stopped";
  // One more frame would let a model that was still handed over appear under the root.
  RunFrames(1);
  EXPECT_EQ(Model(), nullptr);
}

}  // namespace
}  // namespace app
