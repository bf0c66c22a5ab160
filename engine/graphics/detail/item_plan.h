#pragma once
// Private to engine/graphics: how a draw item becomes SDL calls. An item made only of upright
// rectangles becomes exact blits; any other becomes one SDL_RenderGeometry call over its
// triangles. Either way it is split into steps SDL draws independently of each other (one per
// blit, one per run of triangles SDL might pair into a rectangle), each with its key and the
// pixels it can touch (detail/draw_log.h), so a painter can log them or draw only some.
#include <SDL.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/graphics/detail/draw_log.h"
#include "engine/graphics/draw_item.h"

namespace engine::detail {

// What SDL is asked to do for one blit: a nearest-neighbour copy of a texture block, or a filled
// rectangle when there is no texture.
struct BlitCall {
  SDL_Rect src{0, 0, 0, 0};
  SDL_Rect dst{0, 0, 0, 0};
  int flip = SDL_FLIP_NONE;
  SDL_Color color{255, 255, 255, 255};
};

struct ItemPlan {
  SDL_Texture* texture = nullptr;  // null: vertex colours alone
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_Rect clip{0, 0, 0, 0};  // in SDL coordinates; empty: no clip
  bool clipped = false;
  bool asBlits = false;
  std::vector<SDL_Vertex> vertices;  // SDL coordinates (y down)
  std::vector<int> indices;
  std::vector<BlitCall> blits;                  // asBlits: one per step
  std::vector<std::pair<size_t, size_t>> runs;  // otherwise: triangles [first, last), one per step
  std::vector<DrawStep> steps;                  // when asked for
  // Drawing some of the steps under a clip rectangle gives, inside it, the pixels drawing all of
  // them would: false when SDL would scale a texture for a step (a scaled copy samples other
  // texels once clipped).
  bool clipSafe = true;
  int triangles = 0;
};

// Blending adds nothing where every vertex is fully transparent.
bool Invisible(const DrawItem& item);
// Alpha blending of fully opaque colours over anything is a plain copy, which SDL does several
// times faster.
bool DrawnOpaque(const DrawItem& item);

// Plans `item` for a target of `targetHeight` rows whose pixels are `whole`; `texture` is the
// item's GPU copy (null when it has none). False (with an error logged) for a broken item.
bool PlanItem(const DrawItem& item, SDL_Texture* texture, int targetHeight, const RectInt& whole, bool withSteps,
              ItemPlan& plan);
// Draws the steps for which `wanted(step)` is true (all when it is empty), clipped to `clip`
// (SDL coordinates) when given besides the item's own clip.
void RunPlan(SDL_Renderer* renderer, const ItemPlan& plan, const std::vector<bool>& wanted, const SDL_Rect* clip);

}  // namespace engine::detail
