#pragma once
// A screen canvas at the reference resolution (one canvas unit per pixel) with an event system,
// and helpers to add elements and press the pointer.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "tests/support/test_world.h"

namespace ui_test {

class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    engine::Screen::Set(1080, 1920);
    canvasObject = engine::GameObject::CreateUI("canvas");
    canvas = canvasObject->AddComponent<engine::Canvas>();
    events = engine::GameObject::Create("events")->AddComponent<engine::EventSystem>();
  }

  // An element at `rect` (canvas units, lower-left corner and size) under `parent` (the canvas by default).
  engine::GameObject* Element(const std::string& name, engine::Rect rect, engine::GameObject* parent = nullptr) {
    auto* go = engine::GameObject::CreateUI(name, (parent ? parent : canvasObject)->transform());
    auto* rt = go->rectTransform();
    rt->anchorMin = rt->anchorMax = rt->pivot = glm::vec2(0.0f);
    rt->anchoredPosition = {rect.x, rect.y};
    rt->sizeDelta = {rect.width, rect.height};
    return go;
  }
  engine::Image* ImageAt(const std::string& name, engine::Rect rect, engine::GameObject* parent = nullptr) {
    return Element(name, rect, parent)->AddComponent<engine::Image>();
  }
  engine::Button* ButtonAt(const std::string& name, engine::Rect rect, engine::GameObject* parent = nullptr) {
    auto* go = Element(name, rect, parent);
    go->AddComponent<engine::Image>();
    return go->AddComponent<engine::Button>();
  }
  // Press and release at a screen point, one frame each (plus one to settle).
  void Tap(glm::vec2 at) {
    tw.input().Press(at);
    tw.input().Release();
    tw.Step(3);
  }

  testing_support::TestWorld tw;
  engine::GameObject* canvasObject = nullptr;
  engine::Canvas* canvas = nullptr;
  engine::EventSystem* events = nullptr;
};

}  // namespace ui_test
