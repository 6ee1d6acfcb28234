#pragma once
// A progress dialog for model loads: a slider and a percentage text that follow the model
// manager's progress reports, closing at the end of the load, and a cancel button. It tells the
// controller screen about the end (true) or the user's cancel (false) through LoadingCompletedEvent.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Delegate.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace app {

class ModelManager;

class LoadingDialog : public engine::Behaviour {
 public:
  // Set in the scene.
  engine::Ref<engine::Text> _progressText;
  engine::Ref<engine::Slider> _progressSlider;
  engine::Ref<ModelManager> _modelManager;

  engine::Delegate<void(bool)> LoadingCompletedEvent;

  // One progress report, 0 to 1.
  void OnUpdateProgress(float progress);
  // Bound to the cancel button.
  void OnCancelButtonClicked();

 protected:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace app
