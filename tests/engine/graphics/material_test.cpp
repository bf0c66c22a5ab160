// Materials: properties and versions, per-renderer instances, and CPU composition that runs only
// when one of its inputs changed.
#include <gtest/gtest.h>

#include "engine/graphics/material.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/sprite_renderer.h"
#include "tests/engine/graphics/graphics_fixture.h"
#include "tests/support/test_world.h"

using namespace engine;
using namespace graphics_test;

namespace {

// The mask is stored on the material and looked up in the composition under this one key, so the
// tests and the composer must both use it.
constexpr const char* kMaskProperty = "mask";
constexpr const char* kMaskedComposer = "test/masked";

// Shows the main texture where the mask is white and transparent elsewhere; records each run.
struct MaskedComposer {
  // One entry per call of the composer. A default maskChange means that the composition had no
  // entry for the mask.
  struct Run {
    bool full;
    RectInt maskChange;
  };
  // Held through a shared pointer because the registered lambda keeps its own reference, so the
  // log stays alive even if the composer runs after this object is gone.
  std::shared_ptr<std::vector<Run>> runs = std::make_shared<std::vector<Run>>();

  void Register() const {
    auto log = runs;
    MaterialComposers::Register(kMaskedComposer, [log](const Material& m, Texture2D& out, Composition& c) {
      const Composition::TextureChange* mask = c.Find(kMaskProperty);
      // Logged ahead of the early return below, so a run that finds an input missing still counts.
      log->push_back({c.full, mask ? mask->changed : RectInt()});
      auto main = m.GetTexture2D(Material::kMainTexture);
      auto maskTexture = m.GetRenderTexture(kMaskProperty);
      if (!main || !maskTexture) return;
      // Taken once, before the loops, so every pixel of the run is judged against the same mask
      // picture.
      auto maskPixels = maskTexture->Snapshot();
      // Only the changed block needs work unless the run is full.
      RectInt area = c.full ? out.pixelRect() : mask->changed.Union(c.Find(Material::kMainTexture)->changed);
      // The same (x, y) indexes the mask, the main texture and the output, so all three need the
      // same size. Pixels outside the area keep what the previous run wrote.
      for (int y = area.y; y < area.yMax(); ++y) {
        for (int x = area.x; x < area.xMax(); ++x) {
          // Only a red channel of exactly 255 shows the picture; a mask value of 254 already hides
          // the pixel.
          bool shown = maskPixels->GetPixel32(x, y).r == 255;
          out.SetPixel(x, y, shown ? main->GetPixel32(x, y) : Color32(0, 0, 0, 0));
        }
      }
    });
  }
};

// Overwrites just the given block, leaving the rest of the target as it was, so a test knows
// exactly which rectangle of a mask has changed.
void PaintBlock(const std::shared_ptr<RenderTexture>& target, RectInt block, Color32 color) {
  Painter paint(target);
  paint.Clear(color.ToColor(), block);
}

}  // namespace

TEST(Material, ChangesBumpTheVersionAndMissingValuesReadAsFallbacks) {
  testing_support::TestWorld world;
  auto m = Material::Create();
  EXPECT_EQ(m->color(), Color::white());
  EXPECT_EQ(m->GetFloat("_Cutoff", 0.5f), 0.5f);
  EXPECT_EQ(m->mainTexture(), nullptr);

  uint64_t v = m->version();
  m->SetFloat("_Cutoff", 0.25f);
  EXPECT_GT(m->version(), v);
  // Read again so that the next check covers only the repeated SetFloat and not the first one.
  v = m->version();
  m->SetFloat("_Cutoff", 0.25f);
  EXPECT_EQ(m->version(), v) << "setting the same value is no change";
  m->color(Color::red());
  m->SetInt("_Mode", 2);
  auto tex = SolidTexture(1, 1, Red());
  m->mainTexture(tex);
  // Compared once after three edits, so this shows that the version rose somewhere among them, not
  // that each edit raised it.
  EXPECT_GT(m->version(), v);
  EXPECT_EQ(m->GetColor(Material::kColor), Color::red());
  EXPECT_EQ(m->GetInt("_Mode"), 2);
  EXPECT_EQ(m->GetTexture("mainTexture"), tex);
  EXPECT_EQ(m->GetRenderTexture("mainTexture"), nullptr) << "a Texture2D is not a render texture";

  // Copied after the texture was set: the two materials then differ in colour but still point at
  // the same texture object.
  Material copy(*m);
  copy.color(Color::blue());
  EXPECT_EQ(m->color(), Color::red()) << "a copy is an independent instance";
  EXPECT_EQ(copy.mainTexture(), tex);
}

TEST(Material, RendererMaterialIsAnInstanceMadeOnFirstAccess) {
  testing_support::TestWorld world;
  auto shared = Material::Create();
  shared->name = "Skin";
  SpriteRenderer* a = SpriteAt(SolidTexture(1, 1, White()), {0, 0, 0});
  SpriteRenderer* b = SpriteAt(SolidTexture(1, 1, White()), {0, 0, 0});
  a->sharedMaterial(shared);
  b->sharedMaterial(shared);

  // The first call replaces the renderer's shared material with its own instance, which is why
  // sharedMaterial() returns that instance below while b still holds the original.
  std::shared_ptr<Material> own = a->material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(a->material(), own) << "the same instance from then on";
  EXPECT_EQ(a->sharedMaterial(), own);
  own->color(Color::red());
  EXPECT_EQ(shared->color(), Color::white());
  EXPECT_EQ(b->sharedMaterial(), shared);
}

TEST(Material, MaterialColourTintsWhatTheRendererDraws) {
  testing_support::TestWorld world;
  Camera* camera = TargetCamera();
  SpriteRenderer* sprite = SpriteAt(SolidTexture(2, 2, White()), {0, 0, 0});
  // White texture times red material times yellow sprite: (1, 1, 1) x (1, 0, 0) x (1, 1, 0) = (1,
  // 0, 0). With the material left out the pixel would be yellow.
  sprite->material()->color(Color(1.0f, 0.0f, 0.0f));
  sprite->color(Color(1.0f, 1.0f, 0.0f));
  camera->Render();
  EXPECT_EQ(camera->targetTexture()->Snapshot()->GetPixel32(kCenter, kCenter), Red());
}

TEST(Material, ComposerRunsOnlyWhenAnInputChanged) {
  testing_support::TestWorld world;
  MaskedComposer composer;
  composer.Register();
  // Each texel of the pattern differs, so comparing the raw data below would also reveal shifted
  // or swapped pixels.
  auto hair = PatternTexture(8, 8);
  auto mask = RenderTexture::Create(8, 8);
  mask->Clear(Color::white());
  auto m = Material::Create();
  m->mainTexture(hair);
  m->SetTexture(kMaskProperty, mask);
  m->composer(kMaskedComposer);
  // Refers to the vector itself and not to an element, so it stays valid as later runs are
  // appended.
  auto& runs = *composer.runs;

  auto composed = std::dynamic_pointer_cast<Texture2D>(m->TextureToDraw());
  ASSERT_TRUE(composed);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_TRUE(runs[0].full);
  EXPECT_EQ(composed->rawData(), hair->rawData()) << "all white mask shows everything";

  m->TextureToDraw();
  mask->Clear(Color::white());  // drawn, but the same pixels
  m->TextureToDraw();
  // Changes the pixel without publishing it. The edit stays pending until the Apply() further
  // down, which is what sets off the third run.
  hair->SetPixel(0, 0, Red());  // not applied yet
  m->TextureToDraw();
  EXPECT_EQ(runs.size(), 1u) << "nothing it reads changed";

  PaintBlock(mask, RectInt(2, 3, 2, 2), Color32(0, 0, 0, 255));
  m->TextureToDraw();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_FALSE(runs[1].full);
  EXPECT_EQ(runs[1].maskChange, RectInt(2, 3, 2, 2)) << "told exactly which block of the mask changed";
  // The pointer from the first call is read without being fetched again, so later runs must write
  // into the same texture. The block spans x 2 to 3 and y 3 to 4: (2, 3) is its corner, and (4, 3)
  // lies just past its right edge.
  EXPECT_EQ(composed->GetPixel32(2, 3), Color32(0, 0, 0, 0));
  EXPECT_EQ(composed->GetPixel32(4, 3), hair->GetPixel32(4, 3));

  // Publishes the red pixel set earlier. The mask is still white at (0, 0), so the new colour
  // shows through.
  hair->Apply();
  m->TextureToDraw();
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(composed->GetPixel32(0, 0), Red());

  // The composer never reads this property, yet setting it changes the material's version, and
  // that alone calls for a full run.
  m->SetFloat("_Strength", 1.0f);
  m->TextureToDraw();
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_TRUE(runs[3].full) << "a material change recomposes everything";
  EXPECT_EQ(m->compositionCount(), 4);
}

TEST(Material, ComposedTextureIsWhatTheCameraDraws) {
  testing_support::TestWorld world;
  MaskedComposer composer;
  composer.Register();
  auto hair = SolidTexture(4, 4, Red());
  auto mask = RenderTexture::Create(4, 4);
  mask->Clear(Color::white());
  PaintBlock(mask, RectInt(0, 0, 2, 4), Color32(0, 0, 0, 255));  // hide the left half

  Camera* camera = TargetCamera();
  SpriteRenderer* sprite = SpriteAt(hair, {0, 0, 0});  // pixels [16, 20)
  // The composer takes its main texture from the material, so the picture is set there as well as
  // on the sprite.
  sprite->material()->mainTexture(hair);
  sprite->material()->SetTexture(kMaskProperty, mask);
  sprite->material()->composer(kMaskedComposer);
  camera->Render();
  // Mask columns 0 and 1 are black, so target columns 16 and 17 turn transparent and show the
  // white background. Columns 18 and 19 stay red.
  EXPECT_TRUE(PixelsMatch(*camera->targetTexture()->Snapshot(),
                          [](int x, int y) { return InBlock(x, y, 18, 16, 2, 4) ? Red() : White(); }));
}

TEST(Material, MissingComposerIsReportedOnceAndTheMainTextureDrawn) {
  testing_support::TestWorld world;
  auto m = Material::Create();
  m->name = "Hair";
  auto tex = SolidTexture(1, 1, Red());
  m->mainTexture(tex);
  m->composer("test/unknown");
  EXPECT_EQ(m->TextureToDraw(), tex);
  EXPECT_EQ(m->TextureToDraw(), tex);
  int reports = 0;
  // The comparison adds 1 for each log line that names the composer, so two draws with a single
  // report give 1.
  for (const auto& line : world.log().lines()) reports += line.text.find("test/unknown") != std::string::npos;
  EXPECT_EQ(reports, 1);
}
