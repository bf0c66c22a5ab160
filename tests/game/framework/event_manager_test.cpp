// The named-event bus.
#include "game/framework/event_manager.h"

#include <gtest/gtest.h>

#include "tests/support/test_world.h"

using Utilities::EventManager;
using Utilities::GameEvent;

namespace {

// Records each call as the event's name plus its first object, with -1 standing in for an empty
// list. The cast expects an int and throws std::bad_any_cast for another type, so trigger this
// listener with ints.
struct Listener {
  std::vector<std::string> got;
  void On(GameEvent& e) {
    got.push_back(e.EventName + ":" + std::to_string(e.Objects.empty() ? -1 : std::any_cast<int>(e.Objects[0])));
  }
};

TEST(EventManagerTest, ListenersReceiveTheEventItselfWithItsObjects) {
  testing_support::TestWorld world;
  EventManager* bus = EventManager::Instance();
  ASSERT_NE(bus, nullptr);
  Listener listener;
  EXPECT_EQ(bus->GetEvent("coins"), nullptr);
  auto event = bus->StartListening("coins", &listener, &Listener::On);
  EXPECT_EQ(bus->GetEvent("coins"), event);
  EXPECT_EQ(event->EventName, "coins");

  bus->TriggerEvent("coins");
  bus->TriggerEvent("coins", {std::any(5)});
  // A trigger without objects leaves the list from the previous trigger in place, so 5 is
  // delivered a second time. The first trigger gave -1 because nothing had been set by then.
  bus->TriggerEvent("coins");  // the objects stay set
  bus->TriggerEvent("nobody");

  EXPECT_EQ(listener.got, (std::vector<std::string>{"coins:-1", "coins:5", "coins:5"}));
  bus->StopListening("coins", &listener, &Listener::On);
  bus->StopListening("nobody", &listener, &Listener::On);
  bus->TriggerEvent("coins");
  EXPECT_EQ(listener.got.size(), 3u);
}

TEST(EventManagerTest, LambdaListenersAreRemovedByTheirKey) {
  testing_support::TestWorld world;
  EventManager* bus = EventManager::Instance();
  int calls = 0;
  // A lambda has no address or identity to compare, so the address and name in the key identify
  // it. Removal must build an equal key.
  bus->StartListening("tick", engine::EventKey{&calls, "count"}, [&](GameEvent&) { ++calls; });
  bus->TriggerEvent("tick");
  bus->StopListening("tick", engine::EventKey{&calls, "count"});
  bus->TriggerEvent("tick");
  EXPECT_EQ(calls, 1);
}

}  // namespace
