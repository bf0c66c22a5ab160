// The hair materials' composers on small fixtures: hair pictures of a few texels, masks painted
// pixel by pixel (or into a render texture, as the core camera does).
#include "game/mechanics/hair_composers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/graphics/material.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture2d.h"
#include "tests/support/test_world.h"

namespace {

using engine::Color32;
using engine::Material;
using engine::RectInt;
using engine::RenderTexture;
using engine::Texture2D;

constexpr Color32 kClear{0, 0, 0, 0};
constexpr Color32 kWhite = Color32::white();
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kRed{255, 0, 0, 255};

class HairComposersTest : public ::testing::Test {
 protected:
  HairComposersTest() { RegisterHairComposers(); }
  testing_support::TestWorld world_;
};

// Every texel different and partly transparent, so a texel shown in the wrong place is noticed.
std::shared_ptr<Texture2D> HairPicture(int size) {
  auto hair = Texture2D::Create(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      hair->SetPixel(x, y, Color32(uint8_t(8 * x + 3), uint8_t(8 * y + 5), 60, uint8_t(200 + x)));
  hair->Apply();
  return hair;
}

std::shared_ptr<Texture2D> Picture(int size, const std::function<Color32(int, int)>& colorAt) {
  auto picture = Texture2D::Create(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) picture->SetPixel(x, y, colorAt(x, y));
  picture->Apply();
  return picture;
}

bool InDisc(int x, int y, int cx, int cy, int radius) {
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

std::shared_ptr<Material> HairMaterial(const char* composer, std::shared_ptr<Texture2D> hair) {
  auto material = Material::Create("Hair");
  material->name = composer;
  material->composer(composer);
  material->mainTexture(std::move(hair));
  return material;
}

std::shared_ptr<Texture2D> Composed(const Material& material) {
  return std::dynamic_pointer_cast<Texture2D>(material.TextureToDraw());
}

// Fails at the first texel of `actual` that differs from `expected(x, y)`.
::testing::AssertionResult TexelsAre(const Texture2D& actual, const std::function<Color32(int, int)>& expected) {
  for (int y = 0; y < actual.height(); ++y)
    for (int x = 0; x < actual.width(); ++x) {
      const Color32 got = actual.GetPixel32(x, y), want = expected(x, y);
      if (got != want)
        return ::testing::AssertionFailure()
               << "texel (" << x << ", " << y << ") is " << int(got.r) << "," << int(got.g) << "," << int(got.b) << ","
               << int(got.a) << ", expected " << int(want.r) << "," << int(want.g) << "," << int(want.b) << ","
               << int(want.a);
    }
  return ::testing::AssertionSuccess();
}

// A mask pixel and a hair texel meet at the same normalised position.
struct SizeCase {
  const char* name;
  int hairSize;
  int maskSize;
  std::function<int(int)> maskPixelOf;  // the mask column (or row) a hair texel reads
};

const SizeCase kSizes[] = {
    {"same size", 16, 16, [](int i) { return i; }},
    {"coarser mask", 16, 8, [](int i) { return i / 2; }},
    {"finer mask", 8, 16, [](int i) { return 2 * i + 1; }},
};

TEST_F(HairComposersTest, BlueDiscInTheMaskRemovesExactlyThatDiscOfHair) {
  for (const SizeCase& sizes : kSizes) {
    SCOPED_TRACE(sizes.name);
    const int c = sizes.maskSize / 2, r = sizes.maskSize / 4;
    auto mask = Picture(sizes.maskSize, [&](int x, int y) { return InDisc(x, y, c, c, r) ? kBlue : kWhite; });
    auto hair = HairPicture(sizes.hairSize);
    auto material = HairMaterial(HairComposers::kHair, hair);
    material->SetTexture(HairComposers::kCutMask, mask);

    auto composed = Composed(*material);
    ASSERT_TRUE(composed);
    ASSERT_EQ(composed->width(), sizes.hairSize) << "the output has the hair picture's size";
    EXPECT_TRUE(TexelsAre(*composed, [&](int x, int y) {
      return InDisc(sizes.maskPixelOf(x), sizes.maskPixelOf(y), c, c, r) ? kClear : hair->GetPixel32(x, y);
    }));
  }
}

TEST_F(HairComposersTest, ExtensionShowsHairOnlyWhereLaid) {
  for (const SizeCase& sizes : kSizes) {
    SCOPED_TRACE(sizes.name);
    // Laid with the helper's two colours and a soft particle edge (a pale blue, not white).
    auto mask = Picture(sizes.maskSize, [&](int x, int y) {
      if (y == 0) return Color32(230, 230, 255, 255);
      return x < sizes.maskSize / 2 ? kRed : (x < 3 * sizes.maskSize / 4 ? kBlue : kWhite);
    });
    auto hair = HairPicture(sizes.hairSize);
    auto material = HairMaterial(HairComposers::kExtension, hair);
    material->SetTexture(HairComposers::kCutMask, mask);

    EXPECT_TRUE(TexelsAre(*Composed(*material), [&](int x, int y) {
      const bool laid = sizes.maskPixelOf(y) == 0 || sizes.maskPixelOf(x) < 3 * sizes.maskSize / 4;
      return laid ? hair->GetPixel32(x, y) : kClear;
    }));
  }
}

TEST_F(HairComposersTest, PaintKeepsTheFrozenCutAndDyesOnlyWherePainted) {
  constexpr int kSize = 8;
  auto hair = HairPicture(kSize);
  // Cut before the colour stage: the left two columns. Painted since: red over the bottom half
  // (also over the frozen cut, where it must not bring hair back) and blue in the top right corner.
  auto zone = Picture(kSize, [](int x, int) { return x < 2 ? kBlue : kWhite; });
  auto mask = Picture(kSize, [](int x, int y) { return y < 4 ? kRed : (x >= 6 && y >= 6 ? kBlue : kWhite); });
  auto material = HairMaterial(HairComposers::kPaint, hair);
  material->SetTexture(HairComposers::kTrimmedZone, zone);
  material->SetTexture(HairComposers::kCutMask, mask);

  auto composed = Composed(*material);
  EXPECT_TRUE(TexelsAre(*composed, [&](int x, int y) {
    const Color32 texel = hair->GetPixel32(x, y);
    if (x < 2) return kClear;
    if (y < 4) return HairComposers::Dye(texel, kRed);
    if (x >= 6 && y >= 6) return HairComposers::Dye(texel, kBlue);
    return texel;
  }));
  const Color32 dyed = composed->GetPixel32(4, 1);
  EXPECT_GT(dyed.r, 3 * std::max(dyed.g, dyed.b)) << "red dye reads as red";
}

TEST_F(HairComposersTest, DyeKeepsTheHairsShadingAndAlpha) {
  const Color32 dye{200, 40, 160, 255};
  const Color32 darkStrand = HairComposers::Dye({20, 15, 10, 255}, dye);
  const Color32 lightStrand = HairComposers::Dye({120, 90, 60, 180}, dye);
  const Color32 white = HairComposers::Dye({255, 255, 255, 90}, dye);

  EXPECT_EQ(white, Color32(200, 40, 160, 90)) << "white hair takes the dye as it is";
  EXPECT_EQ(lightStrand.a, 180) << "alpha is the hair's";
  EXPECT_LT(darkStrand.r, lightStrand.r) << "dark strands stay darker than light ones";
  EXPECT_GT(darkStrand.r, dye.r / 3) << "dye shows on black hair";
  EXPECT_GT(darkStrand.r, 3 * darkStrand.g) << "the hue is the dye's";
}

TEST_F(HairComposersTest, MissingTexturesReadAsUntouchedAndMissingHairIsReportedOnce) {
  auto hair = HairPicture(4);
  auto shown = [&](int x, int y) { return hair->GetPixel32(x, y); };
  auto nothing = [](int, int) { return kClear; };
  EXPECT_TRUE(TexelsAre(*Composed(*HairMaterial(HairComposers::kHair, hair)), shown)) << "no mask: nothing cut";
  EXPECT_TRUE(TexelsAre(*Composed(*HairMaterial(HairComposers::kPaint, hair)), shown)) << "no freeze, no paint";
  EXPECT_TRUE(TexelsAre(*Composed(*HairMaterial(HairComposers::kExtension, hair)), nothing)) << "nothing laid";

  auto bald = HairMaterial(HairComposers::kHair, nullptr);
  bald->name = "Bald";
  bald->SetTexture(HairComposers::kCutMask, Picture(4, [](int, int) { return kWhite; }));
  Composed(*bald);
  bald->SetFloat("fliker", 1.0f);
  Composed(*bald);
  int reports = 0;
  for (const auto& line : world_.log().lines()) reports += line.text.find("'Bald'") != std::string::npos;
  EXPECT_EQ(reports, 1);
}

// The core camera's mask is a render texture; only the hair under its changed block is redone.
// A texel spoiled by hand in the output shows whether a run touched it.
TEST_F(HairComposersTest, OnlyTheHairUnderTheChangedMaskIsComposed) {
  struct Case {
    const char* name;
    int hairSize, maskSize;
    RectInt painted;   // in mask pixels
    RectInt affected;  // the hair texels under it
  };
  const Case cases[] = {
      {"same size", 16, 16, {2, 3, 4, 2}, {2, 3, 4, 2}},
      {"coarser mask", 16, 8, {1, 2, 2, 1}, {2, 4, 4, 2}},
  };
  const Color32 spoilt{1, 2, 3, 4};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto hair = HairPicture(c.hairSize);
    auto mask = RenderTexture::Create(c.maskSize, c.maskSize);
    mask->Clear(engine::Color::white());
    auto material = HairMaterial(HairComposers::kHair, hair);
    material->SetTexture(HairComposers::kCutMask, mask);
    material->SetTexture(Material::kMainTexture, hair);
    auto ordered = HairPicture(c.hairSize);
    material->SetTexture("OrderedHair", ordered);
    auto composed = Composed(*material);
    ASSERT_EQ(material->compositionCount(), 1);

    mask->Clear(engine::Color::white());  // drawn again, same pixels
    Composed(*material);
    EXPECT_EQ(material->compositionCount(), 1) << "an unchanged mask composes nothing";

    composed->SetPixel(0, 0, spoilt);
    ordered->Apply();  // a texture the hair composer does not read
    Composed(*material);
    EXPECT_EQ(composed->GetPixel32(0, 0), spoilt) << "nothing recomposed for a texture it does not read";

    {
      engine::Painter paint(mask);
      paint.Clear(engine::Color::blue(), c.painted);
    }
    Composed(*material);
    EXPECT_EQ(composed->GetPixel32(0, 0), spoilt) << "texels outside the changed block are left alone";
    EXPECT_EQ(composed->ChangedSince(composed->version() - 1), c.affected) << "and only that block is uploaded";
    EXPECT_TRUE(TexelsAre(*composed, [&](int x, int y) {
      if (x == 0 && y == 0) return spoilt;
      return c.affected.Contains(x, y) ? kClear : hair->GetPixel32(x, y);
    }));

    hair->Apply();  // the hair picture changed: everything is redone
    Composed(*material);
    EXPECT_EQ(composed->GetPixel32(0, 0), hair->GetPixel32(0, 0));
  }
}

TEST_F(HairComposersTest, RegistersTheThreeComposersByName) {
  for (const char* name : {HairComposers::kHair, HairComposers::kPaint, HairComposers::kExtension})
    EXPECT_TRUE(engine::MaterialComposers::Has(name)) << name;
}

}  // namespace
