/*
 * Keeps one shared event per name in a map. Subscribing goes through GetOrCreate and may add an
 * entry, while raising, removing and looking up go through GetEvent and leave the map as it is. A
 * raise passes the event itself, so listeners read the payload from its Objects.
 */
#include "game/framework/event_manager.h"

namespace Utilities {

std::shared_ptr<GameEvent> EventManager::GetOrCreate(const std::string& eventName) {
  // For a new name operator[] inserts a null pointer, and the reference lets the next line fill
  // that same slot.
  auto& slot = eventDictionary[eventName];
  if (!slot) slot = std::make_shared<GameEvent>(eventName, std::vector<std::any>{});
  return slot;
}

std::shared_ptr<GameEvent> EventManager::StartListening(const std::string& eventName, engine::EventKey key,
                                                        Listener listener) {
  auto event = GetOrCreate(eventName);
  event->Add(std::move(key), std::move(listener));
  return event;
}

void EventManager::StopListening(const std::string& eventName, const engine::EventKey& key) {
  if (auto event = GetEvent(eventName)) event->Remove(key);
}

void EventManager::TriggerEvent(const std::string& eventName) {
  // Held while it runs: a listener may clear the bus.
  if (auto event = GetEvent(eventName)) event->Invoke(*event);
}

void EventManager::TriggerEvent(const std::string& eventName, std::vector<std::any> objects) {
  if (auto event = GetEvent(eventName)) {
    // The payload stays on the event, so a later raise without objects shows listeners these same
    // values.
    event->Objects = std::move(objects);
    event->Invoke(*event);
  }
}

std::shared_ptr<GameEvent> EventManager::GetEvent(const std::string& eventName) const {
  auto it = eventDictionary.find(eventName);
  return it == eventDictionary.end() ? nullptr : it->second;
}

}  // namespace Utilities
