#pragma once
// A Yes/No question on the phone screen: a panel with the message and two buttons, shown with an
// overlay. It is hidden when made, shown by ShowDialog and hidden again by either button or by a
// cancellation; destroying it while a question waits cancels the question.

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace app {

class YesNoDialog : public engine::Behaviour {
 public:
  // Set in the template; each one may be missing and is then skipped.
  engine::Ref<engine::GameObject> dialogPanel;
  engine::Ref<engine::Text> messageText;
  engine::Ref<engine::Button> yesButton;
  engine::Ref<engine::Button> noButton;
  engine::Ref<engine::GameObject> overlay;

  // True for Yes, false for No. Cancelling the token ends the wait at once with
  // OperationCanceledException and hides the dialog.
  engine::Task<bool> ShowDialog(std::string message,
                                engine::CancellationToken cancellationToken = engine::CancellationToken::None);

 protected:
  // Wires the buttons and hides the dialog.
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowDialogUI();
  void HideDialogUI();
  void OnButtonClicked(bool result);

  // The pending answer of the question asked last; only its first completion counts.
  std::optional<engine::TaskCompletionSource<bool>> completionSource;
};

}  // namespace app
