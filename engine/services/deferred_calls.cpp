#include "engine/services/deferred_calls.h"

namespace engine {

std::shared_ptr<DeferredCalls> DeferredCalls::Create(std::string name) {
  return std::shared_ptr<DeferredCalls>(new DeferredCalls(std::move(name)));
}

void DeferredCalls::Later(std::function<void()> call) {
  ticker_.Ensure(name_, weak_from_this());
  pending_.push_back(std::move(call));
}

void DeferredCalls::Tick() {
  // Calls queued by these calls wait for the next frame.
  std::deque<std::function<void()>> due;
  due.swap(pending_);
  for (auto& call : due) call();
}

}  // namespace engine
