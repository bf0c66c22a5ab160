#pragma once
// ChestPrizesSettings: what the chest room's chests hold (assets/Rewards/ChestPrizes.json):
//
//   {"regularPrizes": ["Prizes/Coins_50", ...], "TopPrizes": ["Prizes/Crown", ...]}
//
// Every entry of regularPrizes is a prize like the others: GetRandomRegularPrize draws any of
// them, the last one included. TopPrizes are given one per visit of the room, in order, and the
// order wraps after the last one.
//
// Warning: the store key "TopPrizeNum" (the index of the next top prize) is saved on devices.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/result.h"
#include "game/rewards/prize.h"

class ChestPrizesSettings {
 public:
  static inline const std::string TopPrizeKey = "TopPrizeNum";

  std::vector<std::shared_ptr<IPrize>> regularPrizes;
  std::vector<std::shared_ptr<IPrize>> TopPrizes;  // in the order they are given
  int curTopPrize = 0;                             // the index last stored

  // A regular prize drawn uniformly; null (and an error) when there is none.
  std::shared_ptr<IPrize> GetRandomRegularPrize() const;
  // The top prize at the stored index (wrapped into the list); null when there is none.
  std::shared_ptr<IPrize> GetCurTopPrize() const;
  // The stored index plus one, wrapping to 0 after the last top prize; kept and stored.
  void UpTopPrize();

  // --- loading
  static engine::Result<ChestPrizesSettings> Load(const std::string& resourcePath);
  // The file's own form: prize resource paths.
  struct Paths {
    std::vector<std::string> regularPrizes;
    std::vector<std::string> TopPrizes;
  };
};

BARBER_JSON_RECORD(ChestPrizesSettings::Paths, regularPrizes, TopPrizes)
