#pragma once
// The autoplay player: a scripted input source that taps to start and drags back and forth over
// the middle of the screen, so headless runs exercise the tools as a player would.
namespace engine {
class World;
}

namespace app {

void StartAutoplay(engine::World& world);

}  // namespace app
