/*
 * Makes an automatic player the world's input source and switches screen drawing off and on. The
 * caller shares the player and can ask it for finished() and exitStatus().
 */
#include "app/autoplay.h"

#include "engine/core/world.h"
#include "engine/graphics/render_system.h"

namespace app {

std::shared_ptr<autoplay::Player> StartAutoplay(engine::World& world, const autoplay::Settings& settings) {
  auto player = std::make_shared<autoplay::Player>(settings);
  world.SetInputSource(player);
  return player;
}

}  // namespace app

namespace app {

void SkipScreenDrawing(engine::World& world) { engine::NoScreenDrawing::Install(world); }

void ShowScreenAgain(engine::World& world) { engine::RenderSystem::Install(world); }

}  // namespace app
