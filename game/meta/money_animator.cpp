/*
 * Keeps a text in step with the player's balance. Enabling writes the balance at once and
 * subscribes to changes; each change then starts a count.
 */
#include "game/meta/money_animator.h"

#include <cmath>
#include <string>

#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "game/config/player_statistics.h"

void MoneyAnimator::OnEnable() {
  _curMoney = PlayerStatistics::Money();
  Write(_curMoney);
  PlayerStatistics::MoneyUpdated.Add(this, &MoneyAnimator::SetMoney);
}

void MoneyAnimator::OnDisable() {
  // Completing the count leaves the text on the final balance instead of a number part of the way.
  engine::Tweens::Kill(this, /*complete=*/true);
  PlayerStatistics::MoneyUpdated.Remove(this, &MoneyAnimator::SetMoney);
}

void MoneyAnimator::SetMoney(int n, glm::vec3 /*position*/) {
  const int target = PlayerStatistics::Money();
  // Starts from the balance before the change: with 150 now and n = 50 it counts from 100 to 150.
  _curMoney = target - n;
  engine::Tweens::Kill(this);
  engine::Ref<MoneyAnimator> self(this);
  engine::Tween::FromTo(
      [self](float value) {
        if (self) self->Write(static_cast<int>(std::lround(value)));
      },
      static_cast<float>(_curMoney), static_cast<float>(target), _changeSpeed)
      .SetTarget(this)
      .OnComplete([self, target] {
        if (self) self->_curMoney = target;
      });
}

void MoneyAnimator::Write(int value) {
  if (engine::Text* text = _moneyText.get()) text->text = std::to_string(value);
}
