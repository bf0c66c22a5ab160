/*
 * Moves, controls and frees the tweens of one world. Tick takes the ids of the live top-level
 * nodes, looks each one up again and lets Advance move it; nested nodes are moved by their
 * sequence. A control call that reaches a node while it is being moved is stored in its `pending`
 * field, and Settle carries it out once the move is over. Killing only marks a node and runs its
 * OnKill; FreeKilled erases marked nodes at the end of a tick, so references held further up the
 * call stack stay valid until then.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <vector>

#include "engine/base/log.h"

namespace engine {

namespace {
uint64_t g_lastId = 0;  // never reset: ids must not repeat
}  // namespace

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

// ---------------------------------------------------------------- installation

TweenManager* TweenManager::Current() {
  if (!World::HasCurrent()) return nullptr;
  // The cast gives null both for an empty slot and for one that holds another kind of system;
  // ForCurrentWorld tells the two apart.
  return dynamic_cast<TweenManager*>(World::Current().GetSystem(FrameSlot::Tweens));
}

TweenManager& TweenManager::ForCurrentWorld() {
  if (TweenManager* existing = Current()) return *existing;
  World& world = World::Current();
  if (world.GetSystem(FrameSlot::Tweens)) {
    Log::Warning("the world's tween slot held another system; a tween manager replaces it");
  }
  // The constructor is private, so std::make_unique could not call it.
  return static_cast<TweenManager&>(
      world.InstallSystem(FrameSlot::Tweens, std::unique_ptr<TweenManager>(new TweenManager())));
}

// The counter is shared by the managers of all worlds, so a handle made in one world finds nothing
// in another.
uint64_t TweenManager::NextId() { return ++g_lastId; }

// ---------------------------------------------------------------- frame

void TweenManager::Tick(float dt, float unscaledDt) {
  // Ids are collected first because callbacks can add nodes while the tick runs. New ids are the
  // highest and sort last in the map, so a direct loop would reach them in this same tick: if
  // tween 1 makes tween 3, the snapshot {1, 2} leaves 3 for the next one.
  std::vector<uint64_t> snapshot;
  snapshot.reserve(nodes_.size());
  for (auto& [id, node] : nodes_) {
    if (node->parent == 0 && !node->killed) snapshot.push_back(id);
  }
  ticking_ = true;
  for (uint64_t id : snapshot) {
    detail::TweenNode* node = Find(id);
    // Appended to a sequence by an earlier callback of this tick: the sequence drives it now.
    if (node && !node->killed && node->parent == 0) Advance(*node, dt, unscaledDt);
  }
  // Cleared before the call below, since FreeKilled returns at once while it is set.
  ticking_ = false;
  FreeKilled();
}

void TweenManager::Advance(detail::TweenNode& node, float dt, float unscaledDt) {
  if (node.paused || node.complete) return;
  // Tested before GoTo, so that a setter is not run on a destroyed object.
  if (node.target.Gone()) {
    MarkKilled(node);
    return;
  }
  double step = node.unscaled ? unscaledDt : dt;
  // The first tick shows the start values; time runs from the next one.
  if (!node.begun) {
    // Restart clears this flag, so a replay shows its start values for one tick too.
    node.begun = true;
    step = 0;
  }
  // With a delay of 0.5, a position of 0.49 and a step of 0.02, this gives 0.51, which the next
  // test cuts back to 0.5; the extra 0.01 is dropped. The epsilon lets a sum that rounding left
  // just short of the delay count as having reached it.
  double to = node.position + step;
  // The tick that ends the delay shows the start values too: a tween never skips its beginning.
  if (node.position < node.delay && to + detail::kTimeEpsilon >= node.delay) to = node.delay;
  node.GoTo(to, {});
  Settle(node);
}

void TweenManager::Settle(detail::TweenNode& node) {
  // A pending control may itself move the node and leave another one pending.
  while (!node.killed && node.pending != detail::TweenNode::Pending::None) {
    auto pending = node.pending;
    // Cleared before the control runs, so that a new request made meanwhile is kept for the next
    // pass. The field holds one request, so a later one replaces an earlier one.
    node.pending = detail::TweenNode::Pending::None;
    switch (pending) {
      case detail::TweenNode::Pending::None:
        break;
      case detail::TweenNode::Pending::Complete:
        Complete(node, false);
        break;
      case detail::TweenNode::Pending::CompleteAndKill:
        Kill(node, true);
        break;
      case detail::TweenNode::Pending::Restart:
        Restart(node, true);
        break;
      case detail::TweenNode::Pending::RestartWithoutDelay:
        Restart(node, false);
        break;
    }
  }
  // Comes last, so that auto-kill judges the state the pending controls left behind.
  if (!node.killed && node.complete && node.autoKill) MarkKilled(node);
}

// ---------------------------------------------------------------- tweens

detail::TweenNode& TweenManager::Add(std::unique_ptr<detail::TweenNode> node) {
  // The map holds pointers, so the returned reference stays valid while other nodes come and go.
  auto& slot = nodes_[node->id];
  slot = std::move(node);
  return *slot;
}

detail::TweenNode* TweenManager::Find(uint64_t id) const {
  auto it = nodes_.find(id);
  return it == nodes_.end() ? nullptr : it->second.get();
}

bool TweenManager::Alive(const detail::TweenNode& node) { return !node.killed && !node.target.Gone(); }

void TweenManager::Kill(detail::TweenNode& node, bool complete) {
  if (node.killed || node.parent != 0) return;
  if (complete && !node.complete) {
    // Completing would move the node in the middle of a move, so it waits. A plain kill only sets
    // a flag and goes ahead at once.
    if (node.driving) {
      node.pending = detail::TweenNode::Pending::CompleteAndKill;
      return;
    }
    // With autoKill on, this already kills the node; MarkKilled below then returns early, so
    // OnKill runs once.
    Complete(node, false);
  }
  MarkKilled(node);
}

void TweenManager::Complete(detail::TweenNode& node, bool withSequenceCallbacks) {
  if (node.killed || node.parent != 0 || node.complete) return;
  if (node.driving) {
    node.pending = detail::TweenNode::Pending::Complete;
    return;
  }
  if (node.target.Gone()) {
    MarkKilled(node);
    return;
  }
  // An endless tween has no end to jump to, so it gets a finite count: with 3 loops done, -1
  // becomes 4.
  if (node.loops < 0) node.loops = node.CompletedLoops() + 1;
  // A tween completed before its first tick has not been through Advance, which sets this
  // otherwise.
  node.begun = true;
  node.GoTo(node.TotalLength(), detail::DriveOptions{true, withSequenceCallbacks});
  Settle(node);
}

void TweenManager::Restart(detail::TweenNode& node, bool includeDelay) {
  if (node.killed || node.parent != 0) return;
  if (node.driving) {
    node.pending = includeDelay ? detail::TweenNode::Pending::Restart : detail::TweenNode::Pending::RestartWithoutDelay;
    return;
  }
  node.Rewind();
  // Starting at the delay skips the wait: with a delay of 2 the position is 2, and the next tick,
  // whose step is 0, shows the start values.
  node.position = includeDelay ? 0 : node.delay;
  node.paused = false;
  node.begun = false;
}

void TweenManager::MarkKilled(detail::TweenNode& node) {
  if (node.killed) return;
  std::vector<detail::TweenNode*> children;
  node.CollectChildren(children);
  for (detail::TweenNode* child : children) MarkKilled(*child);
  node.killed = true;
  if (node.onKill) {
    // The node is already marked, so a Kill from inside the callback does nothing. The function
    // runs from a local variable, and its captures are freed on return.
    std::function<void()> onKill = std::move(node.onKill);
    node.onKill = nullptr;
    onKill();
  }
}

void TweenManager::FreeKilled() {
  if (ticking_) return;
  for (auto it = nodes_.begin(); it != nodes_.end();) {
    // Children go with their sequence, which kills them with it.
    if (it->second->killed && it->second->parent == 0) {
      std::vector<detail::TweenNode*> stack{it->second.get()};
      // The walk gathers descendants at every depth before anything is erased, because
      // CollectChildren needs the nodes alive. The root is left out, as erasing it through `it`
      // gives the next position.
      std::vector<uint64_t> doomed;
      while (!stack.empty()) {
        detail::TweenNode* n = stack.back();
        stack.pop_back();
        n->CollectChildren(stack);
        if (n != it->second.get()) doomed.push_back(n->id);
      }
      for (uint64_t id : doomed) nodes_.erase(id);  // erasing other entries leaves `it` valid
      it = nodes_.erase(it);
    } else {
      ++it;
    }
  }
}

// Skips MarkKilled, so no OnKill runs.
void TweenManager::DropAll() { nodes_.clear(); }

// ---------------------------------------------------------------- many tweens

int TweenManager::KillWhere(const Filter& filter, bool complete) {
  // Matches are gathered before the first kill, since OnKill may add or kill tweens. Each id is
  // then looked up again, and one that died meanwhile is not counted.
  std::vector<uint64_t> matches;
  for (auto& [id, node] : nodes_) {
    if (node->parent == 0 && Alive(*node) && filter(*node)) matches.push_back(id);
  }
  int killed = 0;
  for (uint64_t id : matches) {
    detail::TweenNode* node = Find(id);
    if (!node || node->killed) continue;
    Kill(*node, complete);
    ++killed;
  }
  return killed;
}

int TweenManager::CompleteWhere(const Filter& filter) {
  std::vector<uint64_t> matches;
  for (auto& [id, node] : nodes_) {
    if (node->parent == 0 && Alive(*node) && !node->complete && filter(*node)) matches.push_back(id);
  }
  int completed = 0;
  for (uint64_t id : matches) {
    detail::TweenNode* node = Find(id);
    // An earlier tween's callback may already have completed or killed this one; it is then left
    // out of the count.
    if (!node || node->killed || node->complete) continue;
    Complete(*node, false);
    ++completed;
  }
  return completed;
}

bool TweenManager::AnyActiveWhere(const Filter& filter) const {
  return std::any_of(nodes_.begin(), nodes_.end(), [&](const auto& entry) {
    const detail::TweenNode& node = *entry.second;
    return node.parent == 0 && Alive(node) && !node.complete && filter(node);
  });
}

int TweenManager::PlayingCount() const {
  return static_cast<int>(std::count_if(nodes_.begin(), nodes_.end(), [](const auto& entry) {
    const detail::TweenNode& node = *entry.second;
    return node.parent == 0 && Alive(node) && !node.paused && !node.complete;
  }));
}

// Unlike PlayingCount, this includes paused tweens and completed ones kept by autoKill being off.
// A sequence counts as one, whatever it holds.
int TweenManager::ActiveCount() const {
  return static_cast<int>(std::count_if(nodes_.begin(), nodes_.end(), [](const auto& entry) {
    return entry.second->parent == 0 && Alive(*entry.second);
  }));
}

}  // namespace engine
