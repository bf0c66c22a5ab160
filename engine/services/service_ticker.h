#pragma once
// Services that simulate time (the local ad provider, the headless ad presenter) are not scene
// objects, so each borrows one: a hidden behaviour on a persistent object ("[service] <name>")
// calls the service every frame.
//
// Lifetime: the ticker holds the service weakly and skips it once it is gone. A service owns its
// TickerLink; destroying the link destroys the ticker object. When the world that held the ticker
// goes away, the next Ensure() makes a new ticker in the current world.
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {

class Tickable {
 public:
  virtual ~Tickable() = default;
  // Once per frame, in the update phase.
  virtual void Tick() = 0;
};

class ServiceTicker final : public Behaviour {
 public:
  std::weak_ptr<Tickable> target;
  void Update() override;
};

class TickerLink {
 public:
  TickerLink() = default;
  ~TickerLink();
  TickerLink(const TickerLink&) = delete;
  TickerLink& operator=(const TickerLink&) = delete;

  // Makes sure a ticker for target runs in the current world; does nothing without a world.
  void Ensure(const std::string& name, std::weak_ptr<Tickable> target);

 private:
  Ref<ServiceTicker> ticker_;
};

// Unscaled seconds of the current world, 0 without one: services keep running while the game is
// paused with a time scale of 0.
double ServiceTime();

}  // namespace engine
