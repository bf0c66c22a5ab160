#include "game/scenes/ui_content.h"

#include "engine/core/transform.h"
#include "engine/ui/image.h"

namespace scenes {
namespace {

constexpr glm::vec2 kLabelSize{1000.0f, 160.0f};
constexpr glm::vec2 kButtonSize{600.0f, 180.0f};
constexpr int kButtonFontSize = 64;
const engine::Color kTextColour = engine::Color::white();

engine::RectTransform* Rect(engine::GameObject* object) { return object->rectTransform(); }

}  // namespace

engine::Canvas* CreateScreenCanvas(const std::string& name, int sortingOrder) {
  auto* canvas = engine::GameObject::CreateUI(name)->AddComponent<engine::Canvas>();
  canvas->sortingOrder = sortingOrder;
  return canvas;
}

engine::GameObject* CreateFullScreenPanel(const std::string& name, engine::Transform* parent, engine::Color colour) {
  engine::GameObject* panel = engine::GameObject::CreateUI(name, parent);
  Rect(panel)->Stretch();
  auto* image = panel->AddComponent<engine::Image>();
  image->color = colour;
  image->raycastTarget = false;
  return panel;
}

engine::Text* CreateLabel(const std::string& name, engine::Transform* parent, const std::string& text, int fontSize,
                          float offsetY) {
  engine::GameObject* object = engine::GameObject::CreateUI(name, parent);
  Rect(object)->sizeDelta = kLabelSize;
  Rect(object)->anchoredPosition = {0.0f, offsetY};
  auto* label = object->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->alignment = engine::TextAnchor::MiddleCenter;
  label->color = kTextColour;
  label->raycastTarget = false;
  return label;
}

engine::Button* CreateButton(const std::string& name, engine::Transform* parent, const std::string& caption,
                             engine::Color colour, float offsetY) {
  engine::GameObject* object = engine::GameObject::CreateUI(name, parent);
  Rect(object)->sizeDelta = kButtonSize;
  Rect(object)->anchoredPosition = {0.0f, offsetY};
  auto* image = object->AddComponent<engine::Image>();
  image->color = colour;
  auto* button = object->AddComponent<engine::Button>();
  engine::Text* label = CreateLabel(name + "Caption", object->transform(), caption, kButtonFontSize, 0.0f);
  label->rectTransform()->Stretch();
  return button;
}

}  // namespace scenes
