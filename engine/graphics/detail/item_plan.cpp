#include "engine/graphics/detail/item_plan.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/graphics/detail/sdl_gpu.h"
#include "engine/graphics/texture2d.h"

namespace engine::detail {

namespace {
constexpr int kTriangleCorners = 3;
constexpr uint8_t kOpaqueAlpha = 255;

// Screen-space corners of an axis-aligned textured rectangle, for an exact blit.
struct Blit {
  float x0, y0, x1, y1;  // SDL pixels: x0 < x1, y0 < y1 (y down)
  float uLeft, uRight;   // texture u at x0 and at x1
  float vTop, vBottom;   // SDL texture v (down) at y0 and at y1
  SDL_Color color;
};

bool Near(float a, float b) {
  constexpr float kTolerance = 1e-4f;
  return std::fabs(a - b) <= kTolerance;
}
bool SameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// True when triangles (a0 a1 a2) and (b0 b1 b2) together form an axis-aligned rectangle split along
// a diagonal, with texture coordinates that follow the axes and one colour.
bool AsBlit(const std::vector<SDL_Vertex>& v, const int (&corner)[6], Blit& out) {
  int unique[4];
  int count = 0;
  for (int i : corner) {
    bool seen = false;
    for (int k = 0; k < count; ++k) seen = seen || unique[k] == i;
    if (!seen) {
      if (count == 4) return false;
      unique[count++] = i;
    }
  }
  if (count != 4) return false;
  float minX = v[unique[0]].position.x, maxX = minX, minY = v[unique[0]].position.y, maxY = minY;
  for (int i : unique) {
    minX = std::min(minX, v[i].position.x);
    maxX = std::max(maxX, v[i].position.x);
    minY = std::min(minY, v[i].position.y);
    maxY = std::max(maxY, v[i].position.y);
  }
  if (Near(minX, maxX) || Near(minY, maxY)) return false;
  out = {minX, minY, maxX, maxY, 0, 0, 0, 0, v[unique[0]].color};
  // Texture coordinates per corner, [right][bottom].
  SDL_FPoint uv[2][2];
  bool filled[2][2] = {};
  for (int i : unique) {
    const SDL_Vertex& p = v[i];
    const bool left = Near(p.position.x, minX), right = Near(p.position.x, maxX);
    const bool top = Near(p.position.y, minY), bottom = Near(p.position.y, maxY);
    if (!(left || right) || !(top || bottom) || !SameColor(p.color, out.color)) return false;
    filled[right][bottom] = true;
    uv[right][bottom] = p.tex_coord;
  }
  if (!(filled[0][0] && filled[0][1] && filled[1][0] && filled[1][1])) return false;
  // u must follow x only, v must follow y only.
  if (!Near(uv[0][0].x, uv[0][1].x) || !Near(uv[1][0].x, uv[1][1].x)) return false;
  if (!Near(uv[0][0].y, uv[1][0].y) || !Near(uv[0][1].y, uv[1][1].y)) return false;
  out.uLeft = uv[0][0].x;
  out.uRight = uv[1][0].x;
  out.vTop = uv[0][0].y;
  out.vBottom = uv[0][1].y;
  // The triangles share an edge; it must be a diagonal, or they overlap instead of tiling.
  int shared[2];
  int sharedCount = 0;
  for (int a = 0; a < 3; ++a) {
    for (int b = 3; b < 6; ++b) {
      if (corner[a] == corner[b] && sharedCount < 2) shared[sharedCount++] = corner[a];
    }
  }
  if (sharedCount != 2) return false;
  const SDL_FPoint& s0 = v[shared[0]].position;
  const SDL_FPoint& s1 = v[shared[1]].position;
  return !Near(s0.x, s1.x) && !Near(s0.y, s1.y);
}

bool PlanBlit(const Blit& blit, bool textured, int texW, int texH, BlitCall& call) {
  auto px = [](float f) { return static_cast<int>(std::lround(f)); };
  call.dst = {px(blit.x0), px(blit.y0), px(blit.x1) - px(blit.x0), px(blit.y1) - px(blit.y0)};
  call.color = blit.color;
  if (call.dst.w <= 0 || call.dst.h <= 0) return false;
  if (!textured) return true;
  const float u0 = std::min(blit.uLeft, blit.uRight), u1 = std::max(blit.uLeft, blit.uRight);
  const float v0 = std::min(blit.vTop, blit.vBottom), v1 = std::max(blit.vTop, blit.vBottom);
  call.src = {px(u0 * texW), px(v0 * texH), 0, 0};
  // A block narrower than a texel still samples one texel.
  call.src.x = std::clamp(call.src.x, 0, texW - 1);
  call.src.y = std::clamp(call.src.y, 0, texH - 1);
  call.src.w = std::max(1, px(u1 * texW) - call.src.x);
  call.src.h = std::max(1, px(v1 * texH) - call.src.y);
  if (blit.uLeft > blit.uRight) call.flip |= SDL_FLIP_HORIZONTAL;
  if (blit.vTop > blit.vBottom) call.flip |= SDL_FLIP_VERTICAL;
  return true;
}

void RunBlit(SDL_Renderer* renderer, const BlitCall& call, SDL_Texture* texture) {
  const SDL_Color& c = call.color;
  if (!texture) {
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer, &call.dst);
    return;
  }
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  SDL_RenderCopyEx(renderer, texture, &call.src, &call.dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(call.flip));
}

// Target pixels (lower-left origin) of an SDL rectangle, inside `limit`.
RectInt TouchedPixels(const SDL_Rect& r, int targetHeight, const RectInt& limit) {
  return RectInt{r.x, targetHeight - r.y - r.h, r.w, r.h}.Intersect(limit);
}

// Target pixels that triangles within an SDL-space box can touch, with a pixel to spare for
// SDL's fixed-point rounding.
RectInt TouchedPixels(float minX, float minY, float maxX, float maxY, int targetHeight, const RectInt& limit) {
  const int x0 = static_cast<int>(std::floor(minX)) - 1, x1 = static_cast<int>(std::ceil(maxX)) + 1;
  const int top = static_cast<int>(std::floor(minY)) - 1, bottom = static_cast<int>(std::ceil(maxY)) + 1;
  return TouchedPixels(SDL_Rect{x0, top, x1 - x0, bottom - top}, targetHeight, limit);
}

// Splits an item's triangles into runs that SDL draws independently of each other. SDL's software
// renderer may draw two triangles in a row that share two corners as one rectangle, so a triangle
// sharing two corners with the one before belongs to the run of that one; any other triangle
// starts a run, and how SDL draws it does not depend on what came before.
template <class Visit>
void ForEachIndependentRun(const std::vector<int>& indices, Visit visit) {
  const size_t triangles = indices.size() / kTriangleCorners;
  size_t start = 0;
  for (size_t t = 1; t <= triangles; ++t) {
    bool joined = false;
    if (t < triangles) {
      int shared = 0;
      for (int a = 0; a < kTriangleCorners; ++a)
        for (int b = 0; b < kTriangleCorners; ++b)
          shared += indices[t * kTriangleCorners + a] == indices[(t - 1) * kTriangleCorners + b];
      joined = shared == 2;
    }
    if (joined) continue;
    visit(start, t);
    start = t;
  }
}

}  // namespace

bool Invisible(const DrawItem& item) {
  if (item.blend != BlendMode::Alpha && item.blend != BlendMode::Additive) return false;
  return std::all_of(item.vertices.begin(), item.vertices.end(), [](const DrawVertex& v) { return v.color.a == 0; });
}

bool DrawnOpaque(const DrawItem& item) {
  if (item.blend != BlendMode::Alpha) return false;
  if (!std::all_of(item.vertices.begin(), item.vertices.end(),
                   [](const DrawVertex& v) { return v.color.a == kOpaqueAlpha; }))
    return false;
  if (!item.texture) return true;
  const auto* picture = dynamic_cast<const Texture2D*>(item.texture.get());
  return picture && picture->opaque();
}

bool PlanItem(const DrawItem& item, SDL_Texture* texture, int targetHeight, const RectInt& whole, bool withSteps,
              ItemPlan& plan) {
  plan.texture = texture;
  plan.blend = ToSdl(DrawnOpaque(item) ? BlendMode::Opaque : item.blend);
  RectInt limit = whole;
  plan.clipped = item.clip.has_value();
  if (plan.clipped) {
    plan.clip = ToSdlRect(*item.clip, targetHeight);
    limit = limit.Intersect(*item.clip);
  }

  // Our pixels and texture coordinates grow upwards; SDL's grow downwards.
  const auto h = static_cast<float>(targetHeight);
  plan.vertices.reserve(item.vertices.size());
  for (const DrawVertex& v : item.vertices) {
    plan.vertices.push_back(
        {{v.position.x, h - v.position.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.uv.x, 1.0f - v.uv.y}});
  }
  std::vector<int>& indices = plan.indices;
  if (item.indices.empty()) {
    for (size_t i = 0; i < plan.vertices.size(); ++i) indices.push_back(static_cast<int>(i));
  } else {
    for (uint32_t i : item.indices) {
      if (i >= plan.vertices.size()) {
        Log::Error("painter: a draw item indexes a vertex it does not have");
        return false;
      }
      indices.push_back(static_cast<int>(i));
    }
  }
  const size_t triangles = indices.size() / kTriangleCorners;
  indices.resize(triangles * kTriangleCorners);
  plan.triangles = static_cast<int>(triangles);
  int texW = 0, texH = 0;
  if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);

  // SDL's software triangles sample textures coarsely (whole texels scaled by size - 1), so an
  // item made only of rectangles goes through exact blits; any other item goes through
  // SDL_RenderGeometry whole, since blits and triangles round their edges differently and would
  // leave seams where they meet inside one mesh.
  std::vector<Blit> blits;
  for (size_t t = 0; t + 1 < triangles; t += 2) {
    const int* c = &indices[t * kTriangleCorners];
    const int corner[6] = {c[0], c[1], c[2], c[3], c[4], c[5]};
    Blit blit;
    if (!AsBlit(plan.vertices, corner, blit)) break;
    blits.push_back(blit);
  }
  plan.asBlits = triangles % 2 == 0 && blits.size() * 2 == triangles;

  // What decides the pixels of every step of this item, besides the step's own data.
  StepHash state;
  if (withSteps) {
    state.Add(plan.asBlits);
    state.Add(plan.blend);
    state.Add(limit);
    if (item.texture) {
      state.Add(item.texture->id());
      state.Add(item.texture->version());
      state.Add(item.texture->filterMode());
    }
  }

  if (plan.asBlits) {
    for (const Blit& blit : blits) {
      BlitCall call;
      if (!PlanBlit(blit, texture != nullptr, texW, texH, call)) continue;
      if (texture && (call.src.w != call.dst.w || call.src.h != call.dst.h)) plan.clipSafe = false;
      plan.blits.push_back(call);
      if (!withSteps) continue;
      StepHash step = state;
      step.Add(call);
      plan.steps.push_back({step.value(), TouchedPixels(call.dst, targetHeight, limit)});
    }
    return true;
  }
  ForEachIndependentRun(indices, [&](size_t first, size_t last) {
    plan.runs.emplace_back(first, last);
    if (texture && last - first == 2) {
      // SDL may draw this pair as a copy of a texture block, perhaps scaled.
      const int* c = &indices[first * kTriangleCorners];
      const int corner[6] = {c[0], c[1], c[2], c[3], c[4], c[5]};
      Blit blit;
      if (AsBlit(plan.vertices, corner, blit)) plan.clipSafe = false;
    }
    if (!withSteps) return;
    StepHash step = state;
    float minX = plan.vertices[indices[first * kTriangleCorners]].position.x, maxX = minX;
    float minY = plan.vertices[indices[first * kTriangleCorners]].position.y, maxY = minY;
    for (size_t i = first * kTriangleCorners; i < last * kTriangleCorners; ++i) {
      const SDL_Vertex& v = plan.vertices[indices[i]];
      step.Add(v);
      minX = std::min(minX, v.position.x);
      maxX = std::max(maxX, v.position.x);
      minY = std::min(minY, v.position.y);
      maxY = std::max(maxY, v.position.y);
    }
    plan.steps.push_back({step.value(), TouchedPixels(minX, minY, maxX, maxY, targetHeight, limit)});
  });
  return true;
}

void RunPlan(SDL_Renderer* renderer, const ItemPlan& plan, const std::vector<bool>& wanted, const SDL_Rect* clip) {
  auto isWanted = [&](size_t step) { return wanted.empty() || wanted[step]; };
  if (plan.texture) SDL_SetTextureBlendMode(plan.texture, plan.blend);
  SDL_SetRenderDrawBlendMode(renderer, plan.blend);
  SDL_Rect area{0, 0, 0, 0};
  if (plan.clipped && clip) {
    SDL_IntersectRect(&plan.clip, clip, &area);
  } else if (plan.clipped || clip) {
    area = plan.clipped ? plan.clip : *clip;
  }
  if (plan.clipped || clip) {
    if (area.w <= 0 || area.h <= 0) return;
    SDL_RenderSetClipRect(renderer, &area);
  } else {
    SDL_RenderSetClipRect(renderer, nullptr);
  }

  if (plan.asBlits) {
    for (size_t i = 0; i < plan.blits.size(); ++i)
      if (isWanted(i)) RunBlit(renderer, plan.blits[i], plan.texture);
    return;
  }
  std::vector<int> subset;
  const std::vector<int>* indices = &plan.indices;
  if (!wanted.empty()) {
    for (size_t r = 0; r < plan.runs.size(); ++r) {
      if (!wanted[r]) continue;
      subset.insert(subset.end(), plan.indices.begin() + plan.runs[r].first * kTriangleCorners,
                    plan.indices.begin() + plan.runs[r].second * kTriangleCorners);
    }
    indices = &subset;
  }
  if (indices->empty()) return;
  if (plan.texture) {
    SDL_SetTextureColorMod(plan.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(plan.texture, 255);
  }
  if (SDL_RenderGeometry(renderer, plan.texture, plan.vertices.data(), static_cast<int>(plan.vertices.size()),
                         indices->data(), static_cast<int>(indices->size())) != 0) {
    Log::Error(std::string("painter: ") + SDL_GetError());
  }
}

}  // namespace engine::detail
