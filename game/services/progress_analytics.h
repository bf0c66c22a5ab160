#pragma once
// ProgressAnalytics: the progression-analytics reports (static operations).
// Stand-in: each report is written to the platform log as one line, until the analytics ports
// are wired in:
//   "ProgressAnalytics Start RegularLvls Level_{level}"                  a regular level is shown
//   "ProgressAnalytics Start BonusLvls BonusLevel_{level}"               a bonus level is shown
//   "ProgressAnalytics {Complete|Fail} level_{level} Score_{score}"      a regular level is finished
//   "ProgressAnalytics {Complete|Fail} BonusLvls level_{level} Score_{score}"  a bonus level is finished
//   "ProgressAnalytics Start RegularLvls Level_{level} Count_{retries}"  a regular level is hidden
//   "ProgressAnalytics Start BonusLvls BonusLevel_{level} Count_{retries}"  a bonus level is hidden
//   "ProgressAnalytics Quit RegularLvls Level_{level} TimeOnLevel_{seconds}"  quit during a level
//   "ProgressAnalytics Quit BonusLvls BonusLevel_{level} TimeOnLevel_{seconds}"
//   "ProgressAnalytics Quit Menu AfterLevel_{level} TimeOnMenu_{seconds}"     quit (scene controller)
// An end is Complete from an accuracy of 0.5 on; its score is the whole part of accuracy x 100.
// Seconds are written in their shortest exact text form.
#include <string>

#include "engine/core/behaviour.h"

class ProgressAnalytics : public engine::Behaviour {
 public:
  static constexpr float kCompleteFrom = 0.5f;

  // --- reports
  static void SendLvlStartEvent(int lvl);
  static void SendBonusLvlStartEvent(int bonusLvlCount);
  static void SendLvlEndEvent(int lvl, float score);
  static void SendBonusLvlEndEvent(int lvl, float score);
  static void SendLvlRetryEvent(int lvl, int count);
  static void SendBonusLvlRetryEvent(int bonusLvlCount, int count);
  static void SendLvlQuitEvent(int lvl, double seconds);
  static void SendBonusLvlQuitEvent(int bonusLvlCount, double seconds);
  // The application quits: level number and seconds since the meta scene was last opened.
  static void SendMenuQuitEvent(int lvl, double seconds);

  // --- report texts
  static std::string MenuQuitLine(int lvl, double seconds);
};
