#include "game/mechanics/trimm_events_manager.h"

#include "engine/base/static_registry.h"

engine::Event<> TrimmEventsManager::StartedTrimmingRight;
engine::Event<> TrimmEventsManager::StartedTrimmingWrong;
engine::Event<> TrimmEventsManager::Idle;
const bool TrimmEventsManager::resetRegistered = engine::StaticRegistry::Register("TrimmEventsManager", [] {
  StartedTrimmingRight.Clear();
  StartedTrimmingWrong.Clear();
  Idle.Clear();
});
