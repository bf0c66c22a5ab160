#pragma once
// OneChestSettings: the items the single chest offers in turn (assets/Rewards/OneChest.json):
//
//   {"_defaultPrize": "Prizes/Coins_250", "_onePrize": ["Prizes/Mask_Cucumbers", ...]}
//
// An item the player already owns is never offered: _defaultPrize takes its place. The index
// moves on only when a chest is opened, so a declined item is offered again next time.
//
// Warning: the store key "PrizeNum" (the index of the next item) is saved on devices.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/result.h"
#include "game/rewards/prize.h"

class OneChestSettings {
 public:
  static inline const std::string prizeNum = "PrizeNum";
  // The single chest is offered when the level number is a multiple of this (the result window).
  static inline int _OneChestApearLvl = 3;
  static bool IsOfferedAfter(int levelNumber);

  std::shared_ptr<IPrize> _defaultPrize;
  std::vector<std::shared_ptr<IPrize>> _onePrize;  // in the order they are offered

  // The item at the stored index, or _defaultPrize when the player owns that item already.
  std::shared_ptr<IPrize> GetPrize() const;
  // The stored index plus one, or 0 after the last item.
  void UpperPrize();

  // --- loading
  static engine::Result<OneChestSettings> Load(const std::string& resourcePath);
  struct Paths {
    std::string _defaultPrize;
    std::vector<std::string> _onePrize;
  };
};

BARBER_JSON_RECORD(OneChestSettings::Paths, _defaultPrize, _onePrize)
