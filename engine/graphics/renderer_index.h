#pragma once
// Which renderers each camera can see, kept up to date instead of searched for: every enabled
// renderer on an active object is listed under its world and its object's layer. Renderers list
// and unlist themselves as they are enabled and disabled (OnEnable, OnDisable, destruction) and
// move when their object's layer changes (GameObject's layer hook), so a camera visits only the
// layers in its culling mask, whatever else the scene holds.
//
// Lifetime: the index holds weak references only. A world's list goes with its last renderer;
// the static reset between tests empties it (a renderer unlisted by the reset unlists as nothing).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Renderer;

class RendererIndex {
 public:
  static void Add(Renderer& renderer);
  static void Remove(Renderer& renderer);
  // The listed renderers of the current world on the layers of `cullingMask`, in hierarchy order
  // (scene order, then depth first with parents before their children, then component order).
  static std::vector<Renderer*> Visible(uint32_t cullingMask);
  // How many renderers the current world lists (for tests).
  static size_t Count();
};

}  // namespace engine
