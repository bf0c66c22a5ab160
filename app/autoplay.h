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

namespace app {

// Headless autoplay with nobody to look at the screen: the frame's screen cameras and overlays
// are not drawn (what the game renders on demand, the cut mask, the order and the photo, still
// is). ShowScreenAgain puts the drawing back, for a last picture.
void SkipScreenDrawing(engine::World& world);
void ShowScreenAgain(engine::World& world);

}  // namespace app
