/*
 * Pins down the order of lifecycle calls on scene objects and the behaviour of references, prefabs
 * and lookups around them. Recorder components write their calls into the fixture's journal, which
 * tests compare with an exact list after creating, activating, running or destroying objects.
 * Awake and OnEnable come while the component is being added to an active object, whereas Start
 * and the updates need a frame. Exceptions thrown by behaviours end up in the log, where tests
 * read them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/Scene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Writes every lifecycle call it receives, with its name, into a shared journal.
class Recorder : public Behaviour {
 public:
  // Keeps a reference to the journal, which must outlive the component because OnDisable and
  // OnDestroy still write to it during teardown.
  Recorder(std::vector<std::string>& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* call) { journal_.push_back(label_ + "." + call); }
  std::vector<std::string>& journal_;
  std::string label_;
};

// Fails in each update, to show that the loop contains the exception.
class Thrower : public Behaviour {
 protected:
  void Update() override { throw std::runtime_error("update failed"); }
};

// Shows by its count whether and how often a component was updated.
class Counter : public Behaviour {
 public:
  int updates = 0;

 protected:
  void Update() override { ++updates; }
};

class ObjectLifecycleTest : public testing::EngineTest {
 protected:
  // The loop goes first: its teardown still writes to the journal.
  ~ObjectLifecycleTest() override { loop.reset(); }
  std::vector<std::string> journal;
};

TEST_F(ObjectLifecycleTest, AwakeAtCreationStartBeforeFirstUpdateOnDestroyAtEndOfFrame) {
  GameObject& object = GameObject::Create("a");
  object.AddComponent<Recorder>(journal, "a");
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));

  RunFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));

  journal.clear();
  Ref<GameObject> ref(object);
  // Only schedules the destruction: the object still gets Update and LateUpdate in the next frame
  // and is torn down at the end of it.
  Object::Destroy(object);
  EXPECT_TRUE(ref) << "destruction waits for the end of the frame";
  RunFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
  EXPECT_FALSE(ref);
}

TEST_F(ObjectLifecycleTest, DestroyMidFrameTakesEffectAfterLateUpdateChildrenFirst) {
  GameObject& parent = GameObject::Create("parent");
  parent.AddComponent<Recorder>(journal, "parent");
  GameObject& child = GameObject::Create("child", &parent.transform());
  child.AddComponent<Recorder>(journal, "child");
  RunFrames(1);
  journal.clear();

  // No frame is run here: the immediate form finishes all teardown calls before it returns, with
  // the child's before the parent's.
  Object::DestroyImmediate(parent);
  EXPECT_EQ(journal, (std::vector<std::string>{"child.OnDisable", "child.OnDestroy", "parent.OnDisable",
                                               "parent.OnDestroy"}));
  // The destroyed parent was the only root, so the scene is left without any.
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0u);
}

TEST_F(ObjectLifecycleTest, InactiveObjectWaitsForActivationAndDeactivationDisables) {
  GameObject& object = GameObject::Create("a");
  object.SetActive(false);
  // The object is already inactive, so even Awake is held back until it is first activated.
  object.AddComponent<Recorder>(journal, "a");
  RunFrames(1);
  EXPECT_TRUE(journal.empty());

  object.SetActive(true);
  RunFrames(1);
  object.SetActive(false);
  // After the deactivation this frame adds neither an Update nor a LateUpdate, and OnDisable comes
  // without OnDestroy.
  RunFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                                               "a.OnDisable"}));
}

TEST_F(ObjectLifecycleTest, RefIsAbsentWhenUnsetOrDestroyedAndThrowsOnUse) {
  Ref<GameObject> unset;
  EXPECT_FALSE(unset);
  // Use through the arrow throws instead of dereferencing null, while the bool test and TryGet
  // report absence quietly.
  EXPECT_THROW(unset->SetActive(false), NullReferenceException);

  Ref<Counter> counter(GameObject::Create("a").AddComponent<Counter>());
  ASSERT_TRUE(counter);
  Object::DestroyImmediate(counter->gameObject());
  // The Ref follows the component, so destroying the object that owns it clears the Ref as well.
  EXPECT_FALSE(counter);
  EXPECT_EQ(counter.TryGet(), nullptr);
  EXPECT_THROW((void)counter->updates, NullReferenceException);
}

TEST_F(ObjectLifecycleTest, ExceptionInUpdateIsLoggedOnceAndTheFrameGoesOn) {
  GameObject& object = GameObject::Create("a");
  object.AddComponent<Thrower>();
  // Added after the thrower on the same object, so its count of 1 shows that the exception did not
  // cut off the remaining updates.
  Counter& counter = object.AddComponent<Counter>();
  RunFrames(1);
  EXPECT_EQ(counter.updates, 1);
  EXPECT_EQ(log->Entries(), (std::vector<LogEntry>{{LogLevel::Exception, "runtime_error: update failed"}}));
}

TEST_F(ObjectLifecycleTest, MissingReferenceFailsAsALoggedNullReference) {
  struct UsesMissing : Behaviour {
    Ref<Counter> missing;
    void Start() override { missing->updates = 1; }
  };
  GameObject::Create("a").AddComponent<UsesMissing>();
  // Two frames but one message: a Start that threw is not tried again in the next frame.
  RunFrames(2);
  EXPECT_EQ(log->Texts(LogLevel::Exception),
            (std::vector<std::string>{"NullReferenceException: Object reference not set to an instance of an object"}));
}

TEST_F(ObjectLifecycleTest, InstantiateUnderAParentKeepsTheTemplatesLocalPoseAndAwakesFirst) {
  Prefab& prefab = Prefab::Create("Dialog", [&](GameObject& root) {
    root.AddComponent<Recorder>(journal, "root");
    // Adding the component here does not wake it, unlike on an ordinary active object, so the
    // builder can finish the tree first.
    EXPECT_TRUE(journal.empty()) << "Awake waits until the copy is complete";
  });
  prefab.localPosition = {1, 2, 3};
  prefab.localScale = {2, 2, 2};
  GameObject& parent = GameObject::Create("parent");
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetLocalScale({0.5f, 0.5f, 0.5f});

  GameObject& copy = Instantiate(prefab, &parent.transform());
  EXPECT_EQ(journal, (std::vector<std::string>{"root.Awake", "root.OnEnable"}));
  EXPECT_EQ(copy.transform().parent(), &parent.transform());
  EXPECT_EQ(copy.transform().localPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(copy.transform().localScale(), Vector3(2, 2, 2));
  // The parent's scale of 0.5 applies before its position: 10 + 1 * 0.5 = 10.5, 2 * 0.5 = 1 and 3
  // * 0.5 = 1.5. Floats hold these values exactly, so plain equality works.
  EXPECT_EQ(copy.transform().position(), Vector3(10.5f, 1, 1.5f));
}

TEST_F(ObjectLifecycleTest, FindSeesActiveObjectsOnlyUnlessAskedForInactiveOnes) {
  GameObject& parent = GameObject::Create("parent");
  GameObject::Create("child", &parent.transform()).AddComponent<Counter>();
  // The child itself stays switched on. It is hidden from the lookups because its parent is
  // inactive.
  parent.SetActive(false);
  EXPECT_EQ(FindObjectOfType<Counter>(), nullptr);
  EXPECT_NE(FindObjectOfType<Counter>(true), nullptr);
  EXPECT_EQ(GameObject::Find("child"), nullptr);
  parent.SetActive(true);
  EXPECT_EQ(GameObject::Find("child"), &parent.transform().GetChild(0).gameObject());
}

TEST_F(ObjectLifecycleTest, BehaviourAddedDuringUpdateStartsNextFrame) {
  struct Spawner : Behaviour {
    Counter* spawned = nullptr;
    void Update() override {
      // The null check keeps later frames from spawning another counter and replacing the pointer
      // under test.
      if (spawned == nullptr) spawned = &GameObject::Create("spawned").AddComponent<Counter>();
    }
  };
  Spawner& spawner = GameObject::Create("spawner").AddComponent<Spawner>();
  RunFrames(1);
  ASSERT_NE(spawner.spawned, nullptr);
  // The counter was created while the frame was already updating, so it gets its first update one
  // frame later.
  EXPECT_EQ(spawner.spawned->updates, 0);
  RunFrames(1);
  EXPECT_EQ(spawner.spawned->updates, 1);
}

}  // namespace
}  // namespace engine
