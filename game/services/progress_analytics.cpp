/*
 * Turns level numbers, scores and times into progression reports, all of which leave through
 * Report. The senders are static and need no component, but a component's Awake is what
 * initialises the service. The same component listens for remote configuration and passes the A/B
 * variant on to ABTestingTriggers. Name prefixes are joined directly to the numbers, so their
 * spelling, capitals included, is part of what is reported.
 */
#include "game/services/progress_analytics.h"

#include <fmt/format.h>

#include "engine/services/analytics.h"
#include "engine/services/services.h"
#include "game/services/ab_testing_triggers.h"

namespace {

using engine::ProgressionStatus;

constexpr float kPercent = 100.0f;

// Warning: coupled to data (the catalogue's hierarchy names).
constexpr const char* kRegular = "RegularLvls";
constexpr const char* kBonus = "BonusLvls";
constexpr const char* kMenu = "Menu";

// Unused hierarchy places go out as empty strings. A missing score is nullopt, which stays
// distinct from a real score of 0.
void Report(ProgressionStatus status, const std::string& first, const std::string& second = "",
            const std::string& third = "", std::optional<int> score = std::nullopt) {
  engine::Services::Progression().Progression(status, first, second, third, score);
}

ProgressionStatus EndStatus(float score) {
  // Compares the raw score and not the percentage, with the limit included: 0.5 is Complete, 0.499
  // is Fail.
  return score >= ProgressAnalytics::kCompleteFrom ? ProgressionStatus::Complete : ProgressionStatus::Fail;
}

std::string Numbered(const char* name, int n) { return fmt::format("{}{}", name, n); }
// The plain {} ignores the locale, so the decimal sign is a point on every device.
std::string Seconds(const char* name, double seconds) { return fmt::format("{}{}", name, seconds); }

}  // namespace

// The cast cuts off and does not round: 0.756 gives 75.
int ProgressAnalytics::ScoreOf(float score) { return static_cast<int>(score * kPercent); }

// ---------------------------------------------------------------- the SDK and remote configuration

void ProgressAnalytics::Awake() {
  engine::ProgressionAnalytics& progression = engine::Services::Progression();
  // Subscribing comes before Initialize, so a configuration announced during start-up is not
  // missed.
  progression.remoteConfigsUpdated.Add(this, &ProgressAnalytics::OnRemoteConfigsUpdated);
  progression.Initialize();
}

void ProgressAnalytics::OnRemoteConfigsUpdated() {
  engine::ProgressionAnalytics& progression = engine::Services::Progression();
  // The event alone is not enough: until a configuration is ready, profile keeps its earlier
  // value.
  if (progression.IsRemoteConfigReady()) ABTestingTriggers::profile = progression.AbVariantId() != kNoProfileVariant;
}

// ---------------------------------------------------------------- reports

void ProgressAnalytics::SendLvlStartEvent(int lvl) {
  Report(ProgressionStatus::Start, kRegular, Numbered("Level_", lvl));
}

void ProgressAnalytics::SendBonusLvlStartEvent(int bonusLvlCount) {
  Report(ProgressionStatus::Start, kBonus, Numbered("BonusLevel_", bonusLvlCount));
}

void ProgressAnalytics::SendLvlEndEvent(int lvl, float score) {
  // Unlike the start report, the level name takes the first place, in lower case and without
  // RegularLvls. Level 7 with 0.75 is sent as Complete, level_7, score 75.
  Report(EndStatus(score), Numbered("level_", lvl), "", "", ScoreOf(score));
}

void ProgressAnalytics::SendBonusLvlEndEvent(int lvl, float score) {
  // The name has the same level_ form as a regular ending, so only BonusLvls in front tells the
  // two apart.
  Report(EndStatus(score), kBonus, Numbered("level_", lvl), "", ScoreOf(score));
}

void ProgressAnalytics::SendLvlRetryEvent(int lvl, int count) {
  // Sent with the status Start again; the Count_ name in third place is what separates it from the
  // first start of the level.
  Report(ProgressionStatus::Start, kRegular, Numbered("Level_", lvl), Numbered("Count_", count));
}

void ProgressAnalytics::SendBonusLvlRetryEvent(int bonusLvlCount, int count) {
  Report(ProgressionStatus::Start, kBonus, Numbered("BonusLevel_", bonusLvlCount), Numbered("Count_", count));
}

void ProgressAnalytics::SendLvlQuitEvent(int lvl, double seconds) {
  Report(ProgressionStatus::Quit, kRegular, Numbered("Level_", lvl), Seconds("TimeOnLevel_", seconds));
}

void ProgressAnalytics::SendBonusLvlQuitEvent(int bonusLvlCount, double seconds) {
  Report(ProgressionStatus::Quit, kBonus, Numbered("BonusLevel_", bonusLvlCount), Seconds("TimeOnLevel_", seconds));
}

void ProgressAnalytics::SendMenuQuitEvent(int lvl, double seconds) {
  // The level takes second place under Menu, so menu times are kept apart from the level times
  // sent with the same Quit status.
  Report(ProgressionStatus::Quit, kMenu, Numbered("AfterLevel_", lvl), Seconds("TimeOnMenu_", seconds));
}
