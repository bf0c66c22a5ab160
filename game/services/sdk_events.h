#pragma once
// SDKEvents: the play session's start and end. StartGame stores the start (the game manager is
// created); FinishGame stores the end and sends the play-session report to the attribution SDK
// (AttributionEvents::SetGameSession) with both moments as Unix seconds (whole seconds since
// 1970-01-01 UTC, truncated) and the level number. A finish without a stored start reports a
// session that began at its end. Both moments are reset between tests.
#include <optional>

#include "engine/core/time.h"

class SDKEvents {
 public:
  // --- session moments (UTC); empty until stored
  static std::optional<engine::Clock::TimePoint> startTime;
  static std::optional<engine::Clock::TimePoint> finishTime;

  static void StartGame(engine::Clock::TimePoint nowUtc);
  static void FinishGame(engine::Clock::TimePoint nowUtc);

  // Whole seconds since 1970-01-01 00:00 UTC, truncated to int.
  static int UnixSeconds(engine::Clock::TimePoint utc);

 private:
  static const bool resetRegistered;
};
