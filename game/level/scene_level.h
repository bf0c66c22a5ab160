#pragma once
// SceneLevel: the level runner on the game manager's object. Play shows the in-level window and
// the main menu over it and starts the level; when the level ends it opens the result window,
// and when the player closes that it raises the level number and calls the finish callback
// (the game manager then plays the next level).
// Stand-in: no waiting for the ad SDK or for pending interstitials, no loading screen, no
// evaluation, stars or reports yet; the steps run at once.
//
// Lifetime: the finish callback is owned here and replaced by every Play; the callbacks given to
// the level and the windows hold this runner by weak reference.
#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/time.h"
#include "game/level/level_result.h"

class ILevel;
class ScenePlayer;

class SceneLevel : public engine::Behaviour {
 public:
  // --- level loop
  // Plays one level; _onFinishCallback runs once its result window has been closed.
  void Play(ILevel* level, std::function<void()> _onFinishCallback, ScenePlayer* scenePlayer);
  // Seconds since the current level started.
  double GetTimeOnLevel() const;

 private:
  void OnLevelHided(LevelResultData result);
  void OnFinish(LevelResultData result);

  std::function<void()> onFinishCallback;
  LevelResultData levelResult;
  engine::Clock::TimePoint startLevel{};
};
