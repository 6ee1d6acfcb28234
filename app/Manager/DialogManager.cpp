/*
 * Keeps one manager in the static reference and one open dialog in currentDialog, which doubles as
 * the open flag. A question goes through Instance to ShowYesNoDialogInternal, which either refuses
 * it or creates the dialog, awaits the answer and removes the dialog again, whether the wait
 * returned or threw.
 */
#include "app/Manager/DialogManager.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace app {

DialogManager& DialogManager::Instance() {
  if (instance) return *instance;
  // Finds a scene's manager whose Awake has not run yet, so that its template is used rather than
  // a new manager without one.
  instance = engine::FindObjectOfType<DialogManager>();
  if (!instance) {
    engine::GameObject& object = engine::GameObject::Create("DialogManager");
    instance = object.AddComponent<DialogManager>();
    engine::SceneManager::DontDestroyOnLoad(object);
  }
  return *instance;
}

void DialogManager::Awake() {
  if (!instance) {
    instance = this;
    engine::SceneManager::DontDestroyOnLoad(gameObject());
  } else if (instance.TryGet() != this) {
    engine::Object::Destroy(gameObject());
  }
}

engine::Task<bool> DialogManager::ShowYesNoDialog(std::string message, engine::Ref<engine::Transform> parentTransform,
                                                  engine::CancellationToken cancellationToken) {
  return Instance().ShowYesNoDialogInternal(std::move(message), parentTransform, std::move(cancellationToken));
}

// Gives no answer itself: destroying the dialog makes the pending question fail as cancelled.
void DialogManager::CloseCurrentDialog() {
  if (!currentDialog) return;
  engine::Object::Destroy(currentDialog->gameObject());
  currentDialog.Reset();
}

engine::Task<bool> DialogManager::ShowYesNoDialogInternal(std::string message, engine::Ref<engine::Transform> parentTransform,
                                                          engine::CancellationToken cancellationToken) {
  if (currentDialog) {
    engine::Debug::LogWarning("Dialog is already open");
    co_return false;
  }
  if (!yesNoDialogTemplate) {
    engine::Debug::LogError("YesNoDialog prefab is not assigned");
    co_return false;
  }
  engine::Transform& parent = parentTransform ? *parentTransform : transform();
  currentDialog = engine::Instantiate(*yesNoDialogTemplate, &parent).GetComponent<YesNoDialog>();

  // Only the wait is guarded: a refused question above must leave the open dialog alone.
  const engine::Ref<DialogManager> self(this);
  bool answer = false;
  // Held until the dialog is removed, so that an answer and a failure share one cleanup path.
  std::exception_ptr failure;
  try {
    answer = co_await currentDialog->ShowDialog(std::move(message), std::move(cancellationToken));
  } catch (...) {
    failure = std::current_exception();
  }
  // The manager may have been destroyed during the wait, so self is tested before any member is
  // touched. CloseCurrentDialog may already have cleared the dialog.
  if (self && currentDialog) {
    engine::Object::Destroy(currentDialog->gameObject());
    currentDialog.Reset();
  }
  if (failure) std::rethrow_exception(failure);
  co_return answer;
}

}  // namespace app
