#include "game/ui/result_ui.h"

void ResultUI::Awake() {
  UIWindow::Awake();
  if (_continueButton) _continueButton->onClick.Add(this, &ResultUI::OnContinue);
}
