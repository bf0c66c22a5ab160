#pragma once
// SDKEvents: the play session's start and end.
// Stand-in: StartGame and FinishGame only store the moments; the play-session report to the
// attribution SDK is still to be built. Both moments are reset between tests.
#include <optional>

#include "engine/core/time.h"

class SDKEvents {
 public:
  // --- session moments (UTC); empty until stored
  static std::optional<engine::Clock::TimePoint> startTime;
  static std::optional<engine::Clock::TimePoint> finishTime;

  static void StartGame(engine::Clock::TimePoint nowUtc);
  static void FinishGame(engine::Clock::TimePoint nowUtc);

 private:
  static const bool resetRegistered;
};
