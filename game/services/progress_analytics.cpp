#include "game/services/progress_analytics.h"

#include <fmt/format.h>

#include "engine/base/log.h"

std::string ProgressAnalytics::MenuQuitLine(int lvl, double seconds) {
  // Seconds in their shortest exact text form: 0 -> "0", 12.5 -> "12.5".
  return fmt::format("ProgressAnalytics Quit Menu AfterLevel_{} TimeOnMenu_{}", lvl, seconds);
}

void ProgressAnalytics::SendMenuQuitEvent(int lvl, double seconds) { engine::Log::Info(MenuQuitLine(lvl, seconds)); }
