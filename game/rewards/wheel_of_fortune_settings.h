#pragma once
// WheelOfFortuneSettings: the lucky wheel's set-ups, used one after another
// (assets/Rewards/WheelOfFortune.json):
//
//   {"_wheelSetUps": [{"curWheel": ["Prizes/Coins_100", ...], "_topPrizeIndexes": [3, 6]}, ...]}
//
// A set-up has exactly one prize per segment of the wheel, in segment order; _topPrizeIndexes
// name the segments that hold top prizes (collection items).
//
// Warning: the store key "WheelTop" (the index of the current set-up) is saved on devices.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/result.h"
#include "game/rewards/prize.h"

class WheelOfFortuneSettings {
 public:
  static inline const std::string WheelTopKey = "WheelTop";
  // The wheel follows the level whose number n has n >= apearLvl and (n - apearLvl) a multiple
  // of repeatIndex: 2, 5, 8, ...
  static inline int apearLvl = 2;
  static inline int repeatIndex = 3;
  static bool IsShownAfter(int levelNumber);

  struct TopPrize {
    std::vector<std::shared_ptr<IPrize>> curWheel;  // one per segment, in segment order
    std::vector<int> _topPrizeIndexes;
  };

  std::vector<TopPrize> _wheelSetUps;
  int curTopPrize = 0;  // the set-up index last stored

  // The current set-up's prizes and top-prize segments (empty when there is no set-up).
  const std::vector<std::shared_ptr<IPrize>>& GetCurWheelSetUp() const;
  const std::vector<int>& GetTopPrizeIndexes() const;
  // The next set-up, wrapping to the first after the last; kept and stored.
  void UpWheel();

  // --- loading
  struct SetUpPaths {
    std::vector<std::string> curWheel;
    std::vector<int> _topPrizeIndexes;
  };
  struct Paths {
    std::vector<SetUpPaths> _wheelSetUps;
  };
  static engine::Result<WheelOfFortuneSettings> Load(const std::string& resourcePath);

 private:
  const TopPrize* Current() const;
};

BARBER_JSON_RECORD(WheelOfFortuneSettings::SetUpPaths, curWheel, _topPrizeIndexes)
BARBER_JSON_RECORD(WheelOfFortuneSettings::Paths, _wheelSetUps)
