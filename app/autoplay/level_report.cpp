#include "app/autoplay/level_report.h"

#include <cstdio>

namespace app::autoplay {

std::string LevelLine(const LevelRecord& l) {
  std::string stages;
  for (const auto& s : l.stages) stages += (stages.empty() ? "" : ",") + s;
  if (stages.empty()) stages = "-";
  char line[256];
  std::snprintf(line, sizeof line, "level %d %s stages %s stars %d score %.3f money %+d keys %d game %.1fs wall %.2fs",
                l.number, l.kind.c_str(), stages.c_str(), l.stars, static_cast<double>(l.score), l.moneyEarned, l.keys,
                l.gameSeconds, l.wallSeconds);
  return line;
}

void Summary::Add(const LevelRecord& l) {
  ++levels;
  if (l.kind == "regular") {
    ++regular;
    threeStars += l.stars == 3 ? 1 : 0;
  }
  stars += l.stars;
  money += l.moneyEarned;
  gameSeconds += l.gameSeconds;
  wallSeconds += l.wallSeconds;
}

std::string SummaryLine(const Summary& s) {
  char line[256];
  const double speed = s.wallSeconds > 0.0 ? s.gameSeconds / s.wallSeconds : 0.0;
  std::snprintf(line, sizeof line,
                "summary levels %d three-star %d/%d stars %d money %+d game %.1fs wall %.2fs speed %.1fx", s.levels,
                s.threeStars, s.regular, s.stars, s.money, s.gameSeconds, s.wallSeconds, speed);
  return line;
}

}  // namespace app::autoplay
