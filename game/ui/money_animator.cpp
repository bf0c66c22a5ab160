/*
 * Animates the money text and coin for each balance change. SetMoney works back to the old
 * balance, replaces the running count, and starts three things beside it: the timer that lowers
 * isRun, the coin sounds and the coin's pulse. All of them begin from _delayBeforeMoneyUpdate and
 * timeForOneCoinAnim, so the sounds stay in step with the pulse. Start records the coin's rest
 * pose, to which SetMoney and OnDisable return it.
 */
#include "game/ui/money_animator.h"

#include <string>

#include "engine/base/static_registry.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "game/config/player_statistics.h"
#include "game/effects/interface_sounds.h"

namespace {
constexpr int kPulsesPerSwell = 2;  // out and back
}  // namespace

bool MoneyAnimator::isRun = false;
const bool MoneyAnimator::resetRegistered =
    engine::StaticRegistry::Register("MoneyAnimator", [] { MoneyAnimator::isRun = false; });

void MoneyAnimator::Start() {
  (void)resetRegistered;
  started = true;
  _curMoney = PlayerStatistics::Money();
  ShowMoney(_curMoney);
  if (engine::RectTransform* coin = _coin.get()) _defaultPos = glm::vec3(coin->anchoredPosition, 0.0f);
}

void MoneyAnimator::OnEnable() {
  PlayerStatistics::MoneyUpdated.Add(this, &MoneyAnimator::SetMoney);
  // Changes made while the counter was disabled were not heard, so the text is refreshed from the
  // balance itself.
  ShowMoney(PlayerStatistics::Money());
}

void MoneyAnimator::OnDisable() {
  _seq.Complete();
  _coinSequenceMove.Complete();
  _coinSequenceScale.Complete();
  if (engine::RectTransform* coin = _coin.get()) {
    engine::Tweens::Kill(coin);
    coin->localScale(glm::vec3(1.0f));
    // Before Start has run, _defaultPos is still zero, and writing it would move the coin away
    // from its place in the scene.
    if (started) coin->anchoredPosition = glm::vec2(_defaultPos);
  }
  isRun = false;
  PlayerStatistics::MoneyUpdated.Remove(this, &MoneyAnimator::SetMoney);
}

void MoneyAnimator::ShowMoney(int money) {
  if (engine::Text* text = _moneyText.get()) text->text = std::to_string(money);
}

int MoneyAnimator::PulseCount() const {
  // The cast drops the unfinished pulse: 5 seconds at 0.5 each give 10, and 5 at 0.6 give 8. A
  // zero or negative pulse time gives 0 instead of a division by zero.
  return timeForOneCoinAnim > 0.0f ? static_cast<int>(_changeSpeed / timeForOneCoinAnim) : 0;
}

void MoneyAnimator::SetMoney(int n, glm::vec3 /*pos*/) {
  isRun = true;
  const int money = PlayerStatistics::Money();
  // The balance already includes n. With 120 now and n = 20 the count runs from 100 to 120; with
  // 70 now and n = -30 it runs from 100 down to 70.
  _curMoney = money - n;
  // Each change counts afresh from the new balance minus its amount.
  _seq.Kill();
  engine::Ref<engine::Text> text = _moneyText;
  engine::Tween count = engine::Tween::FromTo(
      [text](int value) {
        if (engine::Text* t = text.get()) t->text = std::to_string(value);
      },
      _curMoney, money, _changeSpeed);
  _textEase.ApplyTo(count);
  count.SetDelay(_delayBeforeMoneyUpdate);
  if (engine::Text* t = text.get()) count.SetTarget(t);
  engine::Ref<MoneyAnimator> self(this);
  _seq = engine::Sequence::Create().Append(count).SetTarget(this).OnComplete([self] {
    if (self) self->_curMoney = PlayerStatistics::Money();
  });
  StartCoroutine(ClearRunAfter(_changeSpeed + _delayBeforeMoneyUpdate));

  engine::RectTransform* coin = _coin.get();
  const int pulses = PulseCount();
  // A pulse is one way of the coin's swell: a sound on every other one.
  if (_coinSounds) StopCoroutine(_coinSounds);
  // Rounds up to whole swells: 10 pulses give 5 sounds, 3 pulses give 2. Without a coin or a pulse
  // there is one sound.
  _coinSounds = StartCoroutine(CoinSounds(coin && pulses > 0 ? (pulses + kPulsesPerSwell - 1) / kPulsesPerSwell : 1));
  if (!coin || pulses < 1) return;
  // A pulse still running from the last change starts over from the coin's rest pose.
  _coinSequenceMove.Kill();
  _coinSequenceScale.Kill();
  // The scale target below is computed from the current scale, so without this reset changes in
  // quick succession would enlarge the coin further each time.
  coin->localScale(glm::vec3(1.0f));
  if (started) coin->anchoredPosition = glm::vec2(_defaultPos);
  if (_dirMovement != glm::vec3(0.0f)) {
    engine::Tween move = engine::Tweens::AnchorPos(coin, glm::vec2(_dirMovement), timeForOneCoinAnim);
    _coinEase.ApplyTo(move);
    move.SetLoops(pulses, _coinLoopType).SetDelay(_delayBeforeMoneyUpdate);
    _coinSequenceMove = engine::Sequence::Create().Append(move).SetTarget(coin);
  }
  if (_scaleMultiplier != 1.0f) {
    engine::Tween scale = engine::Tweens::Scale(coin, coin->localScale() * _scaleMultiplier, timeForOneCoinAnim);
    _coinEase.ApplyTo(scale);
    scale.SetLoops(pulses, _coinLoopType).SetDelay(_delayBeforeMoneyUpdate);
    _coinSequenceScale = engine::Sequence::Create().Append(scale).SetTarget(coin);
  }
}

engine::Routine MoneyAnimator::CoinSounds(int swells) {
  co_await engine::WaitForSeconds{_delayBeforeMoneyUpdate};
  for (int i = 0; i < swells; ++i) {
    // One swell takes two pulses, so with 0.5 seconds per pulse the sounds are 1 second apart.
    if (i > 0) co_await engine::WaitForSeconds{kPulsesPerSwell * timeForOneCoinAnim};
    InterfaceSounds::Play(InterfaceSounds::Sound::coin);
  }
}

engine::Routine MoneyAnimator::ClearRunAfter(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  isRun = false;
}
