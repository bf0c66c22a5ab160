#pragma once
// MoneyAnimator: the money counter. When the balance changes (PlayerStatistics::MoneyUpdated,
// after the money has moved) it counts from the old balance to the new one over _changeSpeed
// seconds, after _delayBeforeMoneyUpdate, while its coin icon pulses (a move to _dirMovement and/or
// a scale by _scaleMultiplier, repeated for as many timeForOneCoinAnim as fit in the count). A
// spending counts down. isRun is up from a change until its count has had its time; the result
// window waits for it. The count is heard: a coin sound at the start of each swell of the coin (one
// at its start when the coin does not pulse), through InterfaceSounds.
//
// Disabling the counter completes the count at once and puts the coin back; it also clears isRun,
// since no count runs any more (a counter hidden mid-count would otherwise hold the result window).
//
// Lifetime: subscribed to MoneyUpdated while enabled; the tweens target its text and coin.
#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/tween/easing.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_types.h"
#include "engine/ui/text.h"

class MoneyAnimator : public engine::Behaviour {
 public:
  // --- shared: a count-up is running
  static bool isRun;

  // --- scene content
  engine::Ref<engine::Text> _moneyText;
  engine::Ref<engine::RectTransform> _coin;
  float _changeSpeed = 5.0f;  // seconds the count lasts
  engine::Easing _textEase;
  engine::Easing _coinEase;
  engine::LoopType _coinLoopType = engine::LoopType::Yoyo;
  glm::vec3 _dirMovement{0.0f};   // where the coin moves during a pulse; zero: it stays
  float _scaleMultiplier = 1.0f;  // the coin's scale during a pulse; 1: no scaling
  float timeForOneCoinAnim = 0.5f;
  float _delayBeforeMoneyUpdate = 0.0f;

  // --- state
  engine::Sequence _seq, _coinSequenceMove, _coinSequenceScale;
  int _curMoney = 0;  // where the count starts
  glm::vec3 _defaultPos{0.0f};

  // Handler of PlayerStatistics::MoneyUpdated (the money is already added).
  void SetMoney(int n, glm::vec3 pos);
  // How many times a coin pulse repeats during one count.
  int PulseCount() const;

  // --- lifecycle
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowMoney(int money);
  engine::Routine ClearRunAfter(float seconds);
  engine::Routine CoinSounds(int swells);
  engine::RoutineHandle _coinSounds;
  bool started = false;
  static const bool resetRegistered;
};
