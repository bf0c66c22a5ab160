#pragma once
// The reward settings in use: the assets that GameData's "chest" section names by resource path
// (ChestPrizes, OneChestSettings, WheelOfFortuneSettings), each loaded on first use and kept for
// the life of the app, as GameData itself is. The design reaches them as
// GameData.GetChests().ChestPrizes and so on; these are those three.
//
// A path that is empty or an asset that fails to load logs the fault (the content check reports
// it before the game starts) and leaves empty settings, so the screens offer nothing rather than
// crash. Lifetime: static, forgotten by the static reset; Use installs settings for tests.
#include <memory>

#include "game/rewards/chest_prizes_settings.h"
#include "game/rewards/one_chest_settings.h"
#include "game/rewards/wheel_of_fortune_settings.h"

namespace reward_settings {

// Shared, so a screen that keeps them never holds settings the static reset has forgotten.
std::shared_ptr<ChestPrizesSettings> ChestPrizes();
std::shared_ptr<OneChestSettings> OneChest();
std::shared_ptr<WheelOfFortuneSettings> WheelOfFortune();

void Use(ChestPrizesSettings settings);
void Use(OneChestSettings settings);
void Use(WheelOfFortuneSettings settings);

}  // namespace reward_settings
