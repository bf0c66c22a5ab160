#include "game/level/level_timer.h"

#include "game/framework/game_manager.h"

void LevelTimer::Start() {
  currentDuration = 0.0f;
  if (!subscribed) GameManager::OnUpdate.Add(this, &LevelTimer::OnUpdate);
  subscribed = true;
}

void LevelTimer::Stop() {
  if (subscribed) GameManager::OnUpdate.Remove(this, &LevelTimer::OnUpdate);
  subscribed = false;
}

void LevelTimer::OnUpdate(float deltaTime) {
  currentDuration += deltaTime;
  if (currentDuration <= duration) return;
  // Stopped before the callback runs: what the callback sets off may end the level and free this
  // timer, and a callback that starts the timer again keeps it running.
  Stop();
  if (auto done = callback) done();
}

std::string LevelTimer::TimeLeftUi() const { return std::to_string(static_cast<int>(duration - currentDuration)); }
