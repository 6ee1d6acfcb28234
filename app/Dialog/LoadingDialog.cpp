#include "app/Dialog/LoadingDialog.h"

#include <climits>
#include <cmath>
#include <string>

#include "app/Manager/ModelManager.h"
#include "engine/core/GameObject.h"

namespace app {
namespace {

using ProgressHandler = engine::Delegate<void(float)>::Handler;

// The whole percent, truncated toward zero; a value beyond the integers saturates and one that is
// not a number shows as 0, where a plain conversion would be undefined.
int WholePercent(float progress) {
  const float percent = std::trunc(progress * 100.0f);
  if (std::isnan(percent)) return 0;
  if (percent >= static_cast<float>(INT_MAX)) return INT_MAX;
  if (percent <= static_cast<float>(INT_MIN)) return INT_MIN;
  return static_cast<int>(percent);
}

}  // namespace

void LoadingDialog::Start() {
  _modelManager->SetProgressUpdateEvent(_modelManager->ProgressUpdateEvent() +
                                        ProgressHandler::Bind<&LoadingDialog::OnUpdateProgress>(this));
}

void LoadingDialog::OnDestroy() {
  // At a scene's end the manager may have gone first, and its loader's callbacks with it.
  if (ModelManager* manager = _modelManager.TryGet()) {
    manager->SetProgressUpdateEvent(manager->ProgressUpdateEvent() -
                                    ProgressHandler::Bind<&LoadingDialog::OnUpdateProgress>(this));
  }
}

void LoadingDialog::OnUpdateProgress(float progress) {
  _progressSlider->SetValue(progress);
  _progressText->text = std::to_string(WholePercent(progress)) + " %";
  if (progress >= 1) {
    if (LoadingCompletedEvent) LoadingCompletedEvent(true);
    gameObject().SetActive(false);
  }
}

void LoadingDialog::OnCancelButtonClicked() {
  if (LoadingCompletedEvent) LoadingCompletedEvent(false);
  _modelManager->ModelLoadCancel();
}

}  // namespace app
