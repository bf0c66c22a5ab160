#pragma once
// WindowUpgrade: the upgrade window. Shown, it asks the builder for the kind on offer (which moves
// the camera to its place), sets its buttons to that kind's options and, on the first visit after
// the main window's purchase hint, shows its own hint for a moment. Its exit ends any preview and
// goes back to the main window.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "game/config/upgrade_data.h"
#include "game/meta/i_window.h"
#include "game/meta/upgrade_button.h"

class WindowUpgrade : public IWindow {
 public:
  // Warning: store key shared with the main window ("1": its hint was followed).
  static inline const std::string upgradeFirstKey = "upgradeFirst";

  // --- scene content
  engine::Ref<engine::Button> _exit;
  engine::Ref<engine::GameObject> _tutorial;
  std::vector<engine::Ref<UpgradeButton>> _buttons;
  float _tutorialSeconds = 3.5f;

  // --- state
  UpgradeType _curType = UpgradeType::green;

  void Show() override;
  void Hide() override;
  void SetUp(const UpgradeData::UpgradePair& pair);
  void Exit();

 private:
  engine::Routine ShowTutorial();
};
