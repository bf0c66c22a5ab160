#pragma once
// ProgressAnalytics: the progression-analytics reports (static operations).
// Stand-in: only the menu-quit report exists so far, written to the platform log as one line
//   "ProgressAnalytics Quit Menu AfterLevel_{level} TimeOnMenu_{seconds}"
// until the analytics ports are wired in.
#include <string>

#include "engine/core/behaviour.h"

class ProgressAnalytics : public engine::Behaviour {
 public:
  // --- reports
  // The application quits: level number and seconds since the meta scene was last opened.
  static void SendMenuQuitEvent(int lvl, double seconds);

  // --- report texts
  static std::string MenuQuitLine(int lvl, double seconds);
};
