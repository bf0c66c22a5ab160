#include "engine/graphics/perspective_pass.h"

#include <algorithm>
#include <map>

#include "engine/base/static_registry.h"
#include "engine/graphics/detail/draw_log.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/rasterizer.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture2d.h"

namespace engine {

namespace {

constexpr int kTriangleCorners = 3;
constexpr uint8_t kOpaqueAlpha = 255;
// A triangle clipped by six planes has at most nine corners.
constexpr size_t kMaxClippedCorners = 9;

// A corner in camera space with what is interpolated along an edge.
struct Corner {
  glm::vec3 camera{0.0f};
  Color color;
  glm::vec2 uv{0.0f};
};

Corner Between(const Corner& a, const Corner& b, float t) {
  return {a.camera + (b.camera - a.camera) * t,
          {a.color.r + (b.color.r - a.color.r) * t, a.color.g + (b.color.g - a.color.g) * t,
           a.color.b + (b.color.b - a.color.b) * t, a.color.a + (b.color.a - a.color.a) * t},
          a.uv + (b.uv - a.uv) * t};
}

// A plane of camera space: a point is kept where a * x + b * y + c * z + d >= 0.
struct Plane {
  float a, b, c, d;
  float At(const glm::vec3& p) const { return a * p.x + b * p.y + c * p.z + d; }
};

// Keeps the part of a convex polygon on the kept side of `plane` (Sutherland-Hodgman).
void ClipAgainst(std::vector<Corner>& polygon, const Plane& plane, std::vector<Corner>& scratch) {
  scratch.clear();
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Corner& a = polygon[i];
    const Corner& b = polygon[(i + 1) % polygon.size()];
    const float da = plane.At(a.camera), db = plane.At(b.camera);
    if (da >= 0.0f) scratch.push_back(a);
    if ((da >= 0.0f) != (db >= 0.0f)) scratch.push_back(Between(a, b, da / (da - db)));
  }
  polygon.swap(scratch);
}

// The near and far planes, and sides a guard band wider than the view: triangles are cut where
// they leave it, so what reaches the rasterizer lies within a few viewports of the screen (a
// corner just past the near plane would otherwise project arbitrarily far).
constexpr float kGuardBand = 2.0f;  // half extents of the view, either way
std::vector<Plane> ClipPlanes(const PerspectiveView& view) {
  const float ty = view.tanHalfFieldOfView * kGuardBand, tx = ty * view.aspect;
  return {
      {0, 0, 1, -view.nearClip}, {0, 0, -1, view.farClip}, {-1, 0, tx, 0}, {1, 0, tx, 0}, {0, -1, ty, 0}, {0, 1, ty, 0},
  };
}

// One triangle ready for the rasterizer, with what orders it.
struct Triangle {
  Rasterizer::Vertex corners[kTriangleCorners];
  size_t surface = 0;  // index into the surfaces
  float depth = 0.0f;  // view depth of its centre
};

bool DrawsOpaque(const DrawItem& item, const Texture2D* texture) {
  if (item.blend == BlendMode::Opaque) return true;
  if (item.blend != BlendMode::Alpha) return false;
  for (const DrawVertex& v : item.vertices)
    if (v.color.a != kOpaqueAlpha) return false;
  return !item.texture || (texture && texture->opaque());
}

class Projector {
 public:
  explicit Projector(const PerspectiveView& view) : view_(view) {}

  glm::vec2 ToBuffer(const glm::vec3& camera) const {
    const float halfHeight = camera.z * view_.tanHalfFieldOfView;
    const float halfWidth = halfHeight * view_.aspect;
    const glm::vec2 viewport{camera.x / halfWidth * 0.5f + 0.5f, camera.y / halfHeight * 0.5f + 0.5f};
    const Rect& r = view_.viewportPixels;
    return {r.x - static_cast<float>(view_.viewportClip.x) + viewport.x * r.width,
            r.y - static_cast<float>(view_.viewportClip.y) + viewport.y * r.height};
  }

 private:
  const PerspectiveView& view_;
};

// Whether a face survives the cull: front faces run clockwise on screen (y up).
bool Kept(CullMode cull, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  if (cull == CullMode::Off) return true;
  const float twiceArea = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  const bool front = twiceArea < 0.0f;
  return cull == CullMode::Back ? front : !front;
}

// Everything the picture of a clearing camera follows from.
uint64_t FrameKeyOf(const PerspectiveView& view, const std::vector<const DrawItem*>& items, const Color& background) {
  detail::StepHash hash;
  hash.Add(view.toCamera);
  hash.Add(view.nearClip);
  hash.Add(view.farClip);
  hash.Add(view.tanHalfFieldOfView);
  hash.Add(view.aspect);
  hash.Add(view.viewportPixels);
  hash.Add(view.viewportClip);
  hash.Add(background);
  for (const DrawItem* item : items) {
    if (item->texture) {
      hash.Add(item->texture->id());
      hash.Add(item->texture->version());
      hash.Add(item->texture->filterMode());
    }
    hash.Add(item->blend);
    hash.Add(item->cull);
    hash.Add(item->vertices.size());
    hash.Add(item->vertices.data(), item->vertices.size() * sizeof(DrawVertex));
    hash.Add(item->indices.size());
    hash.Add(item->indices.data(), item->indices.size() * sizeof(uint32_t));
  }
  return hash.value();
}

void CopyToTarget(const std::shared_ptr<Texture2D>& frame, const RectInt& area,
                  const std::shared_ptr<RenderTexture>& target) {
  Painter paint(target);
  DrawItem copy;
  copy.texture = frame;
  copy.blend = BlendMode::Opaque;
  const auto x0 = static_cast<float>(area.x), y0 = static_cast<float>(area.y);
  const auto x1 = static_cast<float>(area.xMax()), y1 = static_cast<float>(area.yMax());
  copy.AddQuad({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
               Color32::white());
  paint.Draw(copy);
}

// One buffer for every perspective render (they run one after another on the main thread): a
// full-screen view drawn every frame does not pay for fresh memory each time.
Rasterizer& Scratch(int width, int height) {
  static Rasterizer raster(0, 0);
  static const bool registered =
      StaticRegistry::Register("engine.PerspectiveScratch", [] { raster = Rasterizer(0, 0); });
  (void)registered;
  raster.Resize(width, height);
  return raster;
}

}  // namespace

bool DrawPerspective(const PerspectiveView& view, const std::vector<const DrawItem*>& items, bool clear,
                     const Color& background, const std::shared_ptr<RenderTexture>& target,
                     std::shared_ptr<Texture2D>& frame, uint64_t& frameKey) {
  const RectInt& area = view.viewportClip;
  if (area.empty()) return false;
  // A camera drawing over what the target shows depends on more than its items: never kept.
  const uint64_t key = clear ? FrameKeyOf(view, items, background) : 0;
  if (clear && frame && frameKey == key && frame->width() == area.width && frame->height() == area.height) {
    CopyToTarget(frame, area, target);
    return false;
  }
  frameKey = key;
  Rasterizer& raster = Scratch(area.width, area.height);
  if (clear) {
    raster.Clear(background.ToColor32());
  } else {
    auto shown = Texture2D::Create(area.width, area.height);
    if (target->ReadPixels(area, *shown)) raster.Load(*shown);
  }

  // Pictures to sample: Texture2Ds as they are, render textures as a copy taken now.
  std::map<uint64_t, std::shared_ptr<Texture2D>> copies;
  auto pixelsOf = [&](const std::shared_ptr<Texture>& texture) -> const Texture2D* {
    if (!texture) return nullptr;
    if (auto* picture = dynamic_cast<const Texture2D*>(texture.get())) return picture;
    auto* rendered = dynamic_cast<const RenderTexture*>(texture.get());
    if (!rendered || rendered == target.get()) return nullptr;
    auto& copy = copies[rendered->id()];
    if (!copy) copy = rendered->Snapshot();
    return copy.get();
  };

  const Projector project(view);
  const std::vector<Plane> planes = ClipPlanes(view);
  std::vector<Rasterizer::Surface> surfaces;
  std::vector<Triangle> opaque, seeThrough;
  std::vector<Corner> polygon, scratch;
  polygon.reserve(kMaxClippedCorners);
  scratch.reserve(kMaxClippedCorners);
  for (const DrawItem* item : items) {
    const Texture2D* texture = pixelsOf(item->texture);
    if (item->texture && !texture) continue;
    const bool solid = DrawsOpaque(*item, texture);
    surfaces.push_back({texture, texture && texture->filterMode() == FilterMode::Bilinear, item->blend, solid});
    const size_t surface = surfaces.size() - 1;
    const size_t cornerCount = item->indices.empty() ? item->vertices.size() : item->indices.size();
    for (size_t t = 0; t + kTriangleCorners <= cornerCount; t += kTriangleCorners) {
      polygon.clear();
      bool valid = true;
      for (int k = 0; k < kTriangleCorners; ++k) {
        const size_t index = item->indices.empty() ? t + k : item->indices[t + k];
        if (index >= item->vertices.size()) {
          valid = false;
          break;
        }
        const DrawVertex& v = item->vertices[index];
        polygon.push_back({glm::vec3(view.toCamera * glm::vec4(v.position, 1.0f)), v.color.ToColor(), v.uv});
      }
      if (!valid) continue;
      for (const Plane& plane : planes) {
        ClipAgainst(polygon, plane, scratch);
        if (polygon.size() < kTriangleCorners) break;
      }
      if (polygon.size() < kTriangleCorners) continue;
      std::vector<Rasterizer::Vertex> screen;
      screen.reserve(polygon.size());
      for (const Corner& c : polygon) screen.push_back({project.ToBuffer(c.camera), c.camera.z, c.color, c.uv});
      if (!Kept(item->cull, screen[0].position, screen[1].position, screen[2].position)) continue;
      for (size_t k = 1; k + 1 < screen.size(); ++k) {
        Triangle triangle{{screen[0], screen[k], screen[k + 1]},
                          surface,
                          (screen[0].depth + screen[k].depth + screen[k + 1].depth) / kTriangleCorners};
        (solid ? opaque : seeThrough).push_back(triangle);
      }
    }
  }

  // Opaque ones nearest first, so the depth test skips most hidden pixels; see-through ones from
  // the farthest. Stable sorts keep the camera's order among equals.
  std::stable_sort(opaque.begin(), opaque.end(),
                   [](const Triangle& a, const Triangle& b) { return a.depth < b.depth; });
  std::stable_sort(seeThrough.begin(), seeThrough.end(),
                   [](const Triangle& a, const Triangle& b) { return a.depth > b.depth; });
  for (const std::vector<Triangle>* pass : {&opaque, &seeThrough}) {
    for (const Triangle& t : *pass) raster.DrawTriangle(t.corners[0], t.corners[1], t.corners[2], surfaces[t.surface]);
  }

  if (!frame || frame->width() != area.width || frame->height() != area.height)
    frame = Texture2D::Create(area.width, area.height, TextureFormat::RGBA32, target->name + " (3D)");
  for (int y = 0; y < area.height; ++y)
    frame->WriteRow(0, y, std::span<const Color32>(raster.Row(y), static_cast<size_t>(area.width)));
  frame->Apply();
  CopyToTarget(frame, area, target);
  return true;
}

}  // namespace engine
