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
  // The player's own view of its hair work (the game's score may still be a stand-in): the share
  // of the work done and of what had to stay that was touched, over the level's hair stages;
  // negative when the level had none.
  float workDone = -1.0f, spoiled = -1.0f;
};

std::string LevelLine(const LevelRecord& level);

struct Summary {
  int levels = 0, threeStars = 0, regular = 0, stars = 0, money = 0;
  double gameSeconds = 0.0, wallSeconds = 0.0;
  void Add(const LevelRecord& level);
};

std::string SummaryLine(const Summary& summary);

}  // namespace app::autoplay
