/*
 * Converts a pointer position into a stick deflection and moves the knob to show it. Point and
 * Centre change PointPosition as pointer events arrive, while Update copies it to the published
 * axes, so their readers see a change only after the next Update.
 */
#include "game/mechanics/joystic_axis.h"

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"

void JoysticAxis::Update() {
  Horizontal = PointPosition.x;
  Vertical = PointPosition.y;
}

void JoysticAxis::Point(glm::vec2 windowPixels) {
  engine::RectTransform* background = Background.get();
  engine::RectTransform* knob = Knob.get();
  if (!background || !knob) return;
  const engine::Canvas* canvas = engine::Canvas::RootOf(*background->gameObject());
  const glm::vec2 pointer = canvas ? canvas->ScreenToCanvas(windowPixels) : windowPixels;
  const engine::RectTransform::Rect area = background->WorldRect();
  const glm::vec2 travel = (background->size() - knob->size()) * 0.5f;
  // A knob as large as its background leaves no travel and would make the division below break
  // down.
  if (!(travel.x > 0.0f) || !(travel.y > 0.0f)) return;
  // With a travel of 50 per axis, a pointer 100 right of the centre gives (2, 0), shortened to (1,
  // 0).
  PointPosition = (pointer - area.center()) / travel;
  if (glm::length(PointPosition) > 1.0f) PointPosition = glm::normalize(PointPosition);
  PlaceKnob(area.center() + PointPosition * travel * offset);
}

void JoysticAxis::Centre() {
  PointPosition = glm::vec2(0.0f);
  if (engine::RectTransform* background = Background.get()) PlaceKnob(background->WorldRect().center());
}

void JoysticAxis::PlaceKnob(glm::vec2 canvasPoint) {
  engine::RectTransform* knob = Knob.get();
  if (!knob) return;
  // Adding the difference between centres avoids having to know where the knob's anchor lies.
  knob->anchoredPosition += canvasPoint - knob->WorldRect().center();
}
