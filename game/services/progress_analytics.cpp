#include "game/services/progress_analytics.h"

#include <fmt/format.h>

#include "engine/base/log.h"

namespace {

constexpr float kPercent = 100.0f;

void Report(const std::string& line) { engine::Log::Info("ProgressAnalytics " + line); }

std::string End(float score) {
  return fmt::format("{} ", score >= ProgressAnalytics::kCompleteFrom ? "Complete" : "Fail");
}

int Score(float score) { return static_cast<int>(score * kPercent); }

}  // namespace

void ProgressAnalytics::SendLvlStartEvent(int lvl) { Report(fmt::format("Start RegularLvls Level_{}", lvl)); }

void ProgressAnalytics::SendBonusLvlStartEvent(int bonusLvlCount) {
  Report(fmt::format("Start BonusLvls BonusLevel_{}", bonusLvlCount));
}

void ProgressAnalytics::SendLvlEndEvent(int lvl, float score) {
  Report(End(score) + fmt::format("level_{} Score_{}", lvl, Score(score)));
}

void ProgressAnalytics::SendBonusLvlEndEvent(int lvl, float score) {
  Report(End(score) + fmt::format("BonusLvls level_{} Score_{}", lvl, Score(score)));
}

void ProgressAnalytics::SendLvlRetryEvent(int lvl, int count) {
  Report(fmt::format("Start RegularLvls Level_{} Count_{}", lvl, count));
}

void ProgressAnalytics::SendBonusLvlRetryEvent(int bonusLvlCount, int count) {
  Report(fmt::format("Start BonusLvls BonusLevel_{} Count_{}", bonusLvlCount, count));
}

void ProgressAnalytics::SendLvlQuitEvent(int lvl, double seconds) {
  Report(fmt::format("Quit RegularLvls Level_{} TimeOnLevel_{}", lvl, seconds));
}

void ProgressAnalytics::SendBonusLvlQuitEvent(int bonusLvlCount, double seconds) {
  Report(fmt::format("Quit BonusLvls BonusLevel_{} TimeOnLevel_{}", bonusLvlCount, seconds));
}

std::string ProgressAnalytics::MenuQuitLine(int lvl, double seconds) {
  // Seconds in their shortest exact text form: 0 -> "0", 12.5 -> "12.5".
  return fmt::format("ProgressAnalytics Quit Menu AfterLevel_{} TimeOnMenu_{}", lvl, seconds);
}

void ProgressAnalytics::SendMenuQuitEvent(int lvl, double seconds) { engine::Log::Info(MenuQuitLine(lvl, seconds)); }
