/*
 * Swaps one background sprite as levels start and end. The level events call the switching
 * methods, which all draw through Show, and Show does nothing when the holder is gone.
 */
#include "game/ui/change_bg.h"

#include "game/config/player_statistics.h"
#include "game/level/level.h"

void ChangeBG::Start() {
  Level::LvlStart.Add(this, &ChangeBG::ChangeBgToDefault);
  Level::LvlEnd.Add(this, &ChangeBG::ChangeBgToWithLogo);
  Level::BonusLvlStart.Add(this, &ChangeBG::BonusLvlBg);
  subscribed = true;
  // The events only tell of later changes, so the first picture is chosen here.
  CheckIsBonusLevel();
}

void ChangeBG::OnDestroy() {
  if (!subscribed) return;
  Level::LvlStart.Remove(this, &ChangeBG::ChangeBgToDefault);
  Level::LvlEnd.Remove(this, &ChangeBG::ChangeBgToWithLogo);
  Level::BonusLvlStart.Remove(this, &ChangeBG::BonusLvlBg);
  subscribed = false;
}

void ChangeBG::CheckIsBonusLevel() {
  if (PlayerStatistics::IsBonusLevel())
    BonusLvlBg();
  else
    ChangeBgToDefault(PlayerStatistics::Level());
}

void ChangeBG::BonusLvlBg() {
  // Any bonus level that is not a hair-extension one gets the haircut picture.
  Show(PlayerStatistics::IsBonusHairExtensionLevel() ? _bonusLvlHairExtensionBG : _bonusLvlHairCutBG);
}

void ChangeBG::Show(const std::shared_ptr<engine::Sprite>& background) {
  if (engine::SpriteRenderer* holder = _bgHolder.get()) holder->sprite(background);
}
