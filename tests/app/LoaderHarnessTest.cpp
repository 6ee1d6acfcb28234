// The developer's loader harness: one fixed file of the data folder, straight through the loader.

#include "app/Test/FBXLoaderTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>


#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/interaction/BoundsControl.h"
#include "engine/interaction/ObjectManipulator.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "tests/import/RunFramesUntil.h"
#include "tests/import/TestModels.h"
#include "tests/render/TestGeometry.h"
#include "tests/support/EngineTest.h"

namespace app {
namespace {

using engine::GameObject;
using engine::testing::Near;
using ::testing::HasSubstr;

// Drives the loader component through LoadModel with a model file written into a temporary folder
// that serves as the persistent data path. Frames run until the log shows that the wanted number
// of loads has ended; then the tests inspect the models in the scene and the logged texts. Models
// are found by their BoundsControl, so a load that fails before one is added leaves nothing to
// find. The constructor prepares the data path, the camera pose and the box visuals before a test
// starts a load.
class LoaderHarnessTest : public engine::testing::EngineTest {
 protected:
  LoaderHarnessTest() {
    engine::Application::SetPersistentDataPath(models.folder().string());
    // Turned by 90 degrees about y, the camera looks along +x, so one unit in front of (1, 2, 3)
    // is (2, 2, 3), the position expected of a loaded model.
    camera.transform().SetPosition({1, 2, 3});
    camera.transform().SetRotation(engine::Euler(0, 90, 0));
    harness._boundingBoxVisual = engine::Prefab::Create("Visuals", [](GameObject&) {});
  }

  // Runs frames until as many loads have ended; the loads' workers run meanwhile.
  bool RunUntilEnded(std::size_t loads) {
    const auto ended = [&] {
      std::size_t count = 0;
      // A load ends in one of two texts, one for success and one for an error. The count covers
      // the whole log, so a test that waits a second time has to clear the log in between.
      for (const auto& text : log->Texts()) count += text == "OnMaterialsLoad" || text.starts_with("OnError : ");
      return count >= loads;
    };
    return engine::testing::RunFramesUntil(*loop, ended);
  }
  std::vector<GameObject*> Models() const {
    std::vector<GameObject*> found;
    // Passing true takes in inactive objects as well; without it a model that stayed hidden would
    // not be found.
    for (auto* control : engine::FindObjectsOfType<engine::BoundsControl>(true)) found.push_back(&control->gameObject());
    return found;
  }

  engine::testing::TestModels models;
  engine::Camera& camera = GameObject::Create("Camera").AddComponent<engine::Camera>();
  FBXLoaderTest& harness = GameObject::Create("Harness").AddComponent<FBXLoaderTest>();
};

TEST_F(LoaderHarnessTest, EachLoadShowsOneMoreModelAUnitBeforeTheCameraWithCollidersOnItsMeshes) {
  models.Box("WomWithPaddleFree.glb", {1, 1, 1});
  GameObject& root = GameObject::Create("ModelRoot");
  // Moved, turned and scaled, so that a parenting that kept the local pose would show.
  root.transform().SetPosition({0, 10, 0});
  root.transform().SetRotation(engine::Euler(0, 90, 0));
  root.transform().SetLocalScale({2, 2, 2});
  harness._modelRoot = root.transform();
  harness.LoadModel();
  // Called again with no frame in between, so two loads are requested before either result has
  // been handled; both must still arrive as separate models.
  harness.LoadModel();
  ASSERT_TRUE(RunUntilEnded(2));

  const auto loaded = Models();
  ASSERT_EQ(loaded.size(), 2u);
  for (GameObject* model : loaded) {
    EXPECT_TRUE(model->activeSelf());
    EXPECT_EQ(model->transform().parent(), &root.transform());
    EXPECT_TRUE(Near(model->transform().position(), {2, 2, 3}));
    EXPECT_TRUE(Near(model->transform().lossyScale(), {1, 1, 1})) << "not scaled: the world scale it was loaded with";
    // The root's scale of 2 times 0.5 gives the world scale of 1 checked above.
    EXPECT_TRUE(Near(model->transform().localScale(), {0.5f, 0.5f, 0.5f}));
    // The root is turned by 90 degrees, so facing +z in the world means that the local rotation
    // makes up for the root's.
    EXPECT_TRUE(Near(model->transform().forward(), {0, 0, 1})) << "the world rotation it was loaded with";
    EXPECT_EQ(model->GetComponent<engine::ObjectManipulator>()->selectMode, engine::SelectMode::Single);
    // Compares counts: as many mesh colliders as mesh renderers below the model.
    EXPECT_EQ(model->GetComponentsInChildren<engine::MeshCollider>().size(),
              model->GetComponentsInChildren<engine::MeshRenderer>().size());
  }
  EXPECT_THAT(log->Texts(), ::testing::Contains("OnLoad").Times(2));
}

TEST_F(LoaderHarnessTest, TheSampleInTheSamplesFolderIsNotTheOneItLooksFor) {
  // The file exists only one level down; the expected error names it without a folder, as the path
  // the loader tried.
  std::filesystem::create_directories(models.folder() / "Samples");
  models.Box("Samples/WomWithPaddleFree.glb", {1, 1, 1});
  harness.LoadModel();
  ASSERT_TRUE(RunUntilEnded(1));
  EXPECT_THAT(log->Texts().back(),
              HasSubstr("OnError : LoadError: Cannot open \"WomWithPaddleFree.glb\": No such file or directory"));
  EXPECT_TRUE(Models().empty());
}

TEST_F(LoaderHarnessTest, WithoutAModelRootTheModelStaysAtTheTopAndWithoutACameraItStaysHidden) {
  models.Box("WomWithPaddleFree.glb", {1, 1, 1});
  harness.LoadModel();
  ASSERT_TRUE(RunUntilEnded(1));
  ASSERT_EQ(Models().size(), 1u);
  EXPECT_EQ(Models()[0]->transform().parent(), nullptr);

  // Destroys the object behind the camera reference, which must not be used in the rest of the
  // test.
  engine::Object::DestroyImmediate(camera.gameObject());
  // Without this the first load's end text would still count, and the wait below would return
  // before the second load is done.
  log->Clear();
  harness.LoadModel();
  ASSERT_TRUE(RunUntilEnded(1));
  EXPECT_THAT(log->Texts(engine::LogLevel::Exception), ::testing::Contains(HasSubstr("NullReferenceException")));
  const auto loaded = Models();
  // The second model is found by its BoundsControl, so that was added before the step that failed
  // for want of a camera.
  ASSERT_EQ(loaded.size(), 2u);
  // The model from the first load is still there at index 0; index 1 is the new one, which was not
  // activated.
  EXPECT_FALSE(loaded[1]->activeSelf());
}

}  // namespace
}  // namespace app
