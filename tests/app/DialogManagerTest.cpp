// One Yes/No question at a time: answers, refusals, the manager made on demand, two managers,
// cancellation by token and by destroying the dialog.

#include "app/Manager/DialogManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogLevel.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/OperationCanceledException.h"
#include "tests/app/PhoneScreenFixture.h"

namespace app {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Task;

// Adds no manager by itself, since the tests differ in whether there is one, two or none when the
// question is asked.
class DialogManagerTest : public testing::PhoneScreenFixture {
 protected:
  DialogManager& AddManager(engine::Prefab* dialogTemplate) {
    auto& manager = GameObject::Create("Dialogs").AddComponent<DialogManager>();
    // Set after the component is added and before the first question, which is when the template
    // is needed.
    manager.yesNoDialogTemplate = dialogTemplate;
    return manager;
  }
  Task<bool> Ask(const std::string& message, engine::CancellationToken token = engine::CancellationToken::None) {
    return DialogManager::ShowYesNoDialog(message, screen.transform(), token);
  }
  // Result rethrows what ended the task. Only a cancellation counts here. Another exception passes
  // through and fails the test.
  static bool Failed(const Task<bool>& task) {
    try {
      task.Result();
    } catch (const engine::OperationCanceledException&) {
      return true;
    }
    return false;
  }

  engine::Prefab& dialogTemplate = DialogTemplate();
};

class AnswerTest : public DialogManagerTest, public ::testing::WithParamInterface<bool> {};

// Follows one question from asking to clean-up, once for each button.
TEST_P(AnswerTest, TheButtonsAnswerAfterTheDialogIsHiddenAndCleanedUp) {
  DialogManager& manager = AddManager(&dialogTemplate);
  Task<bool> answer = Ask("Load?");
  ASSERT_TRUE(manager.IsDialogOpen());
  YesNoDialog& dialog = *OpenDialog();
  EXPECT_EQ(&dialog.transform().parent()->gameObject(), &screen.gameObject());
  EXPECT_EQ(OpenQuestion(), "Load?");
  EXPECT_TRUE(dialog.dialogPanel->activeSelf());
  EXPECT_TRUE(dialog.overlay->activeSelf());

  std::vector<bool> seenAtAnswer;
  // Runs at the moment the task completes, so it records what the asker would see: panel and
  // overlay hidden and the manager free for another question. The dialog's object must still exist
  // then.
  answer.state()->OnCompleted([&] {
    seenAtAnswer = {dialog.dialogPanel->activeSelf(), dialog.overlay->activeSelf(), manager.IsDialogOpen()};
  });
  Answer(GetParam());
  ASSERT_TRUE(answer.IsCompleted());
  EXPECT_EQ(answer.Result(), GetParam());
  // Had the callback not run before Answer returned, the vector would be empty and the comparison
  // would fail.
  EXPECT_EQ(seenAtAnswer, (std::vector<bool>{false, false, false}));

  dialog.yesButton->onClick.Invoke();  // a second click before the object is gone
  EXPECT_EQ(answer.Result(), GetParam());
  // A Ref turns false once its object is destroyed, so it can be tested after the frame, when a
  // plain reference could not be used.
  const Ref<GameObject> object = dialog.gameObject();
  RunFrames(1);
  EXPECT_FALSE(object);
  EXPECT_TRUE(log->Texts().empty());
}

INSTANTIATE_TEST_SUITE_P(YesAndNo, AnswerTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Yes" : "No"; });

TEST_F(DialogManagerTest, ASecondQuestionIsRefusedAndLeavesTheFirstUp) {
  AddManager(&dialogTemplate);
  Task<bool> first = Ask("first?");
  Task<bool> second = Ask("second?");
  ASSERT_TRUE(second.IsCompleted());
  // A refusal completes at once with the same value as a No, so the asker cannot tell them apart
  // by the result. Only the warning shows the difference.
  EXPECT_FALSE(second.Result());
  EXPECT_EQ(log->Entries(), (std::vector<engine::LogEntry>{{engine::LogLevel::Warning, "Dialog is already open"}}));
  EXPECT_TRUE(OpenDialog()->dialogPanel->activeSelf());
  EXPECT_EQ(OpenQuestion(), "first?");

  Answer(true);
  EXPECT_TRUE(first.Result());
}

TEST_F(DialogManagerTest, AQuestionWithoutAParentStandsUnderTheManagerWhichOutlivesSceneLoads) {
  // The manager is created while the first scene is being built, so it would vanish with that
  // scene if it did not move to the persistent one.
  engine::SceneManager::SetBuildList({{"Phone", [this](engine::Scene&) { AddManager(&dialogTemplate); }},
                                      {"Other", [](engine::Scene&) {}}});
  engine::SceneManager::LoadScene(0);
  // LoadScene only requests the load. This carries it out without running a frame.
  engine::SceneManager::ApplyPendingLoad();
  DialogManager& manager = DialogManager::Instance();
  EXPECT_EQ(&manager.gameObject().scene(), &engine::SceneManager::persistentScene());

  Task<bool> answer = DialogManager::ShowYesNoDialog("here?");
  EXPECT_EQ(OpenDialog()->transform().parent(), &manager.transform());
  // Replaces the scene while the question is waiting. The dialog stays because its parent is the
  // persistent manager.
  engine::SceneManager::LoadScene(1);
  RunFrames(1);
  EXPECT_TRUE(manager.IsDialogOpen()) << "the dialog went along with its manager";
  EXPECT_FALSE(answer.IsCompleted());
}

TEST_F(DialogManagerTest, WithoutAManagerOneIsMadeThatHasNoTemplateAndAnswersNo) {
  // Asks twice: the first question makes the manager and the second must find it again, which
  // gives two errors but only one manager.
  for (int i = 0; i < 2; ++i) {
    Task<bool> answer = Ask("anyone?");
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_FALSE(answer.Result());
  }
  DialogManager& made = DialogManager::Instance();
  EXPECT_EQ(made.gameObject().name, "DialogManager");
  EXPECT_EQ(&made.gameObject().scene(), &engine::SceneManager::persistentScene());
  EXPECT_EQ(engine::FindObjectsOfType<DialogManager>().size(), 1u);
  EXPECT_EQ(log->Texts(engine::LogLevel::Error),
            (std::vector<std::string>(2, "YesNoDialog prefab is not assigned")));
}

TEST_F(DialogManagerTest, OfTwoManagersTheFirstServesAndTheSecondDestroysItsOwnObject) {
  DialogManager& first = AddManager(&dialogTemplate);
  GameObject& secondObject = GameObject::Create("Second");
  // An extra component, to show that the whole second object goes and not just the surplus
  // manager.
  secondObject.AddComponent<engine::Text>();
  secondObject.AddComponent<DialogManager>();
  const Ref<GameObject> second = secondObject;
  // The second object is gone only after a frame has run.
  RunFrames(1);
  EXPECT_FALSE(second) << "with everything else on it";
  EXPECT_EQ(&DialogManager::Instance(), &first);
  Task<bool> answer = Ask("served?");
  EXPECT_TRUE(first.IsDialogOpen());
}

TEST_F(DialogManagerTest, ATokenCancelledBeforeTheWaitShowsHidesAndDestroysTheDialogAndFails) {
  DialogManager& manager = AddManager(&dialogTemplate);
  engine::CancellationTokenSource source;
  // Cancelled before the question is asked, so the task is already complete when Ask returns. The
  // dialog is still created and given its text, then hidden again.
  source.Cancel();
  Task<bool> answer = Ask("cancelled?", source.Token());
  ASSERT_TRUE(answer.IsCompleted());
  EXPECT_TRUE(Failed(answer));
  EXPECT_FALSE(manager.IsDialogOpen());
  YesNoDialog* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr) << "destroyed at the end of the frame";
  EXPECT_EQ(dialog->messageText->text, "cancelled?");
  EXPECT_FALSE(dialog->dialogPanel->activeSelf());
  RunFrames(1);
  EXPECT_EQ(OpenDialog(), nullptr);
}

TEST_F(DialogManagerTest, CancellingTheTokenWhileTheQuestionWaitsEndsItAtOnce) {
  DialogManager& manager = AddManager(&dialogTemplate);
  engine::CancellationTokenSource source;
  Task<bool> answer = Ask("wait?", source.Token());
  YesNoDialog& dialog = *OpenDialog();
  source.Cancel();
  // No frame runs between the cancel and these checks: the failure, the hidden overlay and the
  // free manager all follow within the call to Cancel.
  EXPECT_TRUE(Failed(answer));
  EXPECT_FALSE(dialog.overlay->activeSelf());
  EXPECT_FALSE(manager.IsDialogOpen());
}

TEST_F(DialogManagerTest, DestroyingTheDialogsParentFailsTheQuestionAndTheNextOneIsTaken) {
  DialogManager& manager = AddManager(&dialogTemplate);
  // A parent of its own, so that it can be destroyed without taking the screen along.
  GameObject& holder = GameObject::Create("Holder", &screen.transform());
  Task<bool> answer = DialogManager::ShowYesNoDialog("going?", holder.transform());
  // Destruction waits for the end of the frame, so the question fails during the RunFrames below.
  engine::Object::Destroy(holder);
  RunFrames(1);
  EXPECT_TRUE(Failed(answer));
  EXPECT_FALSE(manager.IsDialogOpen());

  Task<bool> next = Ask("next?");
  EXPECT_TRUE(manager.IsDialogOpen());
  manager.CloseCurrentDialog();
  // Closing frees the manager at once, but the question fails only when the dialog's object goes
  // at the end of the frame.
  EXPECT_FALSE(manager.IsDialogOpen());
  RunFrames(1);
  EXPECT_TRUE(Failed(next)) << "closing the dialog cancels its question";
  // The cancellations reach the askers through their tasks, so the manager itself logs nothing.
  EXPECT_TRUE(log->Texts().empty());
}

}  // namespace
}  // namespace app
