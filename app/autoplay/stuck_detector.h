#pragma once
// Notices when the game stops moving on: the player's view of progress (level number, stage,
// screen, customers served) has not changed for a while of game time.
#include <string>

namespace app::autoplay {

class StuckDetector {
 public:
  static constexpr double kPatienceSeconds = 60.0;

  explicit StuckDetector(double patience = kPatienceSeconds) : patience_(patience) {}
  // `progress` names where the game is; true once it has stayed the same for the patience.
  bool Observe(const std::string& progress, double gameSeconds);
  double SinceChange(double gameSeconds) const { return gameSeconds - changedAt_; }

 private:
  double patience_;
  std::string last_;
  double changedAt_ = 0.0;
  bool seen_ = false;
};

}  // namespace app::autoplay
