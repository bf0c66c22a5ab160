#pragma once
// Small helpers for interface elements that emit DrawItem geometry in canvas units
// (lower-left origin, z = 0).
#include <glm/glm.hpp>
#include <vector>

#include "engine/graphics/draw_item.h"
#include "engine/graphics/rect.h"

namespace engine::ui_geometry {

// Two triangles covering `rect`, texture coordinates spanning uvMin..uvMax.
void AddQuad(DrawItem& item, const Rect& rect, Color32 color, glm::vec2 uvMin = {0.0f, 0.0f},
             glm::vec2 uvMax = {1.0f, 1.0f});

// A convex polygon as a fan from `center` through `rim` in order; texture coordinates are mapped
// linearly from `rect` (position) onto uvMin..uvMax.
void AddFan(DrawItem& item, glm::vec2 center, const std::vector<glm::vec2>& rim, Color32 color, const Rect& rect,
            glm::vec2 uvMin, glm::vec2 uvMax);

}  // namespace engine::ui_geometry
