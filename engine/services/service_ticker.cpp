#include "engine/services/service_ticker.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {

void ServiceTicker::Update() {
  // Keeps the service alive while it runs, even if a handler replaces it meanwhile.
  if (auto service = target.lock()) service->Tick();
}

TickerLink::~TickerLink() {
  if (ticker_) Destroy(ticker_->gameObject());
}

void TickerLink::Ensure(const std::string& name, std::weak_ptr<Tickable> target) {
  if (ticker_ || !World::HasCurrent()) return;
  GameObject* holder = GameObject::Create("[service] " + name);
  SceneManager::DontDestroyOnLoad(holder);
  auto* ticker = holder->AddComponent<ServiceTicker>();
  ticker->target = std::move(target);
  ticker_ = ticker;
}

double ServiceTime() { return World::HasCurrent() ? Time::unscaledTime() : 0.0; }

}  // namespace engine
