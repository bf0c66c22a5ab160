/*
 * Moves a strip of pages by hand and settles it on one of the anchors computed in Awake. While the
 * pointer is held, the Drag routine measures its movement into _dir and Update turns that into a
 * short tween; on release Update picks the nearest anchor, recolours the dots and tweens there.
 * Each new tween first kills the previous one on the same rect, so two never pull at it together.
 */
#include "game/ui/page_slider.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/tween/tweens.h"

namespace {
constexpr int kPrimaryButton = 0;
}

void PageSlider::Awake() {
  _transform = gameObject()->rectTransform();
  _pages = static_cast<int>(_pagesCounter.size());
  _anchors.assign(_pages, glm::vec2(0.0f));
  // Later pages lie to the right, so the content moves left to show them: with a width of 850 the
  // anchors are 0, -850, -1700.
  for (int i = 1; i < _pages; ++i) _anchors[i] = _anchors[i - 1] + glm::vec2(-static_cast<float>(_blockWidth), 0.0f);
  Colour(_curPage, _selectedColor);
  for (const glm::vec2& anchor : _anchors) engine::Log::Info(fmt::format("{} {}", anchor.x, anchor.y));
}

void PageSlider::OnEnable() {
  _routine = {};  // a drag cut short by disabling is over
  _dir = glm::vec3(0.0f);
  if (engine::RectTransform* rt = _transform.get()) rt->anchoredPosition = glm::vec2(0.0f);
  // The old dot is cleared before _curPage is reset, since afterwards its index is lost.
  Colour(_curPage, _defaultColor);
  _curPage = 0;
  Colour(0, _selectedColor);
}

void PageSlider::Colour(int page, const engine::Color& color) {
  if (page < 0 || page >= static_cast<int>(_pagesCounter.size())) return;
  if (engine::Image* dot = _pagesCounter[page].get()) dot->color = color;
}

int PageSlider::NearestPage(float x) const {
  int nearest = 0;
  // At x = -500 with anchors 0 and -850 the distances are 500 and 350, so page 1 wins.
  for (int i = 1; i < static_cast<int>(_anchors.size()); ++i)
    if (std::abs(_anchors[i].x - x) < std::abs(_anchors[nearest].x - x)) nearest = i;
  return nearest;
}

void PageSlider::Update() {
  engine::RectTransform* rt = _transform.get();
  if (!rt) return;
  if (engine::Input::GetMouseButton(kPrimaryButton)) {
    const float height = static_cast<float>(engine::Screen::height());
    const float y = engine::Input::mousePosition().y;
    if (y > height * kBandBottom && y < height * kBandTop) {
      if (!_routine) _routine = StartCoroutine(Drag());
      engine::Tweens::Kill(rt);
      // A movement of 3 pixels at speed 100 aims 300 units ahead of the current position. Vertical
      // movement is ignored.
      engine::Tweens::AnchorPos(rt, rt->anchoredPosition + glm::vec2(_dir.x * _speed, 0.0f), kFollowSeconds);
    } else {
      engine::Log::Info("False");
    }
  }
  // Release is handled outside the band too. With no pages NearestPage still returns 0, so the
  // empty check protects the index below.
  if (engine::Input::GetMouseButtonUp(kPrimaryButton) && !_anchors.empty()) {
    const int page = NearestPage(rt->anchoredPosition.x);
    Colour(_curPage, _defaultColor);
    _curPage = page;
    Colour(_curPage, _selectedColor);
    engine::Tweens::Kill(rt);
    engine::Tweens::AnchorPos(rt, _anchors[page], kSnapSeconds);
  }
}

engine::Routine PageSlider::Drag() {
  glm::vec2 previous = engine::Input::mousePosition();
  while (engine::Input::GetMouseButton(kPrimaryButton)) {
    co_await engine::NextFrame{};
    const glm::vec2 now = engine::Input::mousePosition();
    _dir = glm::vec3(now - previous, 0.0f);
    previous = now;
  }
  // Clearing both lets the next press start a new routine without reusing the last movement.
  _dir = glm::vec3(0.0f);
  _routine = {};
}
