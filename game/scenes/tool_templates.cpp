#include "game/scenes/tool_templates.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture2d.h"
#include "game/config/evaluate_data.h"
#include "game/config/work_type.h"
#include "game/mechanics/safe_result.h"
#include "game/mechanics/tool_controller.h"
#include "game/scenes/art_paths.h"
#include "game/scenes/layers.h"
#include "game/scenes/ui_content.h"

namespace tool_templates {
namespace {

struct ToolLook {
  WorkType kind;
  const std::string& picture;
  bool comparedWithOrder;  // carries a SafeResult
};

const ToolLook kTools[] = {
    {WorkType::Haircut, art_paths::kScissorsTool, true}, {WorkType::HairColor, art_paths::kBrushTool, true},
    {WorkType::Shaving, art_paths::kRazorTool, false},   {WorkType::Vacuum, art_paths::kVacuumTool, false},
    {WorkType::Foam, art_paths::kFoamCanTool, false},    {WorkType::HairExtension, art_paths::kCombTool, true},
};

std::string TemplateName(WorkType kind) { return "Tool_" + std::string(WorkTypeName(kind)); }

engine::GameObject* BuildTool(const ToolLook& look, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create(TemplateName(look.kind), parent);
  root->AddComponent<ToolController>();
  engine::GameObject* picture = engine::GameObject::Create("Picture", root->transform());
  picture->layer(layers::kDefault);
  picture->AddComponent<engine::SpriteRenderer>()->sprite(scenes::LoadArt(look.picture));
  if (look.comparedWithOrder) {
    auto* safe = root->AddComponent<SafeResult>();
    const int size = EvaluateData::PictureSize;
    safe->toolRenderTexture = engine::RenderTexture::Create(size, size, TemplateName(look.kind) + "Picture");
    safe->toolledSheet = engine::Texture2D::Create(size, size, engine::TextureFormat::RGBA32, "ToolledSheet");
  }
  return root;
}

}  // namespace

void RegisterToolTemplates() {
  for (const ToolLook& look : kTools)
    engine::Templates::Register(TemplateName(look.kind),
                                [&look](engine::Transform* parent) { return BuildTool(look, parent); });
}

}  // namespace tool_templates
