#include "game/scenes/evaluation_cameras.h"

#include <memory>

#include "engine/graphics/camera.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture2d.h"
#include "game/config/evaluate_data.h"
#include "game/mechanics/evaluate.h"
#include "game/mechanics/trimm_events_manager.h"
#include "game/scenes/character_template.h"
#include "game/scenes/layers.h"
#include "game/ui/gameplay_ui.h"

namespace scenes {
namespace {

using Layout = character_template::CharacterLayout;

// --- tuning of the score
// Pixels of the small picture along an edge of the ordered shape where a mismatch is minor (the
// order's edge and the finger's stroke are a pixel or two apart on a 32-pixel picture).
constexpr int kBorderWidth = 3;
// Scraps vacuumed for a full bonus score: about what one bonus customer's haircut drops.
constexpr int kMaxHairCuts = 40;

std::shared_ptr<engine::RenderTexture> Picture(const char* name) {
  return engine::RenderTexture::Create(EvaluateData::PictureSize, EvaluateData::PictureSize, name);
}

}  // namespace

void BuildEvaluationCameras(engine::Transform* level, Evaluate& evaluate, TrimmEventsManager& events,
                            GameplayUI* window) {
  const glm::vec3 hair = Layout::kSeat + Layout::HairCentre();
  const glm::vec3 order = Layout::kSeat + Layout::kOrderRig + Layout::HairCentre();
  const engine::Color none = engine::Color::white();

  events.shaved = Picture("Shaved");
  events.shavedRenderer =
      character_template::HairCamera("ShavedCamera", level, hair, layers::kHairShapeCameraMask, events.shaved, none);

  evaluate.trimmedResult = Picture("TrimmedResult");
  evaluate.resultCamera = character_template::HairCamera("ResultCamera", level, hair, layers::kHairShapeCameraMask,
                                                         evaluate.trimmedResult, none);
  evaluate.result = engine::Texture2D::Create(EvaluateData::PictureSize, EvaluateData::PictureSize,
                                              engine::TextureFormat::RGBA32, "Result");
  evaluate.orderedRenderer = Picture("OrderedPicture");
  evaluate.OrderRenderCamera = character_template::HairCamera(
      "OrderedCamera", level, order, layers::kOrderedPictureCameraMask, evaluate.orderedRenderer, none);
  evaluate.trimmEvents = &events;
  evaluate._gameplayUi = window;
  evaluate.borderWidth = kBorderWidth;
  evaluate._maxHairCuts = kMaxHairCuts;
}

}  // namespace scenes
