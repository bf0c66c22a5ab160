// The cut mask while a long stroke goes on: the customer's core camera draws only the trail's new
// particles into the mask it keeps, and that must give, pixel for pixel, what drawing the whole
// trail gives, all along a recorded 3,000-point stroke, across a new customer's reset halfway.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture2d.h"
#include "engine/particles/particle_system.h"
#include "game/mechanics/tool_controller.h"
#include "tests/game/mechanics/tool_fixture.h"

namespace {

// Where the finger is in each frame of the recorded stroke, as fractions of the screen from its
// top left (tests/data/strokes/long_stroke.txt).
std::vector<glm::vec2> RecordedStroke() {
  std::ifstream file(std::string(BARBER_TEST_DATA_DIR) + "/strokes/long_stroke.txt");
  std::vector<glm::vec2> points;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    glm::vec2 p;
    if (fields >> p.x >> p.y) points.push_back(p);
  }
  return points;
}

class CutMaskTest : public tool_test::ToolTest {
 protected:
  // A camera like the core camera that draws everything every time, into a picture of its own.
  engine::Camera* FullRedraw() {
    const engine::Camera* core = customer->CoreCamera();
    auto* camera = engine::GameObject::Create("FullRedraw")->AddComponent<engine::Camera>();
    camera->transform()->position(core->transform()->position());
    camera->transform()->rotation(core->transform()->rotation());
    camera->orthographicSize(core->orthographicSize());
    camera->aspect(core->aspect());
    camera->nearClipPlane(core->nearClipPlane());
    camera->farClipPlane(core->farClipPlane());
    camera->cullingMask(core->cullingMask());
    camera->backgroundColor(core->backgroundColor());
    const auto& mask = core->targetTexture();
    camera->targetTexture(engine::RenderTexture::Create(mask->width(), mask->height(), "FullRedraw"));
    camera->drawsAdditionsOnly(false);
    camera->enabled(false);
    return camera;
  }
  glm::vec2 Pixel(glm::vec2 fraction) const {
    return {fraction.x * engine::Screen::width(), (1.0f - fraction.y) * engine::Screen::height()};
  }
  static int Differing(const engine::RenderTexture& a, const engine::RenderTexture& b) {
    auto pa = a.Snapshot(), pb = b.Snapshot();
    int count = 0;
    for (int y = 0; y < pa->height(); ++y)
      for (int x = 0; x < pa->width(); ++x) count += !(pa->GetPixel32(x, y) == pb->GetPixel32(x, y));
    return count;
  }
};

TEST_F(CutMaskTest, DrawingOnlyTheNewParticlesGivesTheMaskOfDrawingTheWholeTrail) {
  const std::vector<glm::vec2> stroke = RecordedStroke();
  ASSERT_GT(stroke.size(), 1000u) << "the recorded stroke is missing";
  ToolController* tool = MakeTool("Tool_Haircut");
  engine::Camera* core = customer->CoreCamera();
  ASSERT_TRUE(core->drawsAdditionsOnly());
  engine::Camera* full = FullRedraw();
  const auto& mask = core->targetTexture();
  const size_t reset = stroke.size() / 2;
  constexpr size_t kEvery = 150;

  world.input().Press(Pixel(stroke[0]));
  world.Step();
  const int fullBefore = core->renderCount() - core->additionsOnlyCount();
  size_t points = 0;
  for (size_t frame = 1; frame < stroke.size(); ++frame) {
    if (frame == reset) {
      points += TrailEmitter().particleCount() + OrderEmitter().particleCount();
      tool->resetTrail();  // a new customer sits down
    }
    world.input().MoveTo(Pixel(stroke[frame]));
    world.Step();
    if (frame % kEvery == 0 || frame + 1 == stroke.size() || frame == reset) {
      full->Render();
      ASSERT_EQ(Differing(*mask, *full->targetTexture()), 0) << "frame " << frame << " of " << stroke.size();
    }
  }
  points += TrailEmitter().particleCount() + OrderEmitter().particleCount();
  EXPECT_GE(points, 3000u);
  EXPECT_GT(OrderEmitter().particleCount(), 0) << "the stroke goes over the hair";
  EXPECT_GT(TrailEmitter().particleCount(), 0) << "and off it";
  // Everything was drawn again only after the reset (a cleared trail is no trail that grew).
  EXPECT_EQ(core->renderCount() - core->additionsOnlyCount() - fullBefore, 1);
  EXPECT_TRUE(world.NoErrors());
}

}  // namespace
