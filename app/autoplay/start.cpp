#include "app/autoplay.h"

#include "engine/core/world.h"

namespace app {

std::shared_ptr<autoplay::Player> StartAutoplay(engine::World& world, const autoplay::Settings& settings) {
  auto player = std::make_shared<autoplay::Player>(settings);
  world.SetInputSource(player);
  return player;
}

}  // namespace app
