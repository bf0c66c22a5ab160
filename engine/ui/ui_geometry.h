#pragma once
// Small helpers for interface elements that emit DrawItem geometry in canvas units
// (lower-left origin, z = 0).
#include <glm/glm.hpp>
#include <vector>

#include "engine/graphics/draw_item.h"
#include "engine/graphics/rect.h"

namespace engine {
class RectTransform;
}

namespace engine::ui_geometry {

// Two triangles covering `rect`, texture coordinates spanning uvMin..uvMax.
void AddQuad(DrawItem& item, const Rect& rect, Color32 color, glm::vec2 uvMin = {0.0f, 0.0f},
             glm::vec2 uvMax = {1.0f, 1.0f});

// A convex polygon as a fan from `center` through `rim` in order; texture coordinates are mapped
// linearly from `rect` (position) onto uvMin..uvMax.
void AddFan(DrawItem& item, glm::vec2 center, const std::vector<glm::vec2>& rim, Color32 color, const Rect& rect,
            glm::vec2 uvMin, glm::vec2 uvMax);

// --- turned elements
// An element's rectangle is laid out unturned; its local rotation (about z) then turns it, and
// everything under it, around its pivot. These map between the laid-out canvas space of an
// element and where it shows.
// Whether the element or one of its parents is turned.
bool IsTurned(const RectTransform& element);
// Laid-out point of the element to where it shows: the element's own turn first, then each parent's.
glm::vec2 TurnOut(const RectTransform& element, glm::vec2 point);
// The inverse: a shown canvas point to the element's laid-out space (for hit tests).
glm::vec2 TurnIn(const RectTransform& element, glm::vec2 point);
// Turns every vertex of an item emitted by the element.
void TurnOut(const RectTransform& element, DrawItem& item);

}  // namespace engine::ui_geometry
