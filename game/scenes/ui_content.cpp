/*
 * Assembles interface objects in the same few steps: create a UI object under a parent, set its
 * rectangle, add a component and return it. CreateButton combines the others: it puts the face on
 * the object, makes it pressable through AddButton, then hangs the icon and caption under it as
 * children. ButtonCaption later finds that caption again by its Text component.
 */
#include "game/scenes/ui_content.h"

#include "engine/core/transform.h"
#include "game/config/asset_refs.h"
#include "game/ui/button_sound.h"

namespace scenes {
namespace {

// The starting box of a label. It is wider than a button or a wheel segment, so code that puts a
// label inside one resizes it afterwards.
constexpr glm::vec2 kLabelSize{1000.0f, 160.0f};
const engine::Color kTextColour = engine::Color::white();
constexpr float kIconShare = 0.62f;     // of the button's height
constexpr float kIconInset = 0.55f;     // the icon's centre, in button heights from the left edge
constexpr float kCaptionShift = 0.25f;  // the caption moves right of the icon, in button heights

engine::RectTransform* Rect(engine::GameObject* object) { return object->rectTransform(); }

}  // namespace

engine::Canvas* CreateScreenCanvas(const std::string& name, int sortingOrder) {
  auto* canvas = engine::GameObject::CreateUI(name)->AddComponent<engine::Canvas>();
  canvas->sortingOrder = sortingOrder;
  return canvas;
}

// The image gets no sprite, only a colour. A screen that must stop presses from reaching what lies
// under it has to turn raycastTarget back on, as BuildTopPrizeScreen does.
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

std::shared_ptr<engine::Sprite> LoadArt(const std::string& resourcePath) { return LoadSpriteOrNull(resourcePath); }

// `size` is a limit rather than the exact drawn size, because the aspect ratio is kept. The sprite
// may be null: the wheel makes its prize pictures that way, as holders to be filled later.
engine::Image* CreatePicture(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Sprite> sprite,
                             glm::vec2 size, glm::vec2 position) {
  engine::GameObject* object = engine::GameObject::CreateUI(name, parent);
  Rect(object)->sizeDelta = size;
  Rect(object)->anchoredPosition = position;
  auto* image = object->AddComponent<engine::Image>();
  image->sprite = std::move(sprite);
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

engine::Button* CreateButton(const std::string& name, engine::Transform* parent, const PictureButton& look) {
  engine::GameObject* object = engine::GameObject::CreateUI(name, parent);
  Rect(object)->sizeDelta = look.size;
  Rect(object)->anchoredPosition = look.position;
  // Unlike CreatePicture, this does not turn raycastTarget off: the icon and the caption let the
  // pointer through to the face.
  auto* face = object->AddComponent<engine::Image>();
  face->sprite = LoadArt(look.face);
  engine::Button* button = AddButton(*object);
  // Without a pressed face the button keeps its default pressed colour. With one, the tint becomes
  // white, which leaves the picture's own colours unchanged.
  if (!look.pressedFace.empty()) {
    button->pressedSprite = LoadArt(look.pressedFace);
    button->colors.pressedColor = engine::Color::white();  // the pressed face is the look
  }
  const float height = look.size.y;
  const bool captioned = !look.caption.empty();
  // For the default 540 x 162 button with a caption, the icon's centre is at -270 + 162 * 0.55 =
  // -180.9, and its side is 162 * 0.62, about 100. Without a caption it stays at 0.
  const glm::vec2 iconAt(captioned ? -look.size.x * 0.5f + height * kIconInset : 0.0f, 0.0f);
  CreatePicture(name + "Icon", object->transform(), LoadArt(look.icon), glm::vec2(height * kIconShare), iconAt);
  if (captioned) {
    engine::Text* caption = CreateLabel(name + "Caption", object->transform(), look.caption, look.fontSize, 0.0f);
    // Stretching replaces the label's fixed box with the button's own area; the shift then moves
    // the text clear of the icon, by 40.5 units on a button 162 high.
    caption->rectTransform()->Stretch();
    caption->rectTransform()->anchoredPosition = {height * kCaptionShift, 0.0f};
  }
  return button;
}

engine::Button* AddButton(engine::GameObject& object) {
  auto* button = object.AddComponent<engine::Button>();
  object.AddComponent<ButtonSound>();
  return button;
}

// Looks at direct children only and returns the first that has a Text. The icon has none and is
// passed over. On a button made without a caption, a label added later would be returned instead.
engine::Text* ButtonCaption(engine::Button& button) {
  for (engine::Transform* child : button.transform()->children())
    if (auto* text = child->gameObject()->GetComponent<engine::Text>()) return text;
  return nullptr;
}

}  // namespace scenes

namespace scenes {

// Adds no component, so the group itself draws nothing and only gives its children a common place.
engine::GameObject* CreateGroup(const std::string& name, engine::Transform* parent, glm::vec2 size,
                                glm::vec2 position) {
  engine::GameObject* object = engine::GameObject::CreateUI(name, parent);
  Rect(object)->sizeDelta = size;
  Rect(object)->anchoredPosition = position;
  return object;
}

}  // namespace scenes
