/*
 * Builds a 64 by 64 view of the customer's hair from the drawn material's textures and the cut
 * mask, with the map from grid cells to window pixels. HairReader keeps the mask copy and the
 * samples from one Read to the next, so a repeated read samples again only what changed. Each
 * HairView holds its own copies, so it stays as it was when read.
 */
#include "app/autoplay/hair_view.h"

#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/graphics/rect.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/texture2d.h"
#include "game/mechanics/character.h"
#include "game/mechanics/cut_mask_pictures.h"
#include "game/mechanics/hair_composers.h"

namespace app::autoplay {
namespace {

// A picture texel holds hair when it is mostly opaque and not the "no hair" white.
bool IsHair(const engine::Color32& c) {
  constexpr uint8_t kOpaque = 128;
  // Only exact white is ruled out: a very light texel such as (254, 255, 255) still counts as
  // hair.
  const bool white = c.r == 255 && c.g == 255 && c.b == 255;
  return c.a >= kOpaque && !white;
}
// The mask is cleared to opaque white; anything else is the trail.
bool IsTrail(const engine::Color32& c) { return !(c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255); }

std::shared_ptr<engine::Texture2D> TextureOf(const std::shared_ptr<engine::Material>& m, const char* name) {
  return m ? m->GetTexture2D(name) : nullptr;
}

}  // namespace

HairReader::HairReader()
    : grown_(HairView::kCells, IsHair),
      ordered_(HairView::kCells, IsHair),
      worked_(HairView::kCells, IsTrail),
      trimmed_(HairView::kCells, IsTrail) {}

std::optional<HairView> HairReader::Read() {
  Character* customer = engine::FindObjectOfType<Character>();
  engine::Camera* screen = engine::Camera::main();
  if (!customer || !screen || !customer->CoreCamera() || !customer->hairRenderer) return std::nullopt;
  engine::Camera* core = customer->CoreCamera();
  const std::shared_ptr<engine::Material> drawn = customer->hairRenderer->sharedMaterial();
  if (!drawn) return std::nullopt;
  HairView view;
  view.extension_ = drawn->composer() == HairComposers::kExtension;
  view.painting_ = drawn->composer() == HairComposers::kPaint;
  auto hair = TextureOf(drawn, engine::Material::kMainTexture);
  // When the tool lays hair, the drawn picture is itself the order. Otherwise the order comes from
  // the drawn material, then from the customer's own; with neither, no cell counts as ordered.
  auto order = view.extension_ ? hair : TextureOf(drawn, "OrderedHair");
  if (!order) order = TextureOf(customer->HairMaterial(), "OrderedHair");
  if (!hair) return std::nullopt;

  // Sync must come before lastRead(), which gives Update the block whose cells need sampling
  // again.
  const engine::Texture2D& trail = mask_.Sync(CutMaskPictures::Mask());
  view.grown_ = grown_.Of(hair.get());
  view.ordered_ = ordered_.Of(order.get());
  view.worked_ = worked_.Update(trail, mask_.lastRead());
  view.hairNow_ = view.grown_;
  const std::vector<bool> trimmed =
      view.painting_ ? trimmed_.Of(CutMaskPictures::TrimmedZone().get()) : std::vector<bool>();
  // The trail has opposite meanings: laid hair shows only where it has passed, cut hair only where
  // it has not. While dyeing, the trail removes nothing, so the trimmed zone decides instead.
  for (size_t i = 0; i < view.hairNow_.size(); ++i) {
    if (view.extension_)
      view.hairNow_[i] = view.grown_[i] && view.worked_[i];
    else if (view.painting_)
      view.hairNow_[i] = view.grown_[i] && !trimmed[i];
    else
      view.hairNow_[i] = view.grown_[i] && !view.worked_[i];
  }

  // Cell (x, y) is the core camera's viewport point ((x + 0.5) / n, (y + 0.5) / n) on the hair.
  const float depth = core->WorldToViewportPoint(customer->hairRenderer->transform()->position()).z;
  const auto world = [&](glm::vec2 cell) {
    return core->ViewportToWorldPoint(glm::vec3(cell / static_cast<float>(HairView::kCells), depth));
  };
  // The grid's corner and one cell step along each axis fix the whole map, so ScreenOf needs one
  // matrix product and no camera. This relies on a cell step having the same screen size all over
  // the grid.
  const glm::vec3 o = world({0.0f, 0.0f}), ex = world({1.0f, 0.0f}), ey = world({0.0f, 1.0f});
  const glm::vec3 so = screen->WorldToScreenPoint(o), sx = screen->WorldToScreenPoint(ex) - so,
                  sy = screen->WorldToScreenPoint(ey) - so;
  view.cellToScreen_ = glm::mat4(glm::vec4(sx.x, sx.y, 0, 0), glm::vec4(sy.x, sy.y, 0, 0), glm::vec4(0, 0, 1, 0),
                                 glm::vec4(so.x, so.y, 0, 1));
  view.origin_ = o;
  view.unitX_ = ex - o;
  return view;
}

glm::vec2 HairView::ScreenOf(glm::vec2 cell) const {
  // The half step leads from the cell's corner to its middle: cell 0 lies at 0.5 / 64 of the
  // viewport.
  const glm::vec4 p = cellToScreen_ * glm::vec4(cell.x + 0.5f, cell.y + 0.5f, 0.0f, 1.0f);
  return {p.x, p.y};
}

float HairView::CellsOf(float worldDiameter) const {
  // Half the diameter over one cell's width: a trail 0.8 wide on cells of 0.1 gives a radius of 4.
  // A zero width gives 1 rather than a division by zero.
  const float unit = glm::length(unitX_);
  return unit > 0.0f ? worldDiameter * 0.5f / unit : 1.0f;
}

}  // namespace app::autoplay
