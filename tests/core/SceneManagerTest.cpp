/*
 * Exercises scene loading by index and by name, then the lifetime of what belongs to a player
 * loop. The scene tests request a load, let the pending load take effect by hand or by running a
 * frame, and look the resulting objects up by name. The loop tests work on the fixture's own loop,
 * and one of them swaps it for a new one in mid-test.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// The build list is set again for each test, because googletest constructs a new fixture every
// time. A scene's index is its place in the list, so "First" is 0 and "Second" is 1.
class SceneManagerTest : public testing::EngineTest {
 protected:
  SceneManagerTest() {
    SceneManager::SetBuildList({
        {"First", [](Scene&) { GameObject::Create("first object"); }},
        {"Second", [](Scene&) { GameObject::Create("second object"); }},
    });
  }
};

TEST_F(SceneManagerTest, LoadReplacesTheLoadedSceneAtTheEndOfTheFrame) {
  SceneManager::LoadScene(0);
  // Carries out the requested load directly, without running a frame.
  SceneManager::ApplyPendingLoad();
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
  Ref<GameObject> first(GameObject::Find("first object"));
  ASSERT_TRUE(first);

  SceneManager::LoadScene("Second");
  EXPECT_TRUE(first) << "the load waits for the end of the frame";
  RunFrames(1);
  EXPECT_FALSE(first);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
  EXPECT_NE(GameObject::Find("second object"), nullptr);
}

TEST_F(SceneManagerTest, PersistentObjectsSurviveLoads) {
  GameObject& keeper = GameObject::Create("keeper");
  SceneManager::DontDestroyOnLoad(keeper);
  Ref<GameObject> kept(keeper);
  SceneManager::LoadScene(1);
  RunFrames(1);
  ASSERT_TRUE(kept);
  // Marking the object moves it out of the scene it was created in, which is why the load of scene
  // 1 does not take it along.
  EXPECT_EQ(&kept->scene(), &SceneManager::persistentScene());
  EXPECT_EQ(GameObject::Find("keeper"), &keeper);
}

TEST_F(SceneManagerTest, UnknownScenesAreLoggedErrors) {
  SceneManager::LoadScene(7);
  SceneManager::LoadScene("Nowhere");
  EXPECT_EQ(log->Texts(LogLevel::Error),
            (std::vector<std::string>{"Scene with build index 7 is not in the build list",
                                      "Scene 'Nowhere' is not in the build list"}));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

struct CountingService {
  // The lambda captures this, so the service must stay at one address for as long as the loop can
  // run the system.
  explicit CountingService(PlayerLoop& loop) { loop.AddSystem(SystemStage::Animation, [this] { ++frames; }); }
  int frames = 0;
};

using PlayerLoopTest = testing::EngineTest;

TEST_F(PlayerLoopTest, AServiceIsMadeOnceAndRunsItsSystemsEachFrame) {
  CountingService& service = loop->Service<CountingService>();
  EXPECT_EQ(&loop->Service<CountingService>(), &service);
  RunFrames(3);
  EXPECT_EQ(service.frames, 3);
}

TEST_F(PlayerLoopTest, ANewLoopStartsWithTheBuiltVersionNoFoldersAndNoTemplates) {
  const std::string builtVersion = Application::version();
  Application::SetVersion("9.9.9");
  Application::SetPersistentDataPath("/data");
  Application::SetStreamingAssetsPath("/assets");
  const Ref<Prefab> prefab = Prefab::Create("Template", {});

  // Reset first, because a plain assignment would construct the new loop while the old one still
  // exists.
  loop.reset();
  loop = std::make_unique<PlayerLoop>(clock);
  EXPECT_EQ(Application::version(), builtVersion);
  EXPECT_EQ(Application::persistentDataPath(), "");
  EXPECT_EQ(Application::streamingAssetsPath(), "");
  EXPECT_FALSE(prefab) << "a template goes with its loop";
}

}  // namespace
}  // namespace engine
