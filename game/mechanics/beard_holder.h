#pragma once
// BeardHolder: shows the customer's beard and its cells for the shaving stages.
// Stand-in: SetUp keeps the beard picture; drawing and shaving it are still to be built.
#include <memory>

#include "engine/core/behaviour.h"

namespace engine {
class Sprite;
}

class BeardHolder : public engine::Behaviour {
 public:
  // Called when a customer of a level with a beard is seated.
  void SetUp(std::shared_ptr<engine::Sprite> beard) { _beard = std::move(beard); }
  std::shared_ptr<engine::Sprite> _beard;
};
