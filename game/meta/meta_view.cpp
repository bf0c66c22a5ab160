/*
 * Renders the camera into a texture in LateUpdate, then draws that texture over the element's
 * rectangle in PopulateMesh. The camera's target is the only link between the two steps.
 */
#include "game/meta/meta_view.h"

#include "engine/core/input.h"
#include "engine/core/transform.h"
#include "engine/graphics/draw_item.h"
#include "engine/graphics/render_texture.h"
#include "engine/ui/ui_geometry.h"

namespace {
const std::string kPictureName = "Barbershop";
}

void MetaView::LateUpdate() {
  engine::Camera* camera = _camera.get();
  if (!camera) return;
  const int width = engine::Screen::width(), height = engine::Screen::height();
  const auto& target = camera->targetTexture();
  // The texture is made on first use and again whenever the screen size changes, so the picture
  // matches the screen's pixels.
  if (!target || target->width() != width || target->height() != height)
    camera->targetTexture(engine::RenderTexture::Create(width, height, kPictureName));
  // Only this element shows the picture, and only on the screen.
  camera->showsOnScreenOnly(true);
  camera->Render();
}

void MetaView::PopulateMesh(engine::DrawItem& item, float /*pixelsPerUnit*/) {
  engine::RectTransform* rect = rectTransform();
  engine::Camera* camera = _camera.get();
  // Until LateUpdate has made a target there is no picture, so nothing is drawn.
  if (!rect || !camera || !camera->targetTexture()) return;
  const auto r = rect->WorldRect();
  engine::ui_geometry::AddQuad(item, {r.x, r.y, r.width, r.height}, engine::Color32::white());
  item.texture = camera->targetTexture();
  item.blend = engine::BlendMode::Opaque;
}
