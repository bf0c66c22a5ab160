#pragma once
// Shared fixtures of the physics tests: a behaviour that records every physics callback it hears.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"

namespace physics_test {

// Lines such as "Ball: collision enter Ground", in the order heard, for every recorder of a test.
struct EventLog {
  std::vector<std::string> lines;
  int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
};

class Recorder : public engine::Behaviour {
 public:
  EventLog* log = nullptr;  // owned by the test, outlives the world
  std::optional<engine::Collision2D> lastCollisionEnter;
  std::optional<engine::Collision2D> lastCollisionExit;

  void OnTriggerEnter2D(engine::Collider2D& other) override { Write("trigger enter", other); }
  void OnTriggerExit2D(engine::Collider2D& other) override { Write("trigger exit", other); }
  void OnCollisionEnter2D(const engine::Collision2D& c) override {
    lastCollisionEnter = c;
    Write("collision enter", *c.collider);
  }
  void OnCollisionExit2D(const engine::Collision2D& c) override {
    lastCollisionExit = c;
    Write("collision exit", *c.collider);
  }
  void OnTriggerEnter(engine::Collider& other) override { Write("trigger3d enter", other); }
  void OnTriggerExit(engine::Collider& other) override { Write("trigger3d exit", other); }

 private:
  void Write(const std::string& what, const engine::Component& other) {
    if (log) log->lines.push_back(gameObject()->name() + ": " + what + " " + other.gameObject()->name());
  }
};

inline Recorder* Record(engine::GameObject* object, EventLog& log) {
  auto* r = object->AddComponent<Recorder>();
  r->log = &log;
  return r;
}

}  // namespace physics_test
