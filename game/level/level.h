#pragma once
// Level: the gameplay scene's one level object, shown again for every level.
// Stand-in: ShowLevel opens the meta scene (through the persistent scene controller) and stores
// the callbacks; the level ends when the in-level window raises GameplayUI::OnShouldWinLevel.
// The customer, the stages and the reports are still to be built.
//
// Lifetime: the win subscription is made when the level is shown and removed when it ends; the
// event skips it anyway once this object is destroyed.
#include <functional>

#include "game/framework/unit.h"
#include "game/level/i_level.h"
#include "game/level/level_result.h"

class Level : public Unit<LevelResultData>, public ILevel {
 public:
  // --- ILevel
  void ShowLevel(std::function<void(LevelResultData)> onHided, std::function<void()> onShowed) override;

  // --- Unit
  void Hided(LevelResultData result) override;
  void Showed() override;

 private:
  void GameplayUI_OnShouldWinLevel();
  void FinishLevel();
};
