/*
 * Loads the single chest's prize list, picks the prize at the stored index and decides after which
 * levels the chest is offered. Load gives complete settings or the first error. GetPrize only
 * reads the index; UpperPrize is the separate step that moves it, so repeated reads in between
 * look at the same entry.
 */
#include "game/rewards/one_chest_settings.h"

#include "engine/base/static_registry.h"
#include "engine/resources/resources.h"
#include "game/config/player_statistics.h"
#include "game/rewards/progression_index.h"

namespace {
constexpr int kDefaultApearLvl = 3;
const bool kRegistered = engine::StaticRegistry::Register(
    "game.OneChestSettings", [] { OneChestSettings::_OneChestApearLvl = kDefaultApearLvl; });
}  // namespace

bool OneChestSettings::IsOfferedAfter(int levelNumber) {
  (void)kRegistered;
  // The positive check comes first because a modulus by zero is undefined. With 3, levels 3 and 6
  // qualify, and so does 0.
  return _OneChestApearLvl > 0 && levelNumber % _OneChestApearLvl == 0;
}

std::shared_ptr<IPrize> OneChestSettings::GetPrize() const {
  // Current gives 0 for an empty list, where entry 0 does not exist. Default-constructed settings
  // return null here.
  if (_onePrize.empty()) return _defaultPrize;
  const auto& prize = _onePrize[progression_index::Current(prizeNum, static_cast<int>(_onePrize.size()))];
  if (prize && prize->HasItem() && PlayerStatistics::CheckUnlocked(prize->GetName())) return _defaultPrize;
  return prize;
}

void OneChestSettings::UpperPrize() { progression_index::Advance(prizeNum, static_cast<int>(_onePrize.size())); }

engine::Result<OneChestSettings> OneChestSettings::Load(const std::string& resourcePath) {
  using R = engine::Result<OneChestSettings>;
  auto paths = engine::Resources::Load<Paths>(resourcePath);
  if (!paths) return R::Fail(paths.error());
  const std::string file = engine::Resources::FilePath(resourcePath, ".json");
  OneChestSettings settings;
  if (paths->_defaultPrize.empty()) return R::Fail(file + ": _defaultPrize names no prize");
  auto fallback = IPrize::Load(paths->_defaultPrize);
  if (!fallback) return R::Fail(file + ": _defaultPrize: " + fallback.error());
  auto items = IPrize::LoadAll(paths->_onePrize, "_onePrize");
  if (!items) return R::Fail(file + ": " + items.error());
  settings._defaultPrize = std::move(fallback.value());
  settings._onePrize = std::move(items.value());
  return settings;
}
