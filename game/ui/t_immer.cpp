/*
 * Keeps a countdown in whole seconds that survives restarts, by storing the time left with the
 * moment of storing and taking off the elapsed time when the pair is read back. Init reads the
 * pair once, and each later enable reads it again before starting a fresh tick. Disabling,
 * quitting and resetting all write through DisableStep, so the next Load starts from what they
 * stored.
 */
#include "game/ui/t_immer.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/store/store.h"
#include "game/config/save_util.h"

void TImmerTime::Convert(int s) {
  // For example, 3725 gives 1, 2 and 5. Division and remainder keep the sign of a negative total,
  // so each part needs its own floor at 0.
  hours = std::max(0, s / kSecondsPerHour);
  minutes = std::max(0, (s % kSecondsPerHour) / kSecondsPerMinute);
  seconds = std::max(0, s % kSecondsPerMinute);
}

int TImmerTime::TotalSeconds() const {
  const long long total =
      static_cast<long long>(hours) * kSecondsPerHour + static_cast<long long>(minutes) * kSecondsPerMinute + seconds;
  // Half the int range leaves room for the tick to subtract a second without overflow.
  return static_cast<int>(
      std::clamp<long long>(total, std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::max() / 2));
}

std::string TImmerTime::Text() const { return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds); }

int TImmer::SecondsSince(engine::Clock::TimePoint moment) {
  return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::UtcNow() - moment).count());
}

void TImmer::Init() {
  if (_initialized) return;
  _initialized = true;
  Load();
}

void TImmer::Load() {
  auto stored = SaveUtil::GetObjectValue<Time>(_timer);
  if (!stored)
    engine::Log::Warning("TImmer: the stored \"" + _timer + "\" cannot be read (" + stored.error() +
                         "); the countdown starts at 0:00:00");
  _time = stored && stored.value() ? *stored.value() : Time();
  // With no readable moment, this default means nothing is taken off.
  engine::Clock::TimePoint since = engine::Clock::UtcNow();
  const std::string moment = engine::Prefs::GetString(_prevTime, "");
  if (!moment.empty()) {
    try {
      since = engine::Clock::FromUnixMillis(std::stoll(moment));
    } catch (const std::exception&) {
      engine::Log::Warning("TImmer: the stored \"" + _prevTime + "\" is not a moment: \"" + moment + "\"");
    }
  }
  // With 0:10:00 stored 150 seconds ago, 600 - 150 leaves 0:07:30.
  _time->Convert(_time->TotalSeconds() - SecondsSince(since));
}

void TImmer::EnableStep() {
  if (_initialized) Load();
  // Two running ticks would each take off a second.
  if (ticking) StopCoroutine(ticking);
  ticking = StartCoroutine(Tick());
}

void TImmer::DisableStep() {
  _Time = engine::Clock::UtcNow();
  // The time and its moment reach the disk together, or neither does.
  engine::StoreBatch pair;
  if (_time) pair.SetString(_timer, engine::ToJson(*_time));
  pair.SetString(_prevTime, std::to_string(engine::Clock::ToUnixMillis(*_Time)));
  engine::Prefs::Commit(pair);
}

void TImmer::ResetTime() {
  _time = Time(_hoursForCooldown * Time::kSecondsPerHour);
  _initialized = true;  // a reset is what the store holds from now on
  // Must store before EnableStep, whose Load would otherwise bring back the old time.
  DisableStep();
  if (isActiveAndEnabled()) EnableStep();
}

void TImmer::OnApplicationQuit() {
  // A disabled countdown keeps the pair it stored when it was disabled.
  if (isActiveAndEnabled()) DisableStep();
}

engine::Routine TImmer::Tick() {
  // Enabling may come before Init, when there is no time yet.
  co_await engine::WaitUntil{[this] { return _time.has_value(); }};
  for (;;) {
    if (!gameObject()->activeInHierarchy()) co_return;
    if (engine::Text* text = _text.get()) text->text = _time->Text();
    if (_time->IsZero()) {
      FreeSpin(true);
      co_return;
    }
    co_await engine::WaitForSecondsRealtime{1.0f};
    _time->AddSeconds(-1);
  }
}
