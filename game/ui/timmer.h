#pragma once
// TImmer: the lucky wheel's free-spin countdown, shown as hours:minutes:seconds and kept across
// restarts. At 0:00:00 a free spin is available (hasFreeSpin) and FreeSpin(true) is raised once.
//
// Stored (warning: saved on devices): "TimeH" holds the remaining time as the JSON record
// {"hours","minutes","seconds"}, "Time" the moment it was right, in Unix milliseconds as decimal
// text. The two are written together, in one commit, and say when the free spin comes: at Time
// plus TimeH. Each second the countdown takes off moves that moment on by the same second, so
// the end stays put; the time left at any moment is TimeH minus the time since Time. (The design
// stores the moment only on reset and on quit, so a countdown put away before a quit, or a kill,
// came back too long or too short; and the wheel's two countdowns, the result screen's and the
// barbershop's, disagreed. Every enable reads the stored pair again.)
//
// Lifetime: FreeSpin does not own its subscribers (engine/core/event.h); the tick routine is this
// component's own and stops when it is disabled. Times come from engine::Clock (tests fix it).
#include <chrono>
#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/json/json.h"

namespace engine {
class Text;
}

// TImmer::Time: hours, minutes and seconds of a remaining time; negative totals read 0:00:00.
// (At namespace scope: nested in a component, its JSON functions are not found by every compiler.)
struct TImmerTime {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  TImmerTime() = default;
  explicit TImmerTime(int s) { Convert(s); }
  void Convert(int s);
  void AddSeconds(int s) { Convert(TotalSeconds() + s); }
  int TotalSeconds() const;  // saturates: a stored record may hold any int
  bool IsZero() const { return TotalSeconds() <= 0; }
  std::string ToText() const;  // "11:59:07": two digits at least per part
  bool operator==(const TImmerTime&) const = default;
};

class TImmer : public engine::Behaviour {
 public:
  using Time = TImmerTime;

  static constexpr int kDefaultHoursForCooldown = 12;
  // Warning: store keys saved on devices.
  static inline const std::string _prevTime = "Time";
  static inline const std::string _timer = "TimeH";

  // --- scene content
  engine::Ref<engine::Text> _text;
  int _hoursForCooldown = kDefaultHoursForCooldown;

  // --- events
  engine::Event<bool> FreeSpin;  // true when the countdown reaches 0:00:00

  // --- use
  // Reads the stored countdown (the first call only; enabling reads it again).
  void Init();
  // A full countdown from now (the free spin was used).
  void ResetTime();
  bool hasFreeSpin() const { return _time && _time->IsZero(); }
  const std::optional<Time>& time() const { return _time; }

  // --- lifecycle
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationQuit() override;

 private:
  void Load();
  void Store() const;
  engine::Routine Tick();

  std::optional<Time> _time;
  bool _initialized = false;
  engine::Clock::TimePoint _measuredAt{};  // when _time was right
};

BARBER_JSON_RECORD(TImmerTime, hours, minutes, seconds)
