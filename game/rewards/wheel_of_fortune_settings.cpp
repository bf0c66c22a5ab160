/*
 * Tells after which levels the wheel appears and serves the prizes and top indexes of the current
 * set-up. Both getters go through Current, which looks the position up under WheelTopKey at each
 * call, so they follow UpWheel at once. Load builds the list of set-ups from a resource.
 */
#include "game/rewards/wheel_of_fortune_settings.h"

#include "engine/base/static_registry.h"
#include "engine/resources/resources.h"
#include "game/rewards/progression_index.h"

namespace {
constexpr int kDefaultApearLvl = 2;
constexpr int kDefaultRepeatIndex = 3;
// Puts the two public statics back to their defaults, which must stay equal to the initial values
// in the header.
const bool kRegistered = engine::StaticRegistry::Register("game.WheelOfFortuneSettings", [] {
  WheelOfFortuneSettings::apearLvl = kDefaultApearLvl;
  WheelOfFortuneSettings::repeatIndex = kDefaultRepeatIndex;
});
}  // namespace

bool WheelOfFortuneSettings::IsShownAfter(int levelNumber) {
  (void)kRegistered;
  // A zero repeatIndex would divide by zero, and levels below the first could match by remainder:
  // with 2 and 3, level -1 gives -3 % 3 = 0.
  if (levelNumber < apearLvl || repeatIndex <= 0) return false;
  return (levelNumber - apearLvl) % repeatIndex == 0;
}

const WheelOfFortuneSettings::TopPrize* WheelOfFortuneSettings::Current() const {
  // Checked first, because no index is valid in an empty list.
  if (_wheelSetUps.empty()) return nullptr;
  return &_wheelSetUps[progression_index::Current(WheelTopKey, static_cast<int>(_wheelSetUps.size()))];
}

const std::vector<std::shared_ptr<IPrize>>& WheelOfFortuneSettings::GetCurWheelSetUp() const {
  // Static, so that the returned reference outlives the call.
  static const std::vector<std::shared_ptr<IPrize>> kNone;
  const TopPrize* current = Current();
  return current ? current->curWheel : kNone;
}

const std::vector<int>& WheelOfFortuneSettings::GetTopPrizeIndexes() const {
  static const std::vector<int> kNone;
  const TopPrize* current = Current();
  return current ? current->_topPrizeIndexes : kNone;
}

void WheelOfFortuneSettings::UpWheel() {
  // References taken from the getters earlier still name the former set-up; ask again after this.
  curTopPrize = progression_index::Advance(WheelTopKey, static_cast<int>(_wheelSetUps.size()));
}

engine::Result<WheelOfFortuneSettings> WheelOfFortuneSettings::Load(const std::string& resourcePath) {
  using R = engine::Result<WheelOfFortuneSettings>;
  auto paths = engine::Resources::Load<Paths>(resourcePath);
  if (!paths) return R::Fail(paths.error());
  const std::string file = engine::Resources::FilePath(resourcePath, ".json");
  WheelOfFortuneSettings settings;
  for (size_t i = 0; i < paths->_wheelSetUps.size(); ++i) {
    const SetUpPaths& setUp = paths->_wheelSetUps[i];
    auto prizes = IPrize::LoadAll(setUp.curWheel, "_wheelSetUps[" + std::to_string(i) + "].curWheel");
    // One bad prize list fails the whole load, so no partly filled settings are returned.
    if (!prizes) return R::Fail(file + ": " + prizes.error());
    settings._wheelSetUps.push_back({std::move(prizes.value()), setUp._topPrizeIndexes});
  }
  return settings;
}
