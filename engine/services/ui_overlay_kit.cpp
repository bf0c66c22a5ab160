/*
 * Builds the object trees that full-screen overlays are made of. CreateRoot gives the canvas to
 * hang things on, and Element places one centred rectangle in a parent; Panel, Label and
 * LabelledButton call it and add their components to the object it returns. Texts made here let
 * the pointer through, so a click meets what lies behind the words. No state is kept between
 * calls: the callers hold the returned pointers.
 */
#include "engine/services/ui_overlay_kit.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/graphics/color.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// --- look of the overlays (canvas units of the 1080 x 1920 reference)
constexpr Color kBackdropColor{0.0f, 0.0f, 0.0f, 0.85f};
constexpr Color kPanelColor{0.15f, 0.17f, 0.23f, 1.0f};
constexpr Color kButtonColor{0.98f, 0.78f, 0.22f, 1.0f};
constexpr Color kTextColor = Color::white();
constexpr Color kButtonTextColor{0.12f, 0.12f, 0.14f, 1.0f};
constexpr int kButtonFontSize = 56;

}  // namespace

namespace ui_overlay {

// Runs on every CreateRoot, so a second overlay adds no second event system while there is a
// current one.
void EnsureEventSystem(GameObject& host) {
  if (!EventSystem::current()) host.AddComponent<EventSystem>();
}

GameObject* CreateRoot(const std::string& name, int sortingOrder) {
  GameObject* root = GameObject::CreateUI(name);
  SceneManager::DontDestroyOnLoad(root);
  root->AddComponent<Canvas>()->sortingOrder = sortingOrder;
  GameObject* backdrop = GameObject::CreateUI("backdrop", root->transform());
  backdrop->rectTransform()->Stretch();
  auto* image = backdrop->AddComponent<Image>();
  image->color = kBackdropColor;
  image->raycastTarget = true;  // the game underneath gets no pointer while the overlay is up
  // The root is the host, so an event system added here survives scene loads with the overlay and
  // goes when the root is destroyed.
  EnsureEventSystem(*root);
  return root;
}

GameObject* Element(const std::string& name, GameObject& parent, glm::vec2 centerOffset, glm::vec2 size) {
  GameObject* go = GameObject::CreateUI(name, parent.transform());
  RectTransform* rt = go->rectTransform();
  // Both anchors and the pivot sit at the middle, which makes anchoredPosition the offset between
  // the two centres and sizeDelta the plain size: {100, 0} with {600, 120} gives a 600 x 120 box
  // centred 100 units beside the parent's centre.
  rt->anchorMin = rt->anchorMax = rt->pivot = glm::vec2(0.5f);
  rt->anchoredPosition = centerOffset;
  rt->sizeDelta = size;
  return go;
}

Image* Panel(GameObject& parent, glm::vec2 size) {
  auto* image = Element("panel", parent, glm::vec2(0.0f), size)->AddComponent<Image>();
  image->color = kPanelColor;
  return image;
}

Text* Label(const std::string& name, GameObject& parent, glm::vec2 centerOffset, glm::vec2 size,
            const std::string& text, int fontSize) {
  auto* label = Element(name, parent, centerOffset, size)->AddComponent<Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->alignment = TextAnchor::MiddleCenter;
  label->color = kTextColor;
  label->raycastTarget = false;
  return label;
}

Button* LabelledButton(const std::string& name, GameObject& parent, glm::vec2 centerOffset, glm::vec2 size,
                       const std::string& label) {
  GameObject* go = Element(name, parent, centerOffset, size);
  go->AddComponent<Image>()->color = kButtonColor;
  auto* button = go->AddComponent<Button>();
  // The label is a child stretched over the button and takes no pointer, so a press on the words
  // reaches the button's own image.
  GameObject* labelObject = GameObject::CreateUI("label", go->transform());
  labelObject->rectTransform()->Stretch();
  auto* text = labelObject->AddComponent<Text>();
  text->text = label;
  text->fontSize = kButtonFontSize;
  text->alignment = TextAnchor::MiddleCenter;
  text->color = kButtonTextColor;
  text->raycastTarget = false;
  return button;
}

}  // namespace ui_overlay

}  // namespace engine
