#pragma once
// The player's account of each level it played, one line per level, and the summary.
#include <string>
#include <vector>

namespace app::autoplay {

struct LevelRecord {
  int number = 0;                   // as the screen shows it (the saved level number + 1)
  std::string kind;                 // regular, bonus-haircut, bonus-extension
  std::vector<std::string> stages;  // as they were played
  int stars = 0;
  float score = 0.0f;
  int moneyEarned = 0;
  int keys = 0;
  double gameSeconds = 0.0, wallSeconds = 0.0;
};

std::string LevelLine(const LevelRecord& level);

struct Summary {
  int levels = 0, threeStars = 0, regular = 0, stars = 0, money = 0;
  double gameSeconds = 0.0, wallSeconds = 0.0;
  void Add(const LevelRecord& level);
};

std::string SummaryLine(const Summary& summary);

}  // namespace app::autoplay
