/*
 * Holds the paths of a polygon collider and derives its convex pieces from them. Whatever replaces
 * the paths also clears piecesValid_ and calls ShapeChanged(); the pieces are rebuilt when
 * convexPieces() is next asked, which is where AppendShapes gets them. Pictures come in as a
 * texture, a sprite or bare alpha, are reduced to a block of alpha bytes, traced and simplified by
 * TraceAlpha, and handed to Take, which alone stores the result.
 */
#include "engine/physics/polygon_collider2d.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/log.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"

namespace engine {
namespace {
// GetPath returns a reference, so the empty path for a bad index has to outlive the call.
const std::vector<glm::vec2> kNoPath;

// One alpha byte per pixel of a block of the texture, bottom row first.
std::vector<uint8_t> AlphaOf(const Texture2D& texture, const RectInt& block) {
  std::vector<uint8_t> alpha;
  alpha.reserve(static_cast<size_t>(block.width) * static_cast<size_t>(block.height));
  for (const Color32& c : texture.GetPixels32(block.x, block.y, block.width, block.height)) alpha.push_back(c.a);
  return alpha;
}
}  // namespace

// ---------------------------------------------------------------- paths

void PolygonCollider2D::pathCount(int count) {
  // A negative count is raised to 0 before the cast, since -1 as a size_t would be an enormous
  // size.
  paths_.resize(static_cast<size_t>(std::max(0, count)));
  // Cleared before ShapeChanged(), so that shapes asked for from then on come from the new paths.
  piecesValid_ = false;
  ShapeChanged();
}

const std::vector<glm::vec2>& PolygonCollider2D::GetPath(int index) const {
  if (index < 0 || index >= pathCount()) return kNoPath;
  return paths_[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<glm::vec2> points) {
  if (index < 0) {
    Log::Error("PolygonCollider2D.SetPath: no path " + std::to_string(index) + " on " + ToString());
    return;
  }
  // Setting path 3 on a collider with one path grows the list to four and leaves paths 1 and 2
  // empty.
  if (index >= pathCount()) paths_.resize(static_cast<size_t>(index) + 1);
  paths_[static_cast<size_t>(index)] = std::move(points);
  piecesValid_ = false;
  ShapeChanged();
}

void PolygonCollider2D::points(std::vector<glm::vec2> value) {
  // Drops the other paths as well, holes included.
  paths_.assign(1, std::move(value));
  piecesValid_ = false;
  ShapeChanged();
}

const std::vector<std::vector<glm::vec2>>& PolygonCollider2D::convexPieces() const {
  // Several path edits in a row cost one decomposition, done at the next read. The reference
  // returned is to this cache, so its contents change with the next rebuild.
  if (!piecesValid_) {
    pieces_ = polygon::DecomposePaths(paths_);
    piecesValid_ = true;
  }
  return pieces_;
}

void PolygonCollider2D::AppendShapes(std::vector<ColliderShape2D>& out) const {
  for (const auto& piece : convexPieces()) {
    ColliderShape2D shape;
    shape.kind = ColliderShape2D::Kind::Polygon;
    // The offset is added to the copies, not to the cached pieces, so a new offset needs no new
    // decomposition.
    for (glm::vec2 p : piece) shape.points.push_back(p + offset());
    out.push_back(std::move(shape));
  }
}

// ---------------------------------------------------------------- from a picture

Result<PolygonCollider2D::Paths> PolygonCollider2D::TraceAlpha(const AlphaImage& image,
                                                               const AlphaOutlineSettings& settings,
                                                               const std::string& who) {
  if (!image.valid()) return Result<Paths>::Fail(who + ": the image is empty");
  // The negated test refuses NaN along with zero and negatives; infinity would shrink every point
  // to zero.
  if (!(settings.pixelsPerUnit > 0.0f) || !std::isfinite(settings.pixelsPerUnit))
    return Result<Paths>::Fail(who + ": pixelsPerUnit must be above zero");
  // The pivot in pixels: (0.5, 0.5) of a 64 by 32 image is (32, 16). At 100 pixels per unit the
  // corner (64, 32) then lands at (0.32, 0.16).
  glm::vec2 origin = settings.pivot * glm::vec2(static_cast<float>(image.width), static_cast<float>(image.height));
  Paths paths;
  for (const polygon::Outline& traced : polygon::TraceAlphaOutlines(image, settings.alphaThreshold)) {
    polygon::Outline simple = polygon::SimplifyClosed(traced, settings.tolerance);
    // An outline that simplification leaves with no points adds no path.
    if (simple.empty()) continue;
    for (glm::vec2& p : simple) p = (p - origin) / settings.pixelsPerUnit;
    paths.push_back(std::move(simple));
  }
  if (paths.empty())
    return Result<Paths>::Fail(who + ": no pixel has alpha above " + std::to_string(settings.alphaThreshold));
  return paths;
}

Result<PolygonCollider2D::Paths> PolygonCollider2D::TraceSprite(const Sprite& sprite, AlphaOutlineSettings settings,
                                                                const std::string& who) {
  if (!sprite.texture()) return Result<Paths>::Fail(who + ": the sprite has no texture");
  const Rect& r = sprite.rect();
  // Rounded to the nearest pixel, as a plain cast would turn 15.6 into 15.
  RectInt block(static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
                static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height)));
  // Keeps the block within the texture before its pixels are read.
  block = block.Intersect({0, 0, sprite.texture()->width(), sprite.texture()->height()});
  std::vector<uint8_t> alpha = AlphaOf(*sprite.texture(), block);
  settings.pivot = sprite.pivot();
  settings.pixelsPerUnit = sprite.pixelsPerUnit();
  // The image only borrows the alpha bytes, so the vector must live until the trace returns; the
  // paths own their points.
  return TraceAlpha({block.width, block.height, alpha.data()}, settings, who);
}

Status PolygonCollider2D::CreateFromAlpha(const AlphaImage& image, const AlphaOutlineSettings& settings) {
  return Take(TraceAlpha(image, settings, "PolygonCollider2D.CreateFromAlpha on " + ToString()));
}

Status PolygonCollider2D::CreateFromTexture(const Texture2D& texture, const AlphaOutlineSettings& settings) {
  RectInt all(0, 0, texture.width(), texture.height());
  std::vector<uint8_t> alpha = AlphaOf(texture, all);
  return CreateFromAlpha({all.width, all.height, alpha.data()}, settings);
}

Status PolygonCollider2D::CreateFromSprite(const Sprite& sprite, AlphaOutlineSettings settings) {
  return Take(TraceSprite(sprite, settings, "PolygonCollider2D.CreateFromSprite on " + ToString()));
}

Status PolygonCollider2D::Take(Result<Paths> traced) {
  // Returning before anything is touched keeps the old paths and their cached pieces, and
  // ShapeChanged() isn't called.
  if (!traced) return Status::Fail(traced.error());
  paths_ = std::move(traced.value());
  piecesValid_ = false;
  ShapeChanged();
  return Status::Ok();
}

}  // namespace engine
