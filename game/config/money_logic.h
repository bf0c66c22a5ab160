#pragma once
// MoneyLogic: how a level's money is paid and how purchases are charged.
#include <array>

#include <glm/vec3.hpp>

class MoneyLogic {
 public:
  // Share of the stake paid for 0, 1, 2 and 3 stars.
  static constexpr std::array<float, 4> multipliers{0.25f, 0.5f, 0.75f, 1.0f};
  // What a new player's first level pays, whatever the stake and stars.
  static constexpr int FirstLevelPayout = 150;

  // --- Pay-outs ---
  // The level's pay-out (FirstLevelPayout on level number 0), paid and returned.
  static int AddMoney(int collectedMoney, int collectedStars, glm::vec3 Pos);
  // The same amount without paying it, for display.
  static int findRaisedSumm(int collectedMoney, int collectedStars);
  // multipliers[stars] x stake, with no first-level rule; paid and returned.
  static int AddAdMoney(int collectedMoney, int collectedStars, glm::vec3 Pos);
  // Pays the amount unchanged (prizes).
  static void AddForwardMoney(int collectedMoney, glm::vec3 Pos);

  // --- Purchases ---
  // False and nothing changes when the balance is below n (or n is negative).
  static bool SubstractMoney(int n);

  // multipliers[stars] x stake truncated towards zero; stars outside 0..3 are clamped.
  static int Share(int collectedMoney, int collectedStars);
};
