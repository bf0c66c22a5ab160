#include "engine/core/routine.h"

#include <exception>
#include <string>

#include "engine/base/log.h"
#include "engine/core/world.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  // A routine that throws ends; the error is logged instead of taking the program down.
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("routine ended by an exception: ") + e.what());
  } catch (...) {
    Log::Error("routine ended by an unknown exception");
  }
}

detail::SetWait<detail::WaitFrame> Routine::promise_type::await_transform(NextFrame) {
  return {detail::WaitFrame{World::Current().frameCount()}};
}
detail::SetWait<detail::WaitTime> Routine::promise_type::await_transform(WaitForSeconds w) {
  return {detail::WaitTime{World::Current().time() + w.seconds, true}};
}
detail::SetWait<detail::WaitTime> Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  return {detail::WaitTime{World::Current().unscaledTime() + w.seconds, false}};
}
detail::SetWait<detail::WaitCondition> Routine::promise_type::await_transform(WaitUntil w) {
  return {detail::WaitCondition{std::move(w.condition), true}};
}
detail::SetWait<detail::WaitCondition> Routine::promise_type::await_transform(WaitWhile w) {
  return {detail::WaitCondition{std::move(w.condition), false}};
}
detail::AwaitChild Routine::promise_type::await_transform(Routine child) {
  // The child runs as a routine of the same owner; the parent waits for it to end.
  std::shared_ptr<bool> done = child.h_ ? child.h_.promise().done : std::make_shared<bool>(true);
  if (!World::Current().routines().StartNested(std::move(child))) *done = true;
  return {done};
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

}  // namespace engine
