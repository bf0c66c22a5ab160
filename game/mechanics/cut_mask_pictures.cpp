/*
 * Makes the two cutting pictures on first request and hands out the same ones afterwards.
 */
#include "game/mechanics/cut_mask_pictures.h"

#include "engine/base/static_registry.h"
#include "engine/graphics/color.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture2d.h"

namespace {

struct Pictures {
  std::shared_ptr<engine::RenderTexture> mask;
  std::shared_ptr<engine::Texture2D> trimmedZone;
};

Pictures& Shared() {
  static Pictures pictures;
  return pictures;
}

// The reset empties the slots in place, so a returned reference then reads null until the next
// request; a copied shared_ptr keeps its picture.
const bool kRegistered = engine::StaticRegistry::Register("game.CutMaskPictures", [] { Shared() = Pictures{}; });

}  // namespace

const std::shared_ptr<engine::RenderTexture>& CutMaskPictures::Mask() {
  (void)kRegistered;
  auto& mask = Shared().mask;
  if (!mask) mask = engine::RenderTexture::Create(kSize, kSize, "CutMask");
  return mask;
}

const std::shared_ptr<engine::Texture2D>& CutMaskPictures::TrimmedZone() {
  (void)kRegistered;
  auto& zone = Shared().trimmedZone;
  // Filled only on creation, so later calls keep what was written since.
  if (!zone) {
    zone = engine::Texture2D::Create(kSize, kSize, engine::TextureFormat::RGBA32, "TrimmedZone");
    zone->Fill(engine::Color32::white());
    zone->Apply();
  }
  return zone;
}
