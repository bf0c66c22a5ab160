#pragma once
// Frame time of the running world. Scaled values follow timeScale; unscaled ones do not.
#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static double time();          // scaled seconds since the world started
  static double unscaledTime();  // real seconds since the world started
  static float timeScale();
  static void timeScale(float scale);
  static int64_t frameCount();
  static double realtimeSinceStartup() { return unscaledTime(); }
};

// The UTC wall clock. Tests replace it with a fixed or movable one; session recordings read it
// through a source of their own.
class Clock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  using UtcOffset = std::function<std::chrono::seconds(TimePoint utc)>;
  static TimePoint UtcNow();
  // Local time: the machine's zone (the fixed clock of tests has none and returns UTC).
  static TimePoint Now();
  // A source of readings; utcOffset gives local time's offset from UTC at a reading (none: the
  // source has no zone and local time is UTC).
  static void Set(std::function<TimePoint()> source, UtcOffset utcOffset = nullptr);
  // What the machine says, whatever source is installed.
  static TimePoint SystemUtcNow();
  static std::chrono::seconds SystemUtcOffset(TimePoint utc);
  static void UseSystem();
  // Installs a clock that stays at `at` until moved with Advance.
  static void Fix(TimePoint at);
  static void Advance(std::chrono::system_clock::duration by);
  // Milliseconds since the Unix epoch.
  static int64_t ToUnixMillis(TimePoint t);
  static TimePoint FromUnixMillis(int64_t ms);
};

// Seedable random source shared by the game. Integer ranges exclude the maximum, float ranges
// include it.
class Random {
 public:
  static void InitState(uint32_t seed);
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static float value();  // 0..1 inclusive
  // The float Range gives for a unit draw t in [0, 1]: min + (max - min) * t, kept inside
  // [min, max] where rounding would step past an end.
  static float RangeAt(float minInclusive, float maxInclusive, float t);
};

}  // namespace engine
