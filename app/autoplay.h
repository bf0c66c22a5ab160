#pragma once
// The automatic player (--autoplay): it takes over the world's input and plays the game from
// what is on the screen (app/autoplay/player.h).
#include <memory>

#include "app/autoplay/player.h"

namespace engine {
class World;
}

namespace app {

std::shared_ptr<autoplay::Player> StartAutoplay(engine::World& world, const autoplay::Settings& settings);

}  // namespace app
