#pragma once
// Draws the renderers of an object and its children through a picture kept per camera, drawn
// again only when what they would draw changed: any vertex, colour, texture coordinate, texture
// (or the content of one), blend mode, the camera's view or its target. Meant for groups that
// SDL takes long to draw and that seldom change, like a head and its face features (thousands of
// triangles, moved only while a face animation runs).
//
//   head->AddComponent<RenderCache>();
//
// Orthographic cameras use the picture; perspective cameras draw the renderers as usual. The
// picture is drawn where the group's farthest item would be drawn, at whole target pixels, so
// it gives exactly the pixels drawing the group directly would, provided that
//   - nothing else sorts between the group's items, and
//   - wherever the group draws, its pixels end up opaque (a see-through pixel with nothing of
//     the group under it would be blended twice, and come out darker).
// A disabled cache (or one on an inactive object) caches nothing: its renderers draw directly.
//
// Lifetime: the pictures belong to the cache and go with it or with the graphics device.
#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/graphics/rect.h"

namespace engine {

class RenderTexture;

class RenderCache : public Behaviour {
 public:
  // How many times a picture was drawn anew (for tests and statistics).
  int redrawCount() const { return redraws_; }

  // The nearest enabled cache on the object or above it, or null (cameras use this).
  static RenderCache* Of(const GameObject& object);

 private:
  friend class Camera;
  struct Picture {
    uint64_t key = 0;  // hash of what was drawn into it
    uint64_t deviceGeneration = 0;
    std::shared_ptr<RenderTexture> texture;
    RectInt bounds;  // where it lies in the camera's target
  };
  std::map<uint64_t, Picture> pictures_;  // by camera
  int redraws_ = 0;
};

}  // namespace engine
