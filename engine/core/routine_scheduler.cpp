/*
 * Drives coroutines through a map keyed by rising id, which is also start order. Starting and
 * nesting both end in Launch, which stores an entry and resumes it at once; RunFrame later resumes
 * the entries whose wait is over. A stack of running routines tells a nested start who its parent
 * and owner are. Removal goes through Free, which raises the shared done flag that a waiting
 * parent watches.
 */
#include "engine/core/routine_scheduler.h"

#include <string>

#include "engine/base/log.h"
#include "engine/core/behaviour.h"
#include "engine/core/world.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
  for (auto& [id, e] : routines_) {
    if (e.coroutine) e.coroutine.destroy();
  }
}

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
  return Launch(owner, std::move(routine), 0);
}

RoutineHandle RoutineScheduler::StartNested(Routine child) {
  if (running_.empty()) {
    Log::Error("a nested routine can only be awaited from inside a running routine");
    return {};
  }
  return Launch(running_.back().owner, std::move(child), running_.back().id);
}

RoutineHandle RoutineScheduler::Launch(Behaviour* owner, Routine routine, uint64_t parent) {
  if (!routine) return {};
  // On refusal the Routine parameter still holds the frame, so its destructor destroys it.
  if (!owner || owner->markedForDestruction() || !owner->isActiveAndEnabled()) {
    Log::Error("a routine cannot start: its owner " + (owner ? owner->ToString() : std::string("(none)")) +
               " is not active and enabled");
    return {};
  }
  uint64_t id = nextId_++;
  // The entry and the parent's child link must exist before the first resume, because the routine
  // may stop itself or its owner's routines while it runs.
  Entry& e = routines_[id];
  e.owner = owner->handle();
  e.ownerPtr = owner;
  e.coroutine = routine.Release();
  e.parent = parent;
  if (parent) {
    if (auto p = routines_.find(parent); p != routines_.end()) p->second.child = id;
  }
  Resume(id);
  // The routine may already have ended inside Resume; the id then finds no entry, and stopping it
  // does nothing.
  return {id};
}

void RoutineScheduler::Resume(uint64_t id) {
  auto it = routines_.find(id);
  if (it == routines_.end()) return;
  Entry& e = it->second;
  e.running = true;
  // Clears the old wait; the next co_await records a new one in the promise.
  e.coroutine.promise().wait = detail::WaitNone{};
  running_.push_back({id, e.ownerPtr});
  // This can start, stop or free other routines. The reference stays good because map nodes do not
  // move and Stop merely marks a running entry.
  e.coroutine.resume();
  running_.pop_back();
  e.running = false;
  if (!e.stopped && !e.coroutine.done()) return;
  bool finished = !e.stopped;
  // Read before Free erases the entry.
  uint64_t parent = e.parent;
  Free(it);
  // A parent waiting for this routine goes on in the same frame. While it is itself still inside
  // the call that started this child, it has not suspended yet and sees the child done instead.
  if (!finished || !parent) return;
  auto p = routines_.find(parent);
  if (p == routines_.end() || p->second.running || p->second.stopped) return;
  if (!Object::IsAlive(p->second.owner) || !p->second.ownerPtr->isActiveAndEnabled()) return;
  p->second.child = 0;
  Resume(parent);
}

void RoutineScheduler::Free(std::map<uint64_t, Entry>::iterator it) {
  Entry& e = it->second;
  // A routine's frame and its nested child go together.
  uint64_t child = e.child;
  if (e.parent) {
    if (auto p = routines_.find(e.parent); p != routines_.end() && p->second.child == it->first) p->second.child = 0;
  }
  // A parent still waiting for a stopped child goes on at its next turn.
  *e.coroutine.promise().done = true;
  e.coroutine.destroy();
  routines_.erase(it);
  // Done after the erase, so the child finds no parent entry to update. The child's own Free
  // passes the stop down to deeper levels.
  if (child) Stop({child});
}

bool RoutineScheduler::Ready(const Entry& e) const {
  const detail::Wait& w = e.coroutine.promise().wait;
  if (std::holds_alternative<detail::WaitNone>(w)) return true;
  // A wait taken in frame 10 is over from frame 11 on.
  if (auto* f = std::get_if<detail::WaitFrame>(&w)) return world_.frameCount() > f->afterFrame;
  if (auto* t = std::get_if<detail::WaitTime>(&w)) {
    // The small margin lets a wait end on the intended frame when summed frame times land just
    // below the target.
    return (t->scaled ? world_.time() : world_.unscaledTime()) + 1e-9 >= t->until;
  }
  if (auto* c = std::get_if<detail::WaitCondition>(&w)) return c->condition ? c->condition() == c->until : true;
  if (auto* ch = std::get_if<detail::WaitChild>(&w)) return *ch->done;
  return true;
}

void RoutineScheduler::RunFrame() {
  // Works on a copy of the ids, since resuming can add or erase entries. Routines started during
  // the pass have already run to their first wait and get their next turn in a later pass.
  std::vector<uint64_t> ids;
  ids.reserve(routines_.size());
  for (auto& [id, e] : routines_) ids.push_back(id);
  for (uint64_t id : ids) {
    auto it = routines_.find(id);
    if (it == routines_.end()) continue;
    Entry& e = it->second;
    if (!Object::IsAlive(e.owner)) {
      Free(it);
      continue;
    }
    if (e.ownerPtr->markedForDestruction() || !e.ownerPtr->isActiveAndEnabled()) continue;
    if (Ready(e)) Resume(id);
  }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  auto it = routines_.find(handle.id);
  if (it == routines_.end()) return;
  // A coroutine frame must not be destroyed while it executes, so Resume frees it once control
  // comes back.
  if (it->second.running) {
    it->second.stopped = true;
    return;
  }
  Free(it);
}

void RoutineScheduler::StopAllOf(const Behaviour* owner) {
  // Ids are gathered first because Stop erases entries, and stopping a parent may take its child
  // along. An id that is already gone is ignored.
  std::vector<uint64_t> ids;
  for (auto& [id, e] : routines_) {
    if (e.ownerPtr == owner) ids.push_back(id);
  }
  for (uint64_t id : ids) Stop({id});
}

}  // namespace engine
