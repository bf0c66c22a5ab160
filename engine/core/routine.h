#pragma once
// Routines: C++20 coroutines owned by a behaviour and resumed by the world once per frame, in the
// routine phase. Inside a routine:
//   co_await NextFrame{};                 resume in the next frame
//   co_await WaitForSeconds{0.5f};        scaled time
//   co_await WaitForSecondsRealtime{1};   unscaled time
//   co_await WaitUntil{[&] { return done; }};   tested once per frame
//   co_await OtherRoutine();              run a nested routine to its end
// A routine starts at once (runs to its first co_await) when its owner starts it. It is destroyed
// when it ends, when stopped, and when its owner is disabled or destroyed: a destroyed owner is
// never resumed.
#include <cstdint>
#include <functional>
#include <memory>
#include <variant>

#include "engine/core/coroutine.h"

namespace engine {

struct NextFrame {};
struct WaitForSeconds {
  float seconds = 0;
};
struct WaitForSecondsRealtime {
  float seconds = 0;
};
struct WaitUntil {
  std::function<bool()> condition;
};
struct WaitWhile {
  std::function<bool()> condition;
};

class Routine;

namespace detail {
struct WaitNone {};
struct WaitFrame {
  int64_t afterFrame;
};
struct WaitTime {
  double until;
  bool scaled;
};
struct WaitCondition {
  std::function<bool()> condition;
  bool until;  // true: resume when it holds; false: resume when it stops holding
};
struct WaitChild {
  std::shared_ptr<bool> done;
};
using Wait = std::variant<WaitNone, WaitFrame, WaitTime, WaitCondition, WaitChild>;

// Waits for a nested routine; does not suspend when the child has already ended.
struct AwaitChild {
  std::shared_ptr<bool> done;
  bool await_ready() const noexcept { return *done; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) noexcept {
    h.promise().wait = WaitChild{done};
  }
  void await_resume() const noexcept {}
};

template <class W>
struct SetWait {
  W wait;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) noexcept {
    h.promise().wait = std::move(wait);
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

class Routine {
 public:
  struct promise_type {
    detail::Wait wait;
    std::shared_ptr<bool> done = std::make_shared<bool>(false);

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      *done = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception();

    detail::SetWait<detail::WaitFrame> await_transform(NextFrame);
    detail::SetWait<detail::WaitTime> await_transform(WaitForSeconds w);
    detail::SetWait<detail::WaitTime> await_transform(WaitForSecondsRealtime w);
    detail::SetWait<detail::WaitCondition> await_transform(WaitUntil w);
    detail::SetWait<detail::WaitCondition> await_transform(WaitWhile w);
    detail::AwaitChild await_transform(Routine child);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine over to the scheduler.
  Handle Release() {
    Handle h = h_;
    h_ = nullptr;
    return h;
  }
  explicit operator bool() const { return static_cast<bool>(h_); }

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_ = nullptr;
};

// Names a running routine so its owner can stop it. Id 0 names none.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
