// A trail of particles drawn by a camera that keeps its picture (Camera::drawsAdditionsOnly):
// what it draws must be what a camera drawing everything draws, whatever happens to the trail.
// Also the pieces it rests on: systems drawn together in emission order, particles outside the
// clip planes left out, and what counts as a change of a system.
#include <gtest/gtest.h>

#include <random>

#include "engine/graphics/camera.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture2d.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "tests/support/test_world.h"

using namespace engine;

namespace {

// Side of the square targets in pixels. MakeCamera gives the camera half of it as orthographic
// size, so x runs from -32 to 32 over the picture and world x falls in pixel column 32 + x.
constexpr int kSize = 64;
// Both the systems and the cameras' culling mask use this layer, so an object left on another
// layer would show in neither picture.
constexpr int kTrailLayer = 5;
const Color32 kRed{255, 0, 0, 255};
const Color32 kBlue{0, 0, 255, 255};

class ParticleTrailTest : public ::testing::Test {
 protected:
  // One world unit per pixel; the camera sits at z = -10 and sees z from -9.5 to 10.
  Camera* MakeCamera(std::shared_ptr<RenderTexture> target, bool keepsPicture) {
    auto* cam = GameObject::Create("camera")->AddComponent<Camera>();
    cam->transform()->position({0.0f, 0.0f, -10.0f});
    cam->orthographicSize(kSize / 2.0f);
    cam->nearClipPlane(0.5f);
    cam->farClipPlane(20.0f);
    cam->backgroundColor(Color::white());
    cam->cullingMask(1u << kTrailLayer);
    cam->targetTexture(std::move(target));
    cam->drawsAdditionsOnly(keepsPicture);
    cam->enabled(false);  // rendered on demand
    return cam;
  }
  // Particles come from Emit alone here, as nothing plays by itself. World space keeps the
  // positions given to Put independent of the system's transform, which one test moves to change
  // depth only.
  ParticleSystem* MakeSystem(const char* name, Transform* parent = nullptr) {
    BuildScope scope;
    auto* go = GameObject::Create(name, parent);
    go->layer(kTrailLayer);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.simulationSpace = ParticleSimulationSpace::World;
    // Well above what a test emits (the longest puts out 500), so the limit never removes a
    // particle and passes for a death.
    ps->main.maxParticles = 100000;
    return ps;
  }
  // A system without a renderer of its own is drawn only if another renderer names it in alsoDraw,
  // as the tests do with "order".
  ParticleSystemRenderer* Draw(ParticleSystem* ps) {
    auto* renderer = ps->gameObject()->AddComponent<ParticleSystemRenderer>();
    renderer->renderShape = ParticleRenderShape::Disc;
    return renderer;
  }
  // Emits one particle that neither moves nor dies within a test, so by itself it only adds to the
  // picture. Size is the diameter: 6 at x = 4 covers x from 1 to 7.
  static void Put(ParticleSystem& ps, glm::vec2 at, Color32 colour, float size = 6.0f, float z = 0.0f) {
    ParticleSystem::EmitParams params;
    params.position = glm::vec3(at, z);
    params.velocity = glm::vec3(0.0f);
    params.startSize = size;
    params.startLifetime = 1000.0f;
    params.startColor = colour.ToColor();
    ps.Emit(params);
  }
  // Compares exactly, without tolerance, and counts all differing pixels instead of stopping at
  // the first, so a failure tells a stray edge from a wrong picture.
  static ::testing::AssertionResult Same(const RenderTexture& a, const RenderTexture& b) {
    auto pa = a.Snapshot(), pb = b.Snapshot();
    int differing = 0;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) differing += !(pa->GetPixel32(x, y) == pb->GetPixel32(x, y));
    if (differing == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " pixels differ";
  }

  testing_support::TestWorld tw;
  std::shared_ptr<RenderTexture> kept = RenderTexture::Create(kSize, kSize, "kept");
  std::shared_ptr<RenderTexture> full = RenderTexture::Create(kSize, kSize, "full");
};

// --- the pieces

TEST_F(ParticleTrailTest, SystemsDrawnTogetherKeepTheOrderInWhichTheirParticlesWereEmitted) {
  ParticleSystem* trail = MakeSystem("trail");
  ParticleSystem* order = MakeSystem("order", trail->transform());
  // One renderer draws both systems, so their particles can be merged by emission. Drawn system
  // after system, one of the two overlaps below would come out wrong, because they were emitted in
  // opposite orders.
  Draw(trail)->alsoDraw = {order};
  Put(*trail, {0, 0}, kBlue);
  Put(*order, {4, 0}, kRed);  // over the blue one where they overlap
  Put(*order, {-12, 0}, kRed);
  Put(*trail, {-16, 0}, kBlue);  // and the other way round
  MakeCamera(full, false)->Render();
  auto picture = full->Snapshot();
  // Pixel 32 + x covers world x .. x + 1.
  EXPECT_EQ(picture->GetPixel32(32 + 2, 32), kRed) << "the later red one covers the blue one";
  EXPECT_EQ(picture->GetPixel32(32 - 2, 32), kBlue) << "where only the first blue one lies";
  EXPECT_EQ(picture->GetPixel32(32 - 14, 32), kBlue) << "the later blue one covers the red one";
}

TEST_F(ParticleTrailTest, ParticlesOutsideTheClipPlanesAreLeftOut) {
  ParticleSystem* trail = MakeSystem("trail");
  Draw(trail);
  // The three discs lie 10 apart with a radius of 3, so each checked pixel can be coloured by one
  // of them only.
  Put(*trail, {-10, 0}, kBlue, 6.0f, -12.0f);  // behind the camera
  Put(*trail, {0, 0}, kBlue, 6.0f, 0.0f);      // in view
  Put(*trail, {10, 0}, kBlue, 6.0f, 300.0f);   // beyond the far plane
  MakeCamera(full, false)->Render();
  auto picture = full->Snapshot();
  EXPECT_EQ(picture->GetPixel32(32 - 10, 32), Color32::white());
  EXPECT_EQ(picture->GetPixel32(32, 32), kBlue);
  EXPECT_EQ(picture->GetPixel32(32 + 10, 32), Color32::white());
}

TEST_F(ParticleTrailTest, OnlyDeathsClearsAndMovesCountAsChangesOfASystem) {
  ParticleSystem* ps = MakeSystem("trail");
  // For the moving particle below, which sets no lifetime of its own: 0.1 outlasts its 0.01 step,
  // so its move is not mixed with a death.
  ps->main.startLifetime = 0.1f;
  const uint64_t start = ps->changeCount();
  Put(*ps, {0, 0}, kBlue);
  ps->Simulate(0.01f);
  EXPECT_EQ(ps->changeCount(), start) << "a new particle that stays put changes nothing drawn before";
  ParticleSystem::EmitParams short_lived;
  short_lived.velocity = glm::vec3(0.0f);
  short_lived.startLifetime = 0.05f;
  ps->Emit(short_lived);
  ps->Simulate(0.06f);
  EXPECT_EQ(ps->changeCount(), start + 1) << "a death";
  ParticleSystem::EmitParams moving;
  moving.velocity = glm::vec3(1.0f, 0.0f, 0.0f);
  ps->Emit(moving);
  ps->Simulate(0.01f);
  EXPECT_EQ(ps->changeCount(), start + 2) << "a move";
  // The first call removes the two particles still alive and counts once, however many there are;
  // the second finds none.
  ps->Clear();
  ps->Clear();
  EXPECT_EQ(ps->changeCount(), start + 3) << "clearing an empty system changes nothing";
}

// --- the kept picture

TEST_F(ParticleTrailTest, AKeptPictureDrawsOnlyTheNewParticlesAndMatchesDrawingEverything) {
  ParticleSystem* trail = MakeSystem("trail");
  ParticleSystem* order = MakeSystem("order", trail->transform());
  Draw(trail)->alsoDraw = {order};
  Camera* keeping = MakeCamera(kept, true);
  Camera* drawingAll = MakeCamera(full, false);
  // A fixed seed repeats the same particles on each run, so a failing frame can be looked at
  // again.
  std::mt19937 random(7);
  // Discs of radius 3 placed as far out as 30 reach 33, past the picture's edge at 32, so cut-off
  // discs are compared too.
  std::uniform_real_distribution<float> where(-30.0f, 30.0f);
  int renders = 0;
  for (int frame = 0; frame < 200; ++frame) {
    for (int i = 0; i < 1 + frame % 4; ++i) {
      const glm::vec2 at{where(random), where(random)};
      // Splitting by side gives both systems particles in mixed order; discs near x = 0 overlap
      // across the two, where the order of emission shows.
      if (at.x > 0)
        Put(*order, at, kRed);
      else
        Put(*trail, at, kBlue);
    }
    keeping->Render();
    ++renders;
    // Checks frames 24, 49 and so on up to 199. An error in a kept picture can stay in it, so the
    // frames between need no check of their own.
    if (frame % 25 == 24) {
      drawingAll->Render();
      ASSERT_TRUE(Same(*kept, *full)) << "frame " << frame;
    }
  }
  EXPECT_EQ(keeping->additionsOnlyCount(), renders - 1) << "only the first render drew everything";
}

TEST_F(ParticleTrailTest, AnythingButNewParticlesMakesAKeptPictureDrawEverything) {
  ParticleSystem* trail = MakeSystem("trail");
  ParticleSystemRenderer* renderer = Draw(trail);
  Camera* keeping = MakeCamera(kept, true);
  Camera* drawingAll = MakeCamera(full, false);
  auto picture = Texture2D::Create(4, 4);
  picture->Fill(Color32(0, 200, 0, 255));
  picture->Apply();

  // The changes run in order on the same scene and are not undone, so each starts from what the
  // earlier ones left.
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"cleared", [&] { trail->Clear(); }},
      {"a particle died",
       [&] {
         ParticleSystem::EmitParams brief;
         brief.position = glm::vec3(-20.0f, -20.0f, 0.0f);
         brief.velocity = glm::vec3(0.0f);
         brief.startSize = 6.0f;
         brief.startLifetime = 0.01f;
         trail->Emit(brief);
         keeping->Render();  // drawn while it lives
         // Passes the 0.01 lifetime of the brief particle but not the 1000 of the others, so just
         // one dies, after it was drawn.
         trail->Simulate(0.02f);
       }},
      {"the camera moved",
       [&] {
         keeping->transform()->position({1.0f, 0.0f, -10.0f});
       }},
      {"the camera moved back",
       [&] {
         // Back at the start is still a move: what counts is where the camera stood when the kept
         // picture was last drawn.
         keeping->transform()->position({0.0f, 0.0f, -10.0f});
       }},
      {"the target was cleared by someone else", [&] { kept->Clear(Color::black()); }},
      {"the material's colour", [&] { renderer->material()->color(Color(1.0f, 1.0f, 1.0f, 0.5f)); }},
      {"another renderer in view",
       [&] {
         // Has to stay last: the sprite remains in view, and with two renderers a later case would
         // draw everything whatever its own change did.
         auto* other = GameObject::Create("sprite");
         other->layer(kTrailLayer);
         other->transform()->position({20.0f, 20.0f, 0.0f});
         other->transform()->localScale(glm::vec3(100.0f));
         other->AddComponent<SpriteRenderer>()->sprite(Sprite::Create(picture));
       }},
  };
  Put(*trail, {0, 0}, kBlue);
  keeping->Render();
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    Put(*trail, {5, 5}, kBlue);
    keeping->Render();  // the addition alone
    change.make();
    // Read after the change, since the dying particle's case renders once itself and may raise the
    // count.
    const int additionsBefore = keeping->additionsOnlyCount();
    // Gives the camera something to add, so one that missed the change would raise the count and
    // fail.
    Put(*trail, {-5, 5}, kBlue);
    keeping->Render();
    EXPECT_EQ(keeping->additionsOnlyCount(), additionsBefore) << "drew everything";
    drawingAll->drawsAdditionsOnly(false);
    drawingAll->transform()->position(keeping->transform()->position());
    drawingAll->Render();
    EXPECT_TRUE(Same(*kept, *full));
  }
}

TEST_F(ParticleTrailTest, TwoRenderersThatBothDrewMakeAKeptPictureDrawEverything) {
  // Their order in a full drawing is by depth: the nearer one's particles cover the farther one's,
  // whichever was emitted last, so additions cannot simply go on top.
  ParticleSystem* near = MakeSystem("near");
  ParticleSystem* far = MakeSystem("far");
  // Only the renderers' depth differs: 9 from the camera against 10. The particles of both are put
  // at z = 0.
  near->transform()->position({0.0f, 0.0f, -1.0f});
  Draw(near);
  Draw(far);
  Camera* keeping = MakeCamera(kept, true);
  Camera* drawingAll = MakeCamera(full, false);
  Put(*near, {0, 0}, kRed);
  keeping->Render();
  Put(*near, {3, 0}, kRed);
  keeping->Render();
  EXPECT_EQ(keeping->additionsOnlyCount(), 1) << "one renderer alone: additions on top";
  Put(*far, {1, 0}, kBlue);  // farther: under the red one
  keeping->Render();
  EXPECT_EQ(keeping->additionsOnlyCount(), 1);
  drawingAll->Render();
  EXPECT_TRUE(Same(*kept, *full));
  // The blue disc, emitted last, covers x from -2 to 4 and so this pixel. Simply added on top it
  // would be blue here.
  EXPECT_EQ(kept->Snapshot()->GetPixel32(32 + 1, 32), kRed);
}

TEST_F(ParticleTrailTest, AKeptPictureWithNothingNewDrawsNothing) {
  ParticleSystem* trail = MakeSystem("trail");
  Draw(trail);
  Camera* keeping = MakeCamera(kept, true);
  Put(*trail, {0, 0}, kBlue);
  keeping->Render();
  // The version shows whether the target was written to; an equal picture alone would not tell
  // skipping from drawing the same again.
  const uint64_t version = kept->version();
  keeping->Render();
  EXPECT_EQ(kept->version(), version);
  // A render with nothing to add still counts as additions only.
  EXPECT_EQ(keeping->additionsOnlyCount(), 1);
  EXPECT_EQ(keeping->renderCount(), 2);
}

}  // namespace
