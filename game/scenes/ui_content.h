#pragma once
// Small builders for interface content shared by the scene builders: a screen canvas, a
// full-screen panel, a text label and a button. Everything made here is scene content.
#include <string>

#include "engine/core/game_object.h"
#include "engine/graphics/color.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace scenes {

// A root screen canvas; higher sorting orders draw over lower ones.
engine::Canvas* CreateScreenCanvas(const std::string& name, int sortingOrder);
// A panel filling its parent. It lets the pointer through, so taps on it count as taps on the scene.
engine::GameObject* CreateFullScreenPanel(const std::string& name, engine::Transform* parent, engine::Color colour);
// A centred, non-blocking text; `offsetY` moves it up from the parent's centre (canvas units).
engine::Text* CreateLabel(const std::string& name, engine::Transform* parent, const std::string& text, int fontSize,
                          float offsetY);
// A coloured button with a caption; `offsetY` as for labels.
engine::Button* CreateButton(const std::string& name, engine::Transform* parent, const std::string& caption,
                             engine::Color colour, float offsetY);

}  // namespace scenes
