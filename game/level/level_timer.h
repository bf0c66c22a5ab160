#pragma once
// LevelTimer: the bonus-level countdown. Started, it adds each frame's delta time (from
// GameManager::OnUpdate) to currentDuration; in the first frame in which more than `duration`
// seconds have passed it stops and calls its callback, once.
//
// Lifetime: while started it is subscribed to the static GameManager::OnUpdate; Stop removes the
// subscription and so does destruction, so a timer never outlives its subscription.
#include <functional>
#include <string>

class LevelTimer {
 public:
  explicit LevelTimer(float _duration) : duration(_duration) {}
  ~LevelTimer() { Stop(); }
  LevelTimer(const LevelTimer&) = delete;
  LevelTimer& operator=(const LevelTimer&) = delete;

  void SetupCallbacak(std::function<void()> _callback) { callback = std::move(_callback); }
  // From zero.
  void Start();
  void Stop();
  void OnUpdate(float deltaTime);
  bool running() const { return subscribed; }

  // Whole seconds left, truncated towards zero ("0" once the time is up).
  std::string TimeLeftUi() const;

  const float duration;
  float currentDuration = 0.0f;
  std::function<void()> callback;

 private:
  bool subscribed = false;
};
