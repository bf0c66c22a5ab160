#pragma once
// TImmer: the countdown to the lucky wheel's next free spin, shown as hh:mm:ss and kept across
// restarts. The remaining time is stored under "TimeH" (a JSON record) together with the moment
// it was stored under "Time"; the next Init takes off the time since that moment, so the
// countdown goes on while the game is closed. Times come from the injectable clock
// (engine::Clock), so tests move days forward.
//
//   Init()        once: the stored time less what has passed since it was stored (none stored:
//                 0:00:00, a free spin at once)
//   enabled       after Init, reads the stored pair again (the result screen's wheel and the
//                 barbershop's each have a countdown, and either may have been reset meanwhile),
//                 then ticks once a second (real time) until 0:00:00, when FreeSpin(true) is
//                 raised once and the ticking stops
//   disabled      stores the remaining time and the moment, in one commit
//   ResetTime()   a full countdown (_hoursForCooldown hours) from now
//
// The design stores the moment only at a reset and when the game quits; storing it with every
// remaining time keeps the pair consistent, so a wheel closed some time before the game quits
// does not lose that time from its countdown. And where the design takes off, on enabling, the
// time since this countdown was disabled, reading the pair keeps the wheel's two countdowns
// agreeing: a free spin used in the barbershop is not offered again on the result screen.
//
// Warning: "TimeH" and "Time" are store keys on players' devices; "Time" holds Unix milliseconds
// as text.
//
// Lifetime: FreeSpin does not own its subscribers (see engine/core/event.h); the tick routine is
// the component's own and stops when it is disabled.
#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/json/json.h"
#include "engine/ui/text.h"

// TImmer::Time, the remaining time. Warning: the stored form of "TimeH" (field names and order).
// At namespace scope: nested in the component, clang does not find its JSON functions.
struct TImmerTime {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  TImmerTime() = default;
  explicit TImmerTime(int s) { Convert(s); }
  // From a total of seconds; a negative total gives 0:00:00.
  void Convert(int s);
  void AddSeconds(int s) { Convert(TotalSeconds() + s); }
  // Saturates: a stored record may hold any int.
  int TotalSeconds() const;
  bool IsZero() const { return TotalSeconds() <= 0; }
  // "hh:mm:ss", each part with a leading 0 below 10 (hours may have more digits).
  std::string Text() const;
  bool operator==(const TImmerTime&) const = default;

  static constexpr int kSecondsPerMinute = 60;
  static constexpr int kSecondsPerHour = 3600;
};

class TImmer : public engine::Behaviour {
 public:
  using Time = TImmerTime;

  // --- store keys
  static inline const std::string _prevTime = "Time";
  static inline const std::string _timer = "TimeH";

  // --- scene content
  engine::Ref<engine::Text> _text;
  int _hoursForCooldown = 12;

  // Raised with true when the countdown reaches 0:00:00.
  engine::Event<bool> FreeSpin;

  // --- state
  std::optional<Time> _time;
  bool _initialized = false;
  std::optional<engine::Clock::TimePoint> _Time;  // when it was last disabled
  bool hasFreeSpin() const { return _time && _time->IsZero(); }

  // --- calls from the wheel
  void Init();
  void ResetTime();

  // --- lifecycle
  void OnEnable() override { EnableStep(); }
  void OnDisable() override { DisableStep(); }
  void OnApplicationQuit() override;

 private:
  void Load();  // the stored time less what has passed since its moment
  void EnableStep();
  void DisableStep();
  static int SecondsSince(engine::Clock::TimePoint moment);
  engine::Routine Tick();
  engine::RoutineHandle ticking;
};

BARBER_JSON_RECORD(TImmerTime, hours, minutes, seconds)
