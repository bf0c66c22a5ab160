// Cached groups of an orthographic camera: their items drawn into a picture that is kept while
// they draw the same (render_cache.h).
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/detail/draw_log.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/render_cache.h"
#include "engine/graphics/render_texture.h"

namespace engine {

namespace {

// Hashes what the items would draw, in order, so a changed vertex, index, clip, blend or texture
// shows up as a new key. Textures count by id and version, not by reading their pixels. Each
// array's size goes in before its bytes, so the key also reflects where one array ends and the
// next begins.
uint64_t KeyOf(const std::vector<const DrawItem*>& items) {
  detail::StepHash hash;
  for (const DrawItem* item : items) {
    if (item->texture) {
      hash.Add(item->texture->id());
      hash.Add(item->texture->version());
      hash.Add(item->texture->filterMode());
    }
    hash.Add(item->blend);
    hash.Add(item->clip.value_or(RectInt(-1, -1, -1, -1)));
    hash.Add(item->vertices.size());
    hash.Add(item->vertices.data(), item->vertices.size() * sizeof(DrawVertex));
    hash.Add(item->indices.size());
    hash.Add(item->indices.data(), item->indices.size() * sizeof(uint32_t));
  }
  return hash.value();
}

// The whole target pixels the items' vertices can touch, with one to spare for rounding.
RectInt BoundsOf(const std::vector<const DrawItem*>& items, const RectInt& limit) {
  glm::vec2 lo(INFINITY), hi(-INFINITY);
  for (const DrawItem* item : items)
    for (const DrawVertex& v : item->vertices) {
      lo = glm::min(lo, glm::vec2(v.position));
      hi = glm::max(hi, glm::vec2(v.position));
    }
  // With no vertices lo is still infinite, and casting infinity to int below would be undefined.
  if (lo.x > hi.x) return {};
  // Vertices from x 10.2 to 20.5 give x0 = 9 and x1 = 22, a width of 13, before the cut to limit.
  const int x0 = static_cast<int>(std::floor(lo.x)) - 1, y0 = static_cast<int>(std::floor(lo.y)) - 1;
  const int x1 = static_cast<int>(std::ceil(hi.x)) + 1, y1 = static_cast<int>(std::ceil(hi.y)) + 1;
  return RectInt{x0, y0, x1 - x0, y1 - y0}.Intersect(limit);
}

// Index in the high 32 bits, generation in the low ones; CachedPicture unpacks them in that order
// to ask whether the camera is still alive.
uint64_t CameraKey(const Camera& camera) {
  const Handle h = camera.handle();
  return (static_cast<uint64_t>(h.index) << 32) | h.generation;
}

}  // namespace

// Returns one quad standing for all the items. The kept texture is redrawn only when there is none
// yet, the key differs or the graphics device has another generation. Pictures are stored per
// camera, so two cameras drawing the same group do not overwrite each other's.
DrawItem Camera::CachedPicture(RenderCache& cache, const std::vector<const DrawItem*>& items,
                               const RectInt& targetRect) {
  const uint64_t key = KeyOf(items);
  const uint64_t generation = GraphicsDevice::current() ? GraphicsDevice::current()->generation() : 0;
  RenderCache::Picture& picture = cache.pictures_[CameraKey(*this)];
  if (!picture.texture || picture.key != key || picture.deviceGeneration != generation) {
    // Pictures of cameras that are gone are dropped whenever one is drawn anew.
    std::erase_if(cache.pictures_, [](const auto& entry) {
      return !Object::IsAlive({static_cast<uint32_t>(entry.first >> 32), static_cast<uint32_t>(entry.first)});
    });
    // Looked up again because the erase above changed the map after the first reference was taken.
    RenderCache::Picture& fresh = cache.pictures_[CameraKey(*this)];
    fresh.key = key;
    fresh.deviceGeneration = generation;
    fresh.bounds = BoundsOf(items, targetRect);
    if (!fresh.bounds.empty()) {
      if (!fresh.texture || fresh.texture->width() != fresh.bounds.width ||
          fresh.texture->height() != fresh.bounds.height) {
        fresh.texture =
            RenderTexture::Create(fresh.bounds.width, fresh.bounds.height, "cache of " + cache.gameObject()->name());
        fresh.texture->tracksChanges(false);
      }
      // Whole-pixel offsets keep every edge and texel where drawing into the target puts it.
      const glm::vec3 offset(static_cast<float>(fresh.bounds.x), static_cast<float>(fresh.bounds.y), 0.0f);
      Painter paint(fresh.texture);
      // A texture of unchanged size is reused and still holds the old picture, so it is emptied
      // first.
      paint.Clear(Color::clear());
      for (const DrawItem* item : items) {
        // The caller's items are const, so a copy is shifted: with bounds.x = 9, a vertex at x
        // 10.2 lands at 1.2.
        DrawItem moved = *item;
        for (DrawVertex& v : moved.vertices) v.position -= offset;
        if (moved.clip)
          moved.clip = RectInt(moved.clip->x - fresh.bounds.x, moved.clip->y - fresh.bounds.y, moved.clip->width,
                               moved.clip->height);
        paint.Draw(moved);
      }
    }
    ++cache.redraws_;
  }
  const RenderCache::Picture& drawn = cache.pictures_[CameraKey(*this)];
  DrawItem out;
  if (drawn.bounds.empty() || !drawn.texture) return out;
  out.texture = drawn.texture;
  out.blend = BlendMode::Alpha;
  const auto x0 = static_cast<float>(drawn.bounds.x), y0 = static_cast<float>(drawn.bounds.y);
  const auto x1 = static_cast<float>(drawn.bounds.xMax()), y1 = static_cast<float>(drawn.bounds.yMax());
  // The quad covers exactly the texture's size in target pixels, one texel to a pixel.
  out.AddQuad({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, Color32::white());
  return out;
}

}  // namespace engine
