/*
 * Keeps the two ends of a play session in static optionals and turns them into one attribution
 * report. StartGame comes first; FinishGame then derives the session length from both moments and
 * leaves the start stored, so a second finish measures from the same start.
 */
#include "game/services/sdk_events.h"

#include "engine/base/static_registry.h"
#include "game/config/player_statistics.h"
#include "game/services/attribution_events.h"

std::optional<engine::Clock::TimePoint> SDKEvents::startTime;
std::optional<engine::Clock::TimePoint> SDKEvents::finishTime;
const bool SDKEvents::resetRegistered = engine::StaticRegistry::Register("SDKEvents", [] {
  startTime.reset();
  finishTime.reset();
});

namespace {
constexpr int64_t kMillisPerSecond = 1000;
}  // namespace

int SDKEvents::UnixSeconds(engine::Clock::TimePoint utc) {
  // Integer division drops the fraction: 1999 ms gives 1.
  return static_cast<int>(engine::Clock::ToUnixMillis(utc) / kMillisPerSecond);
}

void SDKEvents::StartGame(engine::Clock::TimePoint nowUtc) { startTime = nowUtc; }

void SDKEvents::FinishGame(engine::Clock::TimePoint nowUtc) {
  finishTime = nowUtc;
  const int end = UnixSeconds(nowUtc);
  const int start = startTime ? UnixSeconds(*startTime) : end;
  // Subtracts seconds that are already truncated: a session from 1900 ms to 2100 ms reports 1
  // second, though only 200 ms passed.
  AttributionEvents::SetGameSession(end - start, start, end, PlayerStatistics::Level());
}
