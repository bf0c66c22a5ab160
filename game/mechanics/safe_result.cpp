/*
 * Keeps a copy of what the tool drew. The sheet starts white, LateUpdate has the customer's camera
 * redraw the render texture, and disabling copies that texture's pixels into the sheet, so the
 * copy holds the last picture rendered before the tool went away.
 */
#include "game/mechanics/safe_result.h"

#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture2d.h"
#include "game/framework/log_messager.h"
#include "game/mechanics/character.h"

void SafeResult::OnEnable() {
  if (!toolledSheet) return;
  toolledSheet->Fill(engine::Color32::white());
  toolledSheet->Apply();
}

void SafeResult::OnDisable() {
  if (!toolledSheet || !toolRenderTexture) return;
  // ReadPixels takes no source argument and reads the active render target, so the tool's texture
  // is made active first and released afterwards, even when the read fails.
  engine::RenderTexture::active(toolRenderTexture);
  if (engine::Status read = toolledSheet->ReadPixels({0, 0, toolledSheet->width(), toolledSheet->height()}, 0, 0);
      !read)
    QUELM::Logger::LogMessager::Push("SafeResult: the tool's picture could not be kept: " + read.error(),
                                     QUELM::Logger::LogMessager::MessageType::Error);
  toolledSheet->Apply();
  engine::RenderTexture::active(nullptr);
}

void SafeResult::LateUpdate() {
  if (!toolRenderTexture) return;
  if (!customer) customer = engine::FindObjectOfType<Character>();
  engine::Camera* camera = customer ? customer->RenderTextureCamera() : nullptr;
  if (camera && camera->targetTexture() == toolRenderTexture) camera->Render();
}
