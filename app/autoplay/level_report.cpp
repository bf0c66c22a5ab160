/*
 * Turns a played level, and the totals over several, into single lines of text. Summary::Add folds
 * in one level at a time, and SummaryLine prints the result.
 */
#include "app/autoplay/level_report.h"

#include <cstdio>

namespace app::autoplay {

std::string LevelLine(const LevelRecord& l) {
  std::string stages;
  for (const auto& s : l.stages) {
    if (!stages.empty()) stages += ',';
    stages += s;
  }
  // The dash keeps the field after "stages" from being blank when no stage was played.
  if (stages.empty()) stages.push_back('-');
  char line[256];
  std::snprintf(line, sizeof line, "level %d %s stages %s stars %d score %.3f money %+d keys %d game %.1fs wall %.2fs",
                l.number, l.kind.c_str(), stages.c_str(), l.stars, static_cast<double>(l.score), l.moneyEarned, l.keys,
                l.gameSeconds, l.wallSeconds);
  std::string out = line;
  // Zero is a real result and is printed; only a negative share, meaning no hair stage, leaves
  // this part out.
  if (l.workDone >= 0.0f) {
    std::snprintf(line, sizeof line, " work %.0f%% spoiled %.0f%%", static_cast<double>(l.workDone * 100.0f),
                  static_cast<double>(l.spoiled * 100.0f));
    out += line;
  }
  return out;
}

void Summary::Add(const LevelRecord& l) {
  ++levels;
  // Other kinds still add their stars and money but stay out of the three-star ratio.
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
  // 120 s of game in 8 s of wall time prints 15.0x; no wall time prints 0.0x.
  const double speed = s.wallSeconds > 0.0 ? s.gameSeconds / s.wallSeconds : 0.0;
  std::snprintf(line, sizeof line,
                "summary levels %d three-star %d/%d stars %d money %+d game %.1fs wall %.2fs speed %.1fx", s.levels,
                s.threeStars, s.regular, s.stars, s.money, s.gameSeconds, s.wallSeconds, speed);
  return line;
}

}  // namespace app::autoplay
