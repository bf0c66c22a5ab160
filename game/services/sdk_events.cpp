#include "game/services/sdk_events.h"

#include "engine/base/static_registry.h"

std::optional<engine::Clock::TimePoint> SDKEvents::startTime;
std::optional<engine::Clock::TimePoint> SDKEvents::finishTime;
const bool SDKEvents::resetRegistered = engine::StaticRegistry::Register("SDKEvents", [] {
  startTime.reset();
  finishTime.reset();
});

void SDKEvents::StartGame(engine::Clock::TimePoint nowUtc) { startTime = nowUtc; }

void SDKEvents::FinishGame(engine::Clock::TimePoint nowUtc) { finishTime = nowUtc; }
