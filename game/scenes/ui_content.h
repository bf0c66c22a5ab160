#pragma once
// Small builders for interface content shared by the scene builders: a screen canvas, a
// full-screen panel, a text label, a picture and a button drawn from a picture. Everything made
// here is scene content.
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/game_object.h"
#include "engine/graphics/color.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/window_data.h"

namespace scenes {

// A root screen canvas; higher sorting orders draw over lower ones.
engine::Canvas* CreateScreenCanvas(const std::string& name, int sortingOrder);
// A panel filling its parent. It lets the pointer through, so taps on it count as taps on the scene.
engine::GameObject* CreateFullScreenPanel(const std::string& name, engine::Transform* parent, engine::Color colour);
// A centred, non-blocking text; `offsetY` moves it up from the parent's centre (canvas units).
engine::Text* CreateLabel(const std::string& name, engine::Transform* parent, const std::string& text, int fontSize,
                          float offsetY);
// The picture at a resource path as a sprite; null (and an error in the log) when it cannot be loaded.
std::shared_ptr<engine::Sprite> LoadArt(const std::string& resourcePath);
// A picture of `size` canvas units at `position` from the parent's centre. It lets the pointer through.
engine::Image* CreatePicture(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Sprite> sprite,
                             glm::vec2 size, glm::vec2 position);
// A button drawn from a picture, with an icon on its left and a caption (none when empty: the
// icon then sits in the middle). While held down it shows `pressedFace`, when given.
struct PictureButton {
  std::string face;  // resource path of the button's picture
  std::string icon;  // resource path of the icon on it
  std::string caption;
  glm::vec2 size{540.0f, 162.0f};
  glm::vec2 position{0.0f};
  int fontSize = 64;
  std::string pressedFace;  // resource path of the face while held down; empty: a tint only
};
engine::Button* CreateButton(const std::string& name, engine::Transform* parent, const PictureButton& look);
// Makes `object` a button that clicks when pressed (ButtonSound). Every interface button is made
// here or by CreateButton, so each press of the interface sounds the same.
engine::Button* AddButton(engine::GameObject& object);
// The caption label CreateButton made, or null.
engine::Text* ButtonCaption(engine::Button& button);
// A window of class W on a full-screen panel of `panel` colour under the windows' holder.
template <class W>
W* AddWindow(const std::string& name, QUELM::UI::WindowData::Type type, engine::Transform* holder,
             engine::Color panel) {
  engine::GameObject* object = CreateFullScreenPanel(name, holder, panel);
  auto* window = object->AddComponent<W>();
  window->data.type = type;
  return window;
}
// An empty interface element of `size` at `position` (a holder for a group).
engine::GameObject* CreateGroup(const std::string& name, engine::Transform* parent, glm::vec2 size, glm::vec2 position);

}  // namespace scenes
