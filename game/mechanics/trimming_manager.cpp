/*
 * Keeps a CPU picture of the cut mask: ResetTrimmed fills it white, SafeTrimm overwrites it
 * through Freeze, by routine when the module is active and directly when not. Both calls end with
 * Apply, and both do nothing while a picture they need is null.
 */
#include "game/mechanics/trimming_manager.h"

#include "engine/base/static_registry.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture2d.h"
#include "game/framework/log_messager.h"
#include "game/mechanics/character.h"
#include "game/mechanics/cut_mask_pictures.h"

const bool TrimmingManager::resetRegistered =
    engine::StaticRegistry::Register("game.TrimmingManager", [] { _instance.reset(); });

TrimmingManager::TrimmingManager()
    : BaseModule("TrimmingManager"),
      renderTexture(CutMaskPictures::Mask()),
      TrimmedZone(CutMaskPictures::TrimmedZone()) {}

TrimmingManager* TrimmingManager::Instance() {
  (void)resetRegistered;
  // Looked up again whenever the weak reference is empty, but only while a world exists.
  if (!_instance && engine::World::HasCurrent()) _instance = engine::FindObjectOfType<TrimmingManager>();
  return _instance.get();
}

void TrimmingManager::ModuleInit() {
  BaseModule::ModuleInit();
  ResetTrimmed();
}

void TrimmingManager::ResetTrimmed() {
  if (!TrimmedZone) return;
  TrimmedZone->Fill(engine::Color32::white());
  TrimmedZone->Apply();
}

void TrimmingManager::SafeTrimm() {
  if (!TrimmedZone || !renderTexture) return;
  if (isActiveAndEnabled())
    StartCoroutine(overlayTexture(TrimmedZone, renderTexture));
  else
    Freeze(*TrimmedZone, renderTexture);  // no routine without an active module; the read is the same
}

engine::Routine TrimmingManager::overlayTexture(std::shared_ptr<engine::Texture2D> base,
                                                std::shared_ptr<engine::RenderTexture> overlay) {
  Freeze(*base, overlay);
  co_await engine::NextFrame{};
}

void TrimmingManager::Freeze(engine::Texture2D& base, const std::shared_ptr<engine::RenderTexture>& overlay) {
  // Rendered first so that the mask holds the latest trail; without a customer or core camera it
  // is read as it stands.
  if (Character* customer = engine::FindObjectOfType<Character>())
    if (engine::Camera* core = customer->CoreCamera()) core->Render();
  // ReadPixels names no source: it reads the active render target, which is unset again below even
  // when the read fails.
  engine::RenderTexture::active(overlay);
  ReadPicture = {0, 0, base.width(), base.height()};
  if (engine::Status read = base.ReadPixels(ReadPicture, 0, 0); !read)
    QUELM::Logger::LogMessager::Push("TrimmingManager: the cut mask could not be frozen: " + read.error(),
                                     QUELM::Logger::LogMessager::MessageType::Error);
  base.Apply();
  engine::RenderTexture::active(nullptr);
}
