#pragma once
// Level: the gameplay scene's one level object, shown again for every level.
// Stand-in: ShowLevel opens the meta scene (through the persistent scene controller), seats the
// level's customer (a copy of the character template dressed from the level's head data) and
// stores the callbacks; the level ends when the in-level window raises GameplayUI::OnShouldWinLevel,
// and the customer leaves with it. The stages and the reports are still to be built.
//
// Lifetime: the win subscription is made when the level is shown and removed when it ends; the
// event skips it anyway once this object is destroyed.
#include <functional>

#include "engine/core/object.h"

#include "game/framework/unit.h"
#include "game/level/i_level.h"
#include "game/level/level_result.h"

class Character;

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
  void SpawnCustomer();
  void RemoveCustomer();

  engine::Ref<Character> customer_;
};
