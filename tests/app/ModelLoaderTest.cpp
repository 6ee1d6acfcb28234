// The loader wrapper: the single-shot completion, its log lines, the user-level error texts and
// the cancel of the load started last, on real files.

#include "app/Loader/ModelLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/LogLevel.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/import/AssetLoader.h"
#include "tests/import/RunFramesUntil.h"
#include "tests/import/TestModels.h"
#include "tests/support/EngineTest.h"

namespace app {
namespace {

using engine::LogEntry;
using engine::LogLevel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Tests the wrapper around the asset loader on real files, running frames until an expected text
// is in the log and then checking texts, progress and completions. The wrapper holds one
// completion callback: Load replaces it even when the file is missing, and a call uses it up. It
// also holds one load for Cancel to reach, which changes only when a new load really starts.
// Several tests play these two against each other, so that the end of one load meets the callback
// given with a later call.
struct ErrorTextCase {
  std::string error;
  std::string userText;
};

void PrintTo(const ErrorTextCase& row, std::ostream* out) { *out << row.error; }

class UserFriendlyErrorTest : public ::testing::TestWithParam<ErrorTextCase> {};

TEST_P(UserFriendlyErrorTest, TheFirstMatchingRowOfTheLowerCasedTextGivesTheText) {
  EXPECT_EQ(ModelLoader::GetUserFriendlyErrorMessage(engine::LoadError(GetParam().error)), GetParam().userText);
}

// "Access to the path is denied" gives the text for a missing file or invalid path, while
// "Permission denied" gives the one for a file that cannot be accessed, so the word "denied" alone
// does not decide. The last row shows the general text for a failed read. Mixed case in the rows
// shows that capitals do not matter.
INSTANTIATE_TEST_SUITE_P(
    Table, UserFriendlyErrorTest,
    ::testing::Values(ErrorTextCase{"Access to the path is denied", "ファイルが見つからないか、パスが無効です"},
                      ErrorTextCase{"File Not Found", "ファイルが見つからないか、パスが無効です"},
                      ErrorTextCase{"No suitable reader found for the file format", "サポートされていないファイル形式です"},
                      ErrorTextCase{"Out of memory", "メモリが不足しています"},
                      ErrorTextCase{"Permission denied", "ファイルにアクセスできません"},
                      ErrorTextCase{"Unexpected end of stream", "ファイルの読み込みに失敗しました"}));

class ModelLoaderTest : public engine::testing::EngineTest {
 protected:
  // Runs frames until the log holds the text; the load's worker runs meanwhile.
  bool RunUntilLogged(const std::string& text) {
    return engine::testing::RunFramesUntil(*loop, [&] { return Logged(text); });
  }
  // Compares whole texts, so waiting for "OnProgress : 1" is not ended by a line such as
  // "OnProgress : 0.1".
  bool Logged(const std::string& text) const {
    const auto texts = log->Texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  // A completion that notes each call and what it brought.
  std::function<void(engine::Ref<engine::GameObject>)> Completion(std::vector<engine::GameObject*>& calls) {
    // The vector is captured by reference and must outlive the load. A call without an object adds
    // a null, which keeps "called with nothing" apart from "not called".
    return [&calls](engine::Ref<engine::GameObject> root) { calls.push_back(root.TryGet()); };
  }

  ModelLoader loader;
  engine::testing::TestModels models;
  std::vector<engine::GameObject*> completed;
  std::vector<float> reported;
};

TEST_F(ModelLoaderTest, ALoadLogsItsStepsForwardsProgressAndCompletesOnceWithTheHiddenRoot) {
  // Added before Load, so that the opening report of 0 is caught too.
  loader.ProgressUpdateEvent += engine::Delegate<void(float)>::Handler([this](float value) { reported.push_back(value); });
  loader.Load(models.Box("box.glb", {1, 1, 1}).string(), Completion(completed));
  ASSERT_TRUE(RunUntilLogged("OnProgress : 1"));

  const auto texts = log->Texts();
  EXPECT_EQ(texts.front(), "OnProgress : 0");
  // Progress 1 comes after the materials, so a test that waits for it finds the completion already
  // made.
  EXPECT_THAT(std::vector<std::string>(texts.end() - 3, texts.end()), ElementsAre("OnLoad", "OnMaterialsLoad", "OnProgress : 1"));
  // The log has one line for each progress report plus "OnLoad" and "OnMaterialsLoad", hence two
  // fewer reports than lines.
  ASSERT_EQ(reported.size(), texts.size() - 2);
  EXPECT_EQ(reported.front(), 0.0f);
  EXPECT_EQ(reported.back(), 1.0f);
  ASSERT_EQ(completed.size(), 1u);
  ASSERT_NE(completed[0], nullptr);
  EXPECT_EQ(completed[0]->name, "box");
  // The model is handed over inactive; showing it is left to whoever receives it.
  EXPECT_FALSE(completed[0]->activeSelf());
  EXPECT_THAT(log->Texts(LogLevel::Warning), IsEmpty());
}

TEST_F(ModelLoaderTest, AFailedLoadLogsTheLoadersTextAndTheUsersAndCompletesWithNothing) {
  loader.Load(models.Write("empty.fbx", "").string(), Completion(completed));
  ASSERT_TRUE(RunUntilLogged("OnError : LoadError: FBX-Parser unexpected end of file"));
  EXPECT_THAT(log->Entries(), ::testing::Contains(LogEntry{LogLevel::Error, "ファイルの読み込みに失敗しました"}));
  // Exactly one call, and it brought no object.
  EXPECT_THAT(completed, ElementsAre(nullptr));
  // Further frames would bring out a second completion for the same failure.
  RunFrames(2);
  EXPECT_EQ(completed.size(), 1u);
}

TEST_F(ModelLoaderTest, AMissingFileOrAFolderStartsNoLoadAndKeepsTheCallbackForTheNextOne) {
  loader.Cancel();
  EXPECT_THAT(log->Texts(), IsEmpty()) << "no load to cancel";

  const std::string missing = (models.folder() / "missing.obj").string();
  loader.Load(missing, Completion(completed));
  // A folder exists on disk but is no file to load, so it gets the same warning as a missing path.
  loader.Load(models.folder().string(), Completion(completed));
  EXPECT_EQ(log->Entries(), (std::vector<LogEntry>{{LogLevel::Warning, "[ModelLoader] File not found. Path:" + missing},
                                                   {LogLevel::Warning, "[ModelLoader] File not found. Path:" + models.folder().string()}}));
  // Neither call started a load, so even after some frames the callback has not been called.
  RunFrames(3);
  EXPECT_THAT(completed, IsEmpty());
}

TEST_F(ModelLoaderTest, CancelAfterAMissingFileReachesTheEarlierLoadWhoseErrorTakesTheKeptCallback) {
  std::vector<engine::GameObject*> first;
  loader.Load(models.Box("box.glb", {1, 1, 1}).string(), Completion(first));
  // Starts nothing, but its callback takes the place of the first one while the box is still
  // loading.
  loader.Load((models.folder() / "missing.glb").string(), Completion(completed));
  // Comes before any frame has run, so the box load is still under way; its error then goes to the
  // callback given last, and the first one hears nothing.
  loader.Cancel();
  EXPECT_EQ(log->Texts().back(), "ThrowIfCancellationRequested");
  ASSERT_TRUE(RunUntilLogged("OnError : LoadError: The operation was canceled."));
  EXPECT_THAT(first, IsEmpty());
  EXPECT_THAT(completed, ElementsAre(nullptr));
}

// The loader refuses a start off the main thread, which makes a start that fails.
TEST_F(ModelLoaderTest, AStartThatFailsLogsAtInfoCompletesWithNothingAndKeepsThePreviousLoad) {
  std::vector<engine::GameObject*> first;
  loader.Load(models.Box("box.glb", {1, 1, 1}).string(), Completion(first));
  const std::string second = models.Box("second.glb", {1, 1, 1}).string();
  std::string refusal;
  // Asks the loader directly from another thread to learn the wording of its refusal, which the
  // log line below must contain. The exception is caught inside the thread because one that
  // escaped would end the program, and the immediate join keeps the two threads from running side
  // by side.
  std::thread([&] {
    try {
      engine::AssetLoader::LoadModelFromFile({.path = second});
    } catch (const std::exception& e) {
      refusal = e.what();
    }
  }).join();
  // Makes sure that the start was refused; otherwise the rest would not test a failed start.
  ASSERT_FALSE(refusal.empty());
  log->Clear();

  std::thread([&] { loader.Load(second, Completion(completed)); }).join();
  // The user text, "an unexpected error has occurred", and the refusal share one Info line, with
  // no Error entry beside it.
  EXPECT_EQ(log->Entries(), (std::vector<LogEntry>{{LogLevel::Info, "予期せぬエラーが発生しました。 " + refusal}}));
  EXPECT_THAT(completed, ElementsAre(nullptr));

  loader.Cancel();  // still reaches the first load, whose end finds no callback
  ASSERT_TRUE(RunUntilLogged("OnError : LoadError: The operation was canceled."));
  // The failed start replaced the first callback and used up its own, so the cancelled load has
  // nobody left to tell.
  EXPECT_THAT(first, IsEmpty());
  EXPECT_EQ(completed.size(), 1u);
}

// Removes the model's root, the hidden root object named "box", in the frame in which it appears.
class RootRemover : public engine::Behaviour {
 protected:
  void LateUpdate() override {
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
      // The name comes from the file name, so only a model loaded from a "box" file is hit and one
      // from "second.glb" is left alone.
      if (root->name == "box") engine::Object::Destroy(root);
    }
  }
};

TEST_F(ModelLoaderTest, MaterialsDoneWithoutARootKeepTheCallbackUntilTheNextLoadReplacesIt) {
  auto& remover = engine::GameObject::Create("Remover").AddComponent<RootRemover>();
  loader.Load(models.Box("box.glb", {1, 1, 1}).string(), Completion(completed));
  // The load still runs on to progress 1 after its root is gone.
  ASSERT_TRUE(RunUntilLogged("OnProgress : 1"));
  engine::Object::DestroyImmediate(remover.gameObject());
  EXPECT_THAT(log->Entries(), ::testing::Contains(LogEntry{LogLevel::Warning, "GameObject is null"}));
  // The callback was not called with nothing either; it stays with the loader.
  EXPECT_THAT(completed, IsEmpty());

  std::vector<engine::GameObject*> next;
  // Overwrites the kept callback, which is why completed stays empty for the rest of the test.
  loader.Load(models.Box("second.glb", {1, 1, 1}).string(), Completion(next));
  // The first load's "OnProgress : 1" would otherwise end the wait below at once.
  log->Clear();
  ASSERT_TRUE(RunUntilLogged("OnProgress : 1"));
  EXPECT_THAT(completed, IsEmpty());
  EXPECT_EQ(next.size(), 1u);
}

}  // namespace
}  // namespace app
