/*
 * Turns a button press into the result of an awaited question. ShowDialog makes a new completion
 * source, shows the panel and waits; OnButtonClicked completes that source, which resumes the
 * waiting caller. Cancelling the token or destroying the dialog ends the wait with an exception
 * instead of an answer.
 */
#include "app/Dialog/YesNoDialog.h"

#include "engine/core/Transform.h"
#include "engine/tasks/AttachExternalCancellation.h"
#include "engine/tasks/OperationCanceledException.h"

namespace app {

void YesNoDialog::Awake() {
  const engine::Ref<YesNoDialog> self(this);
  if (yesButton) yesButton->onClick.AddListener(self, [](YesNoDialog& dialog) { dialog.OnButtonClicked(true); });
  if (noButton) noButton->onClick.AddListener(self, [](YesNoDialog& dialog) { dialog.OnButtonClicked(false); });
  if (dialogPanel) dialogPanel->SetActive(false);
  if (overlay) overlay->SetActive(false);
}

void YesNoDialog::OnDestroy() {
  if (completionSource) completionSource->TrySetCanceled();
}

engine::Task<bool> YesNoDialog::ShowDialog(std::string message, engine::CancellationToken cancellationToken) {
  completionSource.emplace();
  if (messageText) messageText->text = std::move(message);
  ShowDialogUI();
  // The dialog may be destroyed during the wait, so the catch block needs a reference it can test
  // before it touches the panel.
  const engine::Ref<YesNoDialog> self(this);
  try {
    co_return co_await engine::AttachExternalCancellation(completionSource->Task(), cancellationToken);
  } catch (const engine::OperationCanceledException&) {
    if (self) HideDialogUI();
    throw;
  }
}

void YesNoDialog::ShowDialogUI() {
  transform().SetAsLastSibling();
  if (overlay) overlay->SetActive(true);
  if (dialogPanel) dialogPanel->SetActive(true);
}

void YesNoDialog::HideDialogUI() {
  if (dialogPanel) dialogPanel->SetActive(false);
  if (overlay) overlay->SetActive(false);
}

void YesNoDialog::OnButtonClicked(bool result) {
  // Hidden before the answer is set, so the code resumed by the answer finds the dialog already
  // closed.
  HideDialogUI();
  if (completionSource) completionSource->TrySetResult(result);
}

}  // namespace app
