#include "game/mechanics/trimming_manager.h"

#include "engine/base/static_registry.h"
#include "engine/core/world.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture2d.h"
#include "game/mechanics/cut_mask_pictures.h"

const bool TrimmingManager::resetRegistered =
    engine::StaticRegistry::Register("game.TrimmingManager", [] { _instance.reset(); });

TrimmingManager::TrimmingManager()
    : BaseModule("TrimmingManager"),
      renderTexture(CutMaskPictures::Mask()),
      TrimmedZone(CutMaskPictures::TrimmedZone()) {}

TrimmingManager* TrimmingManager::Instance() {
  (void)resetRegistered;
  if (!_instance && engine::World::HasCurrent()) _instance = engine::FindObjectOfType<TrimmingManager>();
  return _instance.get();
}

void TrimmingManager::ResetTrimmed() {
  if (!TrimmedZone) return;
  TrimmedZone->Fill(engine::Color32{255, 255, 255, 255});
  TrimmedZone->Apply();
}
