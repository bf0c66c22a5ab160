#pragma once
// A canvas drawing into a small render texture at one canvas unit per pixel, read back after Render().
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture2d.h"
#include "engine/ui/canvas.h"
#include "tests/support/test_world.h"

namespace ui_test {

class DrawTest : public ::testing::Test {
 protected:
  void MakeCanvas(int width, int height) {
    target = engine::RenderTexture::Create(width, height);
    canvasObject = engine::GameObject::CreateUI("canvas");
    canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->referenceResolution = {static_cast<float>(width), static_cast<float>(height)};
    canvas->targetTexture = target;
  }
  // An element filling the whole canvas.
  template <class T>
  T* FullElement(const char* name) {
    auto* go = engine::GameObject::CreateUI(name, canvasObject->transform());
    go->rectTransform()->Stretch();
    return go->template AddComponent<T>();
  }
  std::shared_ptr<engine::Texture2D> Render() {
    canvas->Render();
    return target->Snapshot();
  }

  testing_support::TestWorld tw;
  std::shared_ptr<engine::RenderTexture> target;
  engine::GameObject* canvasObject = nullptr;
  engine::Canvas* canvas = nullptr;
};

}  // namespace ui_test
