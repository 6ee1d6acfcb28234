#pragma once
// Puts one Yes/No question at a time on the phone screen and hands the answer back as a task.
// One manager serves the whole process and survives scene loads: the first one created registers
// itself, and a later one destroys its own object. A manager made on demand has no template, so
// its questions are answered No.

#include <string>

#include "app/Dialog/YesNoDialog.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace app {

class DialogManager : public engine::Behaviour {
 public:
  // Set in the scene: the dialog template, whose root carries a YesNoDialog.
  engine::Ref<engine::Prefab> yesNoDialogTemplate;

  // The registered manager; one in the loaded scenes, or a new one that survives scene loads.
  static DialogManager& Instance();

  // True for Yes; false for No and for a question refused because one is open or there is no
  // template. The dialog is made under parentTransform (absent: under the manager). Cancelling
  // the token, or destroying the dialog, fails the task with OperationCanceledException.
  static engine::Task<bool> ShowYesNoDialog(std::string message, engine::Ref<engine::Transform> parentTransform = nullptr,
                                            engine::CancellationToken cancellationToken = engine::CancellationToken::None);

  void CloseCurrentDialog();
  bool IsDialogOpen() const { return static_cast<bool>(currentDialog); }

 protected:
  void Awake() override;

 private:
  engine::Task<bool> ShowYesNoDialogInternal(std::string message, engine::Ref<engine::Transform> parentTransform,
                                             engine::CancellationToken cancellationToken = engine::CancellationToken::None);

  static inline engine::Ref<DialogManager> instance;
  engine::Ref<YesNoDialog> currentDialog;
};

}  // namespace app
