#pragma once
// The world's routine scheduler: starts routines, resumes the waiting ones once per frame in the
// routine phase, and stops them.
//
// Lifetime contract:
// - The scheduler owns every coroutine frame it was handed and destroys it when the routine ends,
//   is stopped, or the scheduler goes.
// - A routine belongs to a behaviour (its owner). The owner is held by handle: a routine whose
//   owner has been freed is destroyed without being resumed. The world stops an owner's routines
//   when the owner is disabled or destroyed.
// - A routine that awaits a nested routine (`co_await Child()`) starts the child at once, as a
//   routine of the same owner. The parent resumes in the same frame in which the child ends (at
//   once if the child ended without suspending). Stopping the parent stops the child it awaits.
// - Stopping a routine while it runs (it stops itself or its owner's routines) takes effect when
//   it next suspends; it is never resumed again.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class Behaviour;
class World;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(World& world) : world_(world) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Starts a routine of `owner` (which must be active and enabled) and runs it to its first wait.
  RoutineHandle Start(Behaviour* owner, Routine routine);
  // Starts `child` for the routine running now, which is about to wait for it.
  RoutineHandle StartNested(Routine child);
  void Stop(RoutineHandle handle);
  void StopAllOf(const Behaviour* owner);
  // The routine phase: resumes every routine whose wait is over, in start order.
  void RunFrame();

  size_t Count() const { return routines_.size(); }
  // The owner of the routine being resumed right now (null outside routines).
  Behaviour* RunningOwner() const { return running_.empty() ? nullptr : running_.back().owner; }

 private:
  struct Entry {
    Handle owner;
    Behaviour* ownerPtr = nullptr;  // valid while `owner` resolves
    Routine::Handle coroutine;
    uint64_t parent = 0;  // the routine waiting for this one, if any
    uint64_t child = 0;   // the nested routine this one waits for, if any
    bool running = false;
    bool stopped = false;
  };
  struct Running {
    uint64_t id;
    Behaviour* owner;
  };

  RoutineHandle Launch(Behaviour* owner, Routine routine, uint64_t parent);
  void Resume(uint64_t id);
  bool Ready(const Entry& e) const;
  void Free(std::map<uint64_t, Entry>::iterator it);

  World& world_;
  std::map<uint64_t, Entry> routines_;  // start order; nodes stay put while others are added
  uint64_t nextId_ = 1;
  std::vector<Running> running_;
};

}  // namespace engine
