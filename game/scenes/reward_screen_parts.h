#pragma once
// Pieces the reward screens share: the backdrop they cover the result window with, a key counter,
// the glow behind a prize, and a chest drawn from the interface art (closed, and opened with its
// prize) with the Chest component's picture references set.
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "game/scenes/ui_content.h"

class Chest;
class KeyCounter;

namespace scenes {

// A pill button of the reward screens: its face and pressed face by colour, an icon, a caption.
enum class ButtonColour { Green, Orange, Blue };
PictureButton RewardButton(ButtonColour colour, const std::string& icon, const std::string& caption);

// A full-screen panel with the treasure backdrop. It catches the pointer, so nothing of the
// window underneath can be pressed through it.
engine::GameObject* CreateRewardBackdrop(const std::string& name, engine::Transform* parent);
// Three key places with a key in each, `spacing` apart; the counter shows as many keys as held.
KeyCounter* CreateKeyCounter(engine::Transform* parent, glm::vec2 position, float iconSize, float spacing);
// The soft rays behind a prize.
engine::Image* CreateGlow(const std::string& name, engine::Transform* parent, float size, glm::vec2 position);

// A chest's pictures under `slot` (an interface element of the chest's size): the closed chest,
// the opened one with the prize above it (hidden until opened) and the sparkle burst; sets the
// pictures of `chest`.
struct ChestLook {
  glm::vec2 size{280.0f, 245.0f};
  float prizeIcon = 150.0f;  // the prize's picture
  int valueFontSize = 52;
};
void BuildChestPictures(engine::Transform* slot, Chest& chest, const ChestLook& look);

}  // namespace scenes
