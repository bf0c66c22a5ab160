#pragma once
// HairScrapSpawner: drops hair scraps along the tool's path on bonus levels.
// Stand-in: only the shared scrap colour exists, which the level sets for every bonus customer
// seated while the barbershop scene is closed; spawning is still to be built.
// _curColor is reset between tests (static registry).
#include "engine/core/behaviour.h"
#include "engine/graphics/color.h"

class HairScrapSpawner : public engine::Behaviour {
 public:
  static engine::Gradient _curColor;
  static void SetColor(const engine::Gradient& gradient) { _curColor = gradient; }

 private:
  static const bool resetRegistered;
};
