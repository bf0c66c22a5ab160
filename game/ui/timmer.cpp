#include "game/ui/timmer.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "game/config/save_util.h"

namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
constexpr float kTickSeconds = 1.0f;

int WholeSecondsBetween(engine::Clock::TimePoint from, engine::Clock::TimePoint to) {
  const long long seconds = std::chrono::duration_cast<std::chrono::seconds>(to - from).count();
  return static_cast<int>(
      std::clamp<long long>(seconds, std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::max() / 2));
}

}  // namespace

// --- Time ---

void TImmerTime::Convert(int s) {
  hours = std::max(0, s / kSecondsPerHour);
  minutes = std::max(0, (s % kSecondsPerHour) / kSecondsPerMinute);
  seconds = std::max(0, s % kSecondsPerMinute);
}

int TImmerTime::TotalSeconds() const {
  const long long total =
      static_cast<long long>(hours) * kSecondsPerHour + static_cast<long long>(minutes) * kSecondsPerMinute + seconds;
  return static_cast<int>(std::clamp<long long>(total, 0, std::numeric_limits<int>::max() / 2));
}

std::string TImmerTime::ToText() const { return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds); }

// --- the countdown ---

void TImmer::Init() {
  if (_initialized) return;
  _initialized = true;
  Load();
}

void TImmer::Load() {
  const engine::Clock::TimePoint now = engine::Clock::UtcNow();
  auto stored = SaveUtil::GetObjectValue<Time>(_timer);
  if (!stored)
    engine::Log::Warning("TImmer: \"" + _timer + "\" cannot be read (" + stored.error() + "); a free spin is due");
  Time remaining = stored && stored.value() ? *stored.value() : Time{};
  // The moment the stored time was right; without one, now.
  engine::Clock::TimePoint measured = now;
  const std::string moment = engine::Prefs::GetString(_prevTime, "");
  if (!moment.empty()) {
    try {
      measured = engine::Clock::FromUnixMillis(std::stoll(moment));
    } catch (const std::exception&) {
      engine::Log::Warning("TImmer: \"" + _prevTime + "\" is not a moment: \"" + moment + "\"");
    }
  }
  // A moment in the future (a clock put back) takes nothing off rather than adding time.
  remaining.Convert(remaining.TotalSeconds() - std::max(0, WholeSecondsBetween(measured, now)));
  _time = remaining;
  _measuredAt = now;
}

void TImmer::Store() const {
  if (!_time) return;
  engine::StoreBatch pair;
  pair.SetString(_timer, engine::ToJson(*_time));
  pair.SetString(_prevTime, std::to_string(engine::Clock::ToUnixMillis(_measuredAt)));
  engine::Prefs::Commit(pair);
}

void TImmer::OnEnable() {
  // The stored pair is the truth: another countdown of the same wheel may have moved it.
  if (_initialized) Load();
  StartCoroutine(Tick());
}

engine::Routine TImmer::Tick() {
  co_await engine::WaitUntil{[this] { return _time.has_value(); }};
  while (true) {
    if (!gameObject()->activeInHierarchy()) co_return;
    if (_text) _text->text = _time->ToText();
    if (_time->IsZero()) {
      FreeSpin(true);
      co_return;
    }
    co_await engine::WaitForSecondsRealtime{kTickSeconds};
    // The second taken off and the moment moved on by it: together they still end at the same
    // moment, whatever the clock did meanwhile.
    _time->AddSeconds(-1);
    _measuredAt += std::chrono::seconds(1);
  }
}

void TImmer::OnDisable() { Store(); }

void TImmer::ResetTime() {
  StopAllCoroutines();
  _time = Time(_hoursForCooldown * kSecondsPerHour);
  _measuredAt = engine::Clock::UtcNow();
  _initialized = true;
  Store();
  if (isActiveAndEnabled()) StartCoroutine(Tick());
}

void TImmer::OnApplicationQuit() { Store(); }
