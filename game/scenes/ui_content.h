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
// A button drawn from a picture, with an icon on its left and a caption.
struct PictureButton {
  std::string face;  // resource path of the button's picture
  std::string icon;  // resource path of the icon on it
  std::string caption;
  glm::vec2 size{540.0f, 162.0f};
  glm::vec2 position{0.0f};
  int fontSize = 64;
};
engine::Button* CreateButton(const std::string& name, engine::Transform* parent, const PictureButton& look);

}  // namespace scenes
