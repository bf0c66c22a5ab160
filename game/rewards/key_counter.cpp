#include "game/rewards/key_counter.h"

#include "engine/core/game_object.h"
#include "game/config/player_statistics.h"

void KeyCounter::Awake() {
  _prevKeys = PlayerStatistics::Keys();
  Show(_prevKeys);
  PlayerStatistics::KeyUpdated.Add(this, &KeyCounter::OnKeyUpdated);
}

void KeyCounter::OnDestroy() { PlayerStatistics::KeyUpdated.Remove(this, &KeyCounter::OnKeyUpdated); }

// Keys change one at a time, but the icons are set from the count itself, so a change of several
// (three keys bought at once) shows right too.
void KeyCounter::OnKeyUpdated(int keys) {
  Show(keys);
  _prevKeys = keys;
}

void KeyCounter::Show(int keys) {
  for (size_t i = 0; i < _enabledKeys.size(); ++i)
    if (_enabledKeys[i]) _enabledKeys[i]->SetActive(static_cast<int>(i) < keys);
}
