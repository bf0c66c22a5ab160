/*
 * Answers time and random queries from three sources. Frame time is read from the current world,
 * the wall clock from a replaceable state, and random numbers from one generator shared by all
 * callers. Now builds on UtcNow, so both follow the same installed clock. Each random draw moves
 * the shared generator on, so the order of calls decides the results after a given seed.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <random>

#include "engine/base/static_registry.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// A fixed time wins over a source, and a source wins over the system clock.
struct ClockState {
  std::function<Clock::TimePoint()> source;
  Clock::UtcOffset utcOffset;
  bool fixed = false;
  Clock::TimePoint fixedAt{};
  bool utcOnly = false;
};
ClockState& ClockS() {
  static ClockState s;
  return s;
}
std::mt19937& Engine() {
  static std::mt19937 engine(5489u);
  return engine;
}

// The callback puts back the system clock and the seed that Engine starts with, so later draws
// repeat the sequence from its beginning.
const bool kRegistered = StaticRegistry::Register("engine.Clock+Random", [] {
  Clock::UseSystem();
  Random::InitState(5489u);
});

}  // namespace

float Time::deltaTime() { return World::Current().deltaTime(); }
float Time::unscaledDeltaTime() { return World::Current().unscaledDeltaTime(); }
float Time::fixedDeltaTime() { return World::Current().options().fixedDeltaTime; }
double Time::time() { return World::Current().time(); }
double Time::unscaledTime() { return World::Current().unscaledTime(); }
float Time::timeScale() { return World::Current().timeScale(); }
void Time::timeScale(float scale) { World::Current().timeScale(scale); }
int64_t Time::frameCount() { return World::Current().frameCount(); }

Clock::TimePoint Clock::UtcNow() {
  (void)kRegistered;
  auto& s = ClockS();
  if (s.fixed) return s.fixedAt;
  if (s.source) return s.source();
  return SystemUtcNow();
}

Clock::TimePoint Clock::Now() {
  auto& s = ClockS();
  TimePoint utc = UtcNow();
  if (s.fixed) return utc;
  // The offset function receives the UTC reading, so it can vary with the date. A reading of 12:00
  // with an offset of 3600 seconds gives 13:00.
  if (s.source) return s.utcOffset ? utc + s.utcOffset(utc) : utc;
  return utc + SystemUtcOffset(utc);
}

Clock::TimePoint Clock::SystemUtcNow() { return std::chrono::system_clock::now(); }

std::chrono::seconds Clock::SystemUtcOffset(TimePoint utc) {
  std::time_t t = std::chrono::system_clock::to_time_t(utc);
  std::tm local{};
  localtime_r(&t, &local);
  // tm_gmtoff is in seconds east of UTC and includes daylight saving time in force at that
  // instant.
  return std::chrono::seconds(local.tm_gmtoff);
}

void Clock::Set(std::function<TimePoint()> source, UtcOffset utcOffset) {
  auto& s = ClockS();
  // A fixed time would otherwise hide the new source. An empty source leaves the system clock in
  // use.
  s.fixed = false;
  s.source = std::move(source);
  s.utcOffset = std::move(utcOffset);
}

void Clock::UseSystem() {
  auto& s = ClockS();
  s.fixed = false;
  s.source = nullptr;
  s.utcOffset = nullptr;
}

void Clock::Fix(TimePoint at) {
  auto& s = ClockS();
  // The installed source is kept but not read until Set or UseSystem ends the fixed state.
  s.fixed = true;
  s.fixedAt = at;
}

void Clock::Advance(std::chrono::system_clock::duration by) {
  auto& s = ClockS();
  // Advancing a running clock first freezes it at its current reading; from then on it moves by
  // Advance alone.
  if (!s.fixed) Fix(UtcNow());
  s.fixedAt += by;
}

int64_t Clock::ToUnixMillis(TimePoint t) {
  // The cast drops fractions toward zero: 1.9 ms becomes 1, and -1.5 ms becomes -1.
  return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

Clock::TimePoint Clock::FromUnixMillis(int64_t ms) { return TimePoint(std::chrono::milliseconds(ms)); }

void Random::InitState(uint32_t seed) { Engine().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty or reversed range returns the minimum without a draw, so the sequence does not move
  // on. Past this check, subtracting 1 from the maximum cannot overflow.
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(Engine());
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  // Draw on a grid of 2^24 + 1 steps so both ends can come up.
  constexpr uint32_t kSteps = 1u << 24;
  // This distribution includes both ends. A float holds every whole number up to 2^24 exactly, so
  // t reaches exactly 0 and exactly 1.
  std::uniform_int_distribution<uint32_t> d(0, kSteps);
  float t = static_cast<float>(d(Engine())) / static_cast<float>(kSteps);
  return RangeAt(minInclusive, maxInclusive, t);
}

float Random::RangeAt(float minInclusive, float maxInclusive, float t) {
  if (maxInclusive <= minInclusive) return minInclusive;
  // For 2, 6 and t = 0.25 this gives 3.
  const float v = minInclusive + (maxInclusive - minInclusive) * t;
  return std::clamp(v, minInclusive, maxInclusive);
}

float Random::value() { return Range(0.0f, 1.0f); }

}  // namespace engine
