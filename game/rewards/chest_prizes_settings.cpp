/*
 * Hands out prizes from two loaded lists: regular ones by a random draw, top ones by a stored
 * index. Looking up the top prize leaves that index alone and only UpTopPrize moves it, so the
 * caller decides when a prize counts as given.
 */
#include "game/rewards/chest_prizes_settings.h"

#include "engine/base/log.h"
#include "engine/core/time.h"
#include "engine/resources/resources.h"
#include "game/rewards/progression_index.h"

std::shared_ptr<IPrize> ChestPrizesSettings::GetRandomRegularPrize() const {
  if (regularPrizes.empty()) {
    engine::Log::Error("the chest prizes have no regular prize");
    return nullptr;
  }
  // The upper bound is exclusive: with three prizes the draw is 0, 1 or 2, so the size itself is
  // the right limit.
  return regularPrizes[engine::Random::Range(0, static_cast<int>(regularPrizes.size()))];
}

std::shared_ptr<IPrize> ChestPrizesSettings::GetCurTopPrize() const {
  if (TopPrizes.empty()) return nullptr;
  return TopPrizes[progression_index::Current(TopPrizeKey, static_cast<int>(TopPrizes.size()))];
}

void ChestPrizesSettings::UpTopPrize() {
  curTopPrize = progression_index::Advance(TopPrizeKey, static_cast<int>(TopPrizes.size()));
}

engine::Result<ChestPrizesSettings> ChestPrizesSettings::Load(const std::string& resourcePath) {
  using R = engine::Result<ChestPrizesSettings>;
  auto paths = engine::Resources::Load<Paths>(resourcePath);
  if (!paths) return R::Fail(paths.error());
  const std::string file = engine::Resources::FilePath(resourcePath, ".json");
  ChestPrizesSettings settings;
  // A failure in either list fails the whole load, with the file's path put in front of the error.
  auto regular = IPrize::LoadAll(paths->regularPrizes, "regularPrizes");
  if (!regular) return R::Fail(file + ": " + regular.error());
  auto top = IPrize::LoadAll(paths->TopPrizes, "TopPrizes");
  if (!top) return R::Fail(file + ": " + top.error());
  settings.regularPrizes = std::move(regular.value());
  settings.TopPrizes = std::move(top.value());
  return settings;
}
