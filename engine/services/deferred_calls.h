#pragma once
// Calls a service makes to the game later, from the frame loop: queued now, made in order at the
// next frame by a hidden ticker (service_ticker.h). A service answers this way so that a caller
// may subscribe or store a handle after its request and still hear the answer, and so that no
// answer runs inside the call that asked for it.
//
// Lifetime: made by Create() and owned through a shared pointer by its service; the ticker holds
// it weakly. Calls queued when no world runs wait for the first frame of the next world that
// queues one. Calls that capture their service must not outlive it: keep the queue a member.
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/services/service_ticker.h"

namespace engine {

class DeferredCalls final : public Tickable, public std::enable_shared_from_this<DeferredCalls> {
 public:
  static std::shared_ptr<DeferredCalls> Create(std::string name);

  void Later(std::function<void()> call);
  size_t pending() const { return pending_.size(); }
  void Tick() override;

 private:
  explicit DeferredCalls(std::string name) : name_(std::move(name)) {}

  std::string name_;
  std::deque<std::function<void()>> pending_;
  TickerLink ticker_;
};

}  // namespace engine
