#pragma once
// A small scene that exercises the engine layer on its own: a textured sprite, a text, a button
// that reacts, particles, and a Box2D body falling onto an edge. `barber --demo` shows it.
namespace app {

constexpr const char* kDemoSceneName = "Demo";
void RegisterDemoScene();

}  // namespace app
