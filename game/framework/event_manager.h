#pragma once
// EventManager: a bus of named events. A listener subscribes to a name (the event is created on
// first subscription), and TriggerEvent raises the event with itself as the argument, optionally
// after setting its Objects.
//
//   auto* bus = Utilities::EventManager::Instance();
//   bus->StartListening("coins", this, &Wallet::OnCoins);   // void Wallet::OnCoins(GameEvent&)
//   bus->TriggerEvent("coins", {std::any(5)});
//   bus->StopListening("coins", this, &Wallet::OnCoins);
//
// Lifetime: the manager owns its events (shared, so a GameEvent handed out stays valid after the
// manager is gone). Events do not own their listeners (see engine/core/event.h): listeners that
// are engine objects are skipped once destroyed; others must stop listening before they die.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/framework/component_singleton.h"

namespace Utilities {

class GameEvent : public engine::Event<GameEvent&> {
 public:
  GameEvent(std::string eventName, std::vector<std::any> objects)
      : EventName(std::move(eventName)), Objects(std::move(objects)) {}

  std::string EventName;
  std::vector<std::any> Objects;
};

class EventManager : public QUELM::ComponentSingleton<EventManager> {
 public:
  static constexpr const char* kFullTypeName = "Utilities::EventManager";
  using Listener = GameEvent::Function;

  // --- subscribing (member function of the listener, or a lambda with an explicit key)
  template <class C>
  std::shared_ptr<GameEvent> StartListening(const std::string& eventName, C* owner, void (C::*method)(GameEvent&)) {
    auto event = GetOrCreate(eventName);
    event->Add(owner, method);
    return event;
  }
  std::shared_ptr<GameEvent> StartListening(const std::string& eventName, engine::EventKey key, Listener listener);
  template <class C>
  void StopListening(const std::string& eventName, C* owner, void (C::*method)(GameEvent&)) {
    if (auto event = GetEvent(eventName)) event->Remove(owner, method);
  }
  void StopListening(const std::string& eventName, const engine::EventKey& key);

  // --- raising (an unknown name does nothing)
  void TriggerEvent(const std::string& eventName);
  void TriggerEvent(const std::string& eventName, std::vector<std::any> objects);

  // The event of that name, or null.
  std::shared_ptr<GameEvent> GetEvent(const std::string& eventName) const;

 private:
  std::shared_ptr<GameEvent> GetOrCreate(const std::string& eventName);

  std::map<std::string, std::shared_ptr<GameEvent>> eventDictionary;
};

}  // namespace Utilities
