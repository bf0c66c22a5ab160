#include "game/mechanics/trimm_events_manager.h"

#include "engine/base/static_registry.h"

bool TrimmEventsManager::trimming = false;
TrimmEventsManager::AnimationState TrimmEventsManager::curState = TrimmEventsManager::AnimationState::idle;
engine::Event<> TrimmEventsManager::StartedTrimmingRight;
engine::Event<> TrimmEventsManager::StartedTrimmingWrong;
engine::Event<> TrimmEventsManager::Idle;
const bool TrimmEventsManager::resetRegistered = engine::StaticRegistry::Register("TrimmEventsManager", [] {
  trimming = false;
  curState = AnimationState::idle;
  StartedTrimmingRight.Clear();
  StartedTrimmingWrong.Clear();
  Idle.Clear();
});

void TrimmEventsManager::SetIdle() {
  (void)resetRegistered;
  Idle();
  curState = AnimationState::idle;
}
