#pragma once
// A polygon collider: one or more closed paths, read with the even-odd rule (a path inside another
// is a hole in it). Any simple outline works, convex or not: the collider splits it into convex
// pieces. It can also follow the opaque part of a picture (CreateFromAlpha).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/result.h"
#include "engine/physics/alpha_outline.h"
#include "engine/physics/collider2d.h"

namespace engine {

class Sprite;
class Texture2D;

// How a picture's alpha becomes collider paths.
struct AlphaOutlineSettings {
  uint8_t alphaThreshold = 127;  // pixels with alpha above this are solid
  float pixelsPerUnit = 100.0f;  // picture pixels per world unit
  glm::vec2 pivot{0.5f, 0.5f};   // the point of the picture at the object's origin, 0..1 of its size
  float tolerance = 1.0f;        // in pixels: how far the simplified outline may stray from the traced one
};

class PolygonCollider2D final : public Collider2D {
 public:
  // --- paths (local space)
  int pathCount() const { return static_cast<int>(paths_.size()); }
  // Grows or shrinks the list of paths; new paths are empty.
  void pathCount(int count);
  const std::vector<glm::vec2>& GetPath(int index) const;
  void SetPath(int index, std::vector<glm::vec2> points);
  // The first path; setting it makes it the only one.
  const std::vector<glm::vec2>& points() const { return GetPath(0); }
  void points(std::vector<glm::vec2> value);

  // --- from a picture
  // Traces the outline of the pixels whose alpha is above the threshold, simplifies it and makes
  // the paths from it (holes included). Fails, leaving the paths as they were, when the image is
  // empty or nothing in it is solid.
  Status CreateFromAlpha(const AlphaImage& image, const AlphaOutlineSettings& settings = {});
  // The same from a texture's CPU pixels (an RGB texture is opaque everywhere).
  Status CreateFromTexture(const Texture2D& texture, const AlphaOutlineSettings& settings = {});
  // The sprite's rectangle of its texture, placed as the sprite is drawn: the sprite's pivot and
  // pixels per unit replace those of the settings.
  Status CreateFromSprite(const Sprite& sprite, AlphaOutlineSettings settings = {});

  // The paths CreateFromAlpha and CreateFromSprite make, without a collider (for checks of content
  // that run without a world). `who` names what is traced in the failure message.
  using Paths = std::vector<std::vector<glm::vec2>>;
  static Result<Paths> TraceAlpha(const AlphaImage& image, const AlphaOutlineSettings& settings,
                                  const std::string& who);
  static Result<Paths> TraceSprite(const Sprite& sprite, AlphaOutlineSettings settings, const std::string& who);

  // --- result
  // The convex pieces of the paths, in local space (offset not applied).
  const std::vector<std::vector<glm::vec2>>& convexPieces() const;

 protected:
  void AppendShapes(std::vector<ColliderShape2D>& out) const override;

 private:
  // Takes traced paths as the collider's, or leaves the paths as they were on a failure.
  Status Take(Result<Paths> traced);
  std::vector<std::vector<glm::vec2>> paths_{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
  mutable std::vector<std::vector<glm::vec2>> pieces_;
  mutable bool piecesValid_ = false;
};

}  // namespace engine
