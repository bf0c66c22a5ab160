// The committed hair content against a fresh bake of tools/hair_styles/: nothing stale, and the
// pictures and numbers the game relies on hold for every look.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/core/game_object.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture2d.h"
#include "game/config/bonus_level_settings.h"
#include "game/config/game_data.h"
#include "game/config/level_settings.h"
#include "game/config/levels.h"
#include "game/config/material_asset.h"
#include "game/config/player_statistics.h"
#include "game/config/work_type.h"
#include "game/level/level_result.h"
#include "game/mechanics/character.h"
#include "game/mechanics/evaluate.h"
#include "game/mechanics/hair_composers.h"
#include "game/mechanics/regular_score.h"
#include "tests/support/test_world.h"
#include "tools/hair_baker/bake.h"
#include "tools/hair_baker/small_pictures.h"

namespace {

using engine::Color32;
using engine::Texture2D;

// Compared with >, so 128 is the lowest alpha that counts as more than half opaque.
constexpr uint8_t kHalfAlpha = 127;
constexpr int kMinStyles = 10;

// Baked once for the whole program: a bake takes a while under the sanitizers.
const BakedContent& Baked() {
  // The lambda runs on the first call, so a failed read or bake is reported in whichever test
  // calls first. ADD_FAILURE does not stop the run: after a failed read an empty list is baked,
  // and after a failed bake the content stays empty for every later caller.
  static const BakedContent content = [] {
    auto styles = ReadStyleDescriptions(BARBER_HAIR_STYLES_DIR);
    if (!styles) ADD_FAILURE() << styles.error();
    auto baked = Bake(styles ? styles.value() : std::vector<StyleDescription>{}, BARBER_ASSETS_DIR);
    if (!baked) ADD_FAILURE() << baked.error();
    return baked ? baked.value() : BakedContent{};
  }();
  return content;
}

// Throws because a function returning a reference has nothing to return for a missing picture; the
// exception fails the calling test and names the look. The reference stays good for the whole run,
// as the content behind it is a static.
const Texture2D& Picture(const std::string& look, const std::string& name) {
  const BakedPicture* picture = Baked().FindPicture(HairPicturePath(look, name));
  if (!picture) throw std::runtime_error(look + " has no " + name);
  return *picture->picture;
}

bool IsWhite(Color32 c) { return c == Color32::white(); }

// The baked look a head's hair material names ("Materials/Hair/<look>"); empty for any other.
std::string LookOf(const HeadData& head) {
  const std::string prefix = "Materials/Hair/";
  // rfind with position 0 can match only at the start, so this is a prefix test that does not
  // search the rest of the path. "Materials/Hair/Tiny" gives "Tiny".
  return head.HairMaterialPath.rfind(prefix, 0) == 0 ? head.HairMaterialPath.substr(prefix.size()) : std::string();
}

TEST(CommittedHairContent, MatchesAFreshBakeOfTheStyleDescriptions) {
  // All stale files are gathered into one message, so a single run shows everything that has to be
  // baked again.
  const auto stale = StaleContent(Baked(), BARBER_ASSETS_DIR);
  std::string list;
  for (const auto& file : stale) list += "\n  " + file;
  EXPECT_TRUE(stale.empty()) << "stale hair content (run barber_hair_baker):" << list;
}

TEST(CommittedHairContent, OrderedLooksLieInsideTheGrownHairAndDifferClearly) {
  for (const LookNumbers& look : Baked().numbers) {
    // Other kinds are skipped before OrderedHair is asked for, since Picture throws when a look
    // lacks the picture.
    if (look.kind != StyleKind::Haircut) continue;
    SCOPED_TRACE(look.look);
    const Texture2D& grown = Picture(look.look, "mainTexture");
    const Texture2D& ordered = Picture(look.look, "OrderedHair");
    ASSERT_EQ(ordered.width(), grown.width());
    ASSERT_EQ(ordered.height(), grown.height());
    // Texels are counted instead of checked one by one, so a bad look gives one failure with a
    // total and not thousands of lines.
    int outside = 0, recoloured = 0;
    for (int y = 0; y < grown.height(); ++y)
      for (int x = 0; x < grown.width(); ++x) {
        const Color32 g = grown.GetPixel32(x, y), o = ordered.GetPixel32(x, y);
        outside += o.a > g.a;
        // Colour is compared only where ordered hair remains; whatever colour lies under a fully
        // transparent texel does not matter.
        recoloured += o.a > 0 && (o.r != g.r || o.g != g.g || o.b != g.b);
      }
    EXPECT_EQ(outside, 0) << "ordered hair where none grows";
    EXPECT_EQ(recoloured, 0) << "the ordered look is the same hair";
    if (look.changedPixels > 0) {
      // A tenth is checked in whole numbers, without rounding: 300 hair pixels need at least 30
      // changed ones.
      EXPECT_GE(look.changedPixels * 10, look.hairPixels) << "a tenth of the hair at least is cut";
      EXPECT_LT(look.changedPixels, look.hairPixels) << "some hair stays";
    } else {
      // Stricter than the two counts above, which would let the ordered picture have less alpha
      // than the grown one: here every byte must agree.
      EXPECT_EQ(ordered.rawData(), grown.rawData()) << "no change only for a look ordered as grown";
    }
  }
}

TEST(CommittedHairContent, GrownHairHasStrandsAndASoftEdge) {
  for (const LookNumbers& look : Baked().numbers) {
    SCOPED_TRACE(look.look);
    const Texture2D& grown = Picture(look.look, "mainTexture");
    double sum = 0, squares = 0;
    int solid = 0, soft = 0;
    for (int y = 0; y < grown.height(); ++y)
      for (int x = 0; x < grown.width(); ++x) {
        const Color32 c = grown.GetPixel32(x, y);
        // Only fully opaque texels enter the brightness figures. The partly covered ones are
        // counted apart, as they make up the soft edge.
        if (c.a == 255) {
          const double luma = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
          sum += luma;
          squares += luma * luma;
          ++solid;
        } else if (c.a > 0) {
          ++soft;
        }
      }
    // Must hold before the next line divides by the count.
    ASSERT_GT(solid, 0);
    // The variance is the mean of the squares less the square of the mean. Half the texels at 80
    // and half at 120 give a mean of 100, mean squares of 10400, a variance of 400 and a deviation
    // of 20, which clears the limit of 12.
    const double mean = sum / solid, deviation = std::sqrt(squares / solid - mean * mean);
    EXPECT_GT(deviation, 0.12 * mean) << "light and dark strands, not a flat colour";
    // The division is a whole-number one: 1000 solid texels need more than 20 soft ones.
    EXPECT_GT(soft, solid / 50) << "partly covered texels along the edge";
  }
}

TEST(CommittedHairContent, SmallPicturesAreWhiteWhereThereIsNoHair) {
  for (const LookNumbers& look : Baked().numbers) {
    if (look.kind != StyleKind::Haircut) continue;
    SCOPED_TRACE(look.look);
    const Texture2D& start = Picture(look.look, "Starting_32");
    ASSERT_EQ(start.width(), small_pictures::kSize);
    ASSERT_EQ(start.height(), small_pictures::kSize);
    int hair = 0;
    for (int y = 0; y < start.height(); ++y)
      for (int x = 0; x < start.width(); ++x) {
        const Color32 c = start.GetPixel32(x, y);
        EXPECT_EQ(c.a, 255) << "(" << x << ", " << y << "): the camera's picture is opaque";
        hair += !IsWhite(c);
      }
    // Ties the picture to the number stored beside it: the pixels that are not pure white must be
    // exactly the hair pixels the bake recorded.
    EXPECT_EQ(hair, look.hairPixels);
    EXPECT_GT(hair, 0);
    // The top corners are always free of hair, the crown never is.
    EXPECT_TRUE(IsWhite(start.GetPixel32(0, start.height() - 1)));
    // Rows count up from the bottom, so three quarters of the height in the middle column is the
    // upper part of the head.
    EXPECT_FALSE(IsWhite(start.GetPixel32(start.width() / 2, start.height() * 3 / 4)));
  }
}

TEST(CommittedHairContent, MatchingAreaIsWhereTheGrownHairIsMoreThanHalfOpaque) {
  for (const LookNumbers& look : Baked().numbers) {
    SCOPED_TRACE(look.look);
    const Texture2D& grown = Picture(look.look, "mainTexture");
    const Texture2D& matching = Picture(look.look, "Matching");
    ASSERT_EQ(matching.width(), grown.width());
    // Only the side of the half mark counts, not the exact alpha: 200 against 255 agrees, 120
    // against 130 is wrong.
    int wrong = 0;
    for (int y = 0; y < grown.height(); ++y)
      for (int x = 0; x < grown.width(); ++x)
        wrong += (matching.GetPixel32(x, y).a > kHalfAlpha) != (grown.GetPixel32(x, y).a > kHalfAlpha);
    EXPECT_EQ(wrong, 0);
  }
}

// The tuning end to end: cut exactly the hair outside the ordered look through the hair
// material's composer, photograph the result as the shaved camera does, count the pixels that
// changed from Starting_32, and the cut fraction without a starting picture is about 1.
TEST(CommittedHairContent, CuttingTheOrderedLookBringsTheCutFractionToAboutOne) {
  // Made before the composers are registered, because its constructor resets the registered
  // statics.
  testing_support::TestWorld world;
  RegisterHairComposers();
  for (const LookNumbers& look : Baked().numbers) {
    // A look ordered as grown has nothing to cut, so it has no cut fraction to check.
    if (look.kind != StyleKind::Haircut || look.changedPixels == 0) continue;
    SCOPED_TRACE(look.look);
    const Texture2D& ordered = Picture(look.look, "OrderedHair");
    // White keeps the hair and blue marks it as cut. Every texel with any ordered alpha is kept,
    // so the soft edge of the ordered look stays too.
    auto mask = Texture2D::Create(ordered.width(), ordered.height());
    for (int y = 0; y < ordered.height(); ++y)
      for (int x = 0; x < ordered.width(); ++x)
        mask->SetPixel(x, y, ordered.GetPixel32(x, y).a > 0 ? Color32::white() : Color32(0, 0, 255, 255));
    mask->Apply();
    auto material = engine::Material::Create("Hair");
    material->composer(HairComposers::kHair);
    material->mainTexture(Baked().FindPicture(HairPicturePath(look.look, "mainTexture"))->picture);
    material->SetTexture(HairComposers::kCutMask, mask);
    // Asking for the texture to draw yields the composed picture, the grown hair with the mask
    // applied. The cast gives null for any other kind of texture, and the check below then ends
    // the test.
    auto cut = std::dynamic_pointer_cast<Texture2D>(material->TextureToDraw());
    ASSERT_TRUE(cut);

    const int cutPixel =
        small_pictures::ChangedPixels(Picture(look.look, "Starting_32"), *small_pictures::Photograph(cut));
    // The count is made a float first, so nothing is cut off by whole-number division. The two
    // constants bring the small picture's pixels and numOfPixels to the same scale; the result may
    // lie between 0.9 and 1.1.
    const float fraction = static_cast<float>(cutPixel) * small_pictures::kReferencePixels /
                           (static_cast<float>(look.numOfPixels) * small_pictures::kPixelsPerReference);
    EXPECT_NEAR(fraction, 1.0f, 0.1f) << cutPixel << " pixels changed, numOfPixels " << look.numOfPixels;
  }
}

// Laying extensions end to end: the comb's trail makes the mask not white where it passed and the
// extension composer shows the hair there; photographed as the shaved camera does, the pixels that
// changed from the bare head, over the head's numOfPixels, are the bonus's cut fraction. A fully
// laid head moves the bonus on (0.92), half of one does not.
TEST(CommittedHairContent, AFullyLaidExtensionMovesTheBonusOnAndHalfOfOneDoesNot) {
  testing_support::TestWorld world;
  RegisterHairComposers();
  auto bonus = BonusLevelSettings::Load("Bonus/HairExtensionBonus");
  ASSERT_TRUE(bonus) << bonus.error();
  Evaluate* evaluate = engine::GameObject::Create("Evaluate")->AddComponent<Evaluate>();
  PlayerStatistics::Level(9);
  // Checks the premise of the test: should level 9 stop being a hair extension level, the test
  // ends here and not with misleading percentages below.
  ASSERT_TRUE(PlayerStatistics::IsBonusHairExtensionLevel());
  constexpr float kMovesOn = 0.92f;
  for (const HeadData& head : (*bonus)->characters) {
    SCOPED_TRACE(head.HairMaterialPath);
    const std::string look = LookOf(head);
    const Texture2D& hair = Picture(look, "mainTexture");
    // Lays the extension over the left part of the head and returns the photograph. A share of 0
    // leaves the whole mask white, which is the bare head; 1 marks every column.
    auto laidOver = [&](float share) {
      auto mask = Texture2D::Create(hair.width(), hair.height());
      // Columns from 0 up to this number are marked: a share of 0.5 on a width of 256 marks
      // columns 0 to 127.
      const int laidColumns = static_cast<int>(share * static_cast<float>(hair.width()));
      for (int y = 0; y < hair.height(); ++y)
        for (int x = 0; x < hair.width(); ++x)
          mask->SetPixel(x, y, x < laidColumns ? Color32(255, 0, 0, 255) : Color32::white());
      mask->Apply();
      auto material = engine::Material::Create("Extension");
      material->composer(HairComposers::kExtension);
      material->mainTexture(Baked().FindPicture(HairPicturePath(look, "mainTexture"))->picture);
      material->SetTexture(HairComposers::kCutMask, mask);
      auto laid = std::dynamic_pointer_cast<Texture2D>(material->TextureToDraw());
      return small_pictures::Photograph(laid);
    };
    // The evaluation takes its input from these statics, so both are set before GetCutPercent is
    // asked. The pixel count is set anew for each share, while the head's total serves both.
    Character::curPixelsToCut = head.numOfPixels;
    Evaluate::cutPixel = small_pictures::ChangedPixels(*laidOver(0.0f), *laidOver(1.0f));
    EXPECT_GE(evaluate->GetCutPercent(), kMovesOn) << Evaluate::cutPixel << " pixels laid";
    Evaluate::cutPixel = small_pictures::ChangedPixels(*laidOver(0.0f), *laidOver(0.5f));
    EXPECT_LT(evaluate->GetCutPercent(), kMovesOn) << Evaluate::cutPixel << " pixels laid";
  }
}

// Doing nothing earns nothing: on every regular level with a haircut, the head left as it came
// (the result picture is the starting one) scores no star, counted the way the final evaluation
// counts it, with the help every score gets. The level numbers with an allowance are left out:
// theirs forgives more major fails than a small picture holds, so any head passes there.
TEST(CommittedHairContent, AnUntouchedHeadEarnsNoStarOnAnyHaircutLevel) {
  testing_support::TestWorld world;
  constexpr int kBorderWidth = 3;  // the evaluation's band along the order's edges (evaluation_cameras.cpp)
  // Read from a fresh component, so the test follows the value the component starts with and holds
  // no copy of it.
  const float help = engine::GameObject::Create("Evaluate")->AddComponent<Evaluate>()->playerHelpScoreDelta;
  const Levels& levels = GameData::GetSettings().levels();
  for (int number = 0; number < levels.Count(); ++number) {
    const auto level = levels.GetLevelSettings(number);
    if (!level) continue;  // a bonus level
    const auto& stages = level->WorkTypeSequence;
    if (std::find(stages.begin(), stages.end(), WorkType::Haircut) == stages.end()) continue;
    if (regular_score::Allowance(number) > 0) continue;
    SCOPED_TRACE("level number " + std::to_string(number) + ": " + level->HeadData.HairMaterialPath);
    const std::string look = LookOf(level->HeadData);
    const Texture2D& started = Picture(look, "Starting_32");
    // The ordered look is photographed to the small size, so that it can be scanned against the
    // starting picture.
    const auto ordered = small_pictures::Photograph(Baked().FindPicture(HairPicturePath(look, "OrderedHair"))->picture);
    // The starting picture goes in twice, as the result to be judged and as the picture it began
    // from: nothing was cut.
    const regular_score::Sheet sheet =
        regular_score::Score(regular_score::Scan(started, *ordered, &started, kBorderWidth), number, help);
    // A star needs a score above the limit, so a score equal to it still earns none and passes.
    EXPECT_LE(sheet.score, LevelResultData::kOneStarAbove)
        << sheet.counts.majorFails << " major and " << sheet.counts.minorFails << " minor fails";
  }
}

TEST(CommittedHairContent, LevelsAndBonusHeadsUseBakedLooks) {
  testing_support::TestWorld world;
  // Sets, so a look or style shared by several levels counts once towards the minimums below.
  std::set<std::string> stylesUsed, looksUsed;

  // Walking the folder covers a newly added level without a change here. The order of the entries
  // is not fixed, which does no harm as only sets are filled.
  for (const auto& entry : std::filesystem::directory_iterator(std::string(BARBER_ASSETS_DIR) + "/Levels")) {
    const std::string path = "Levels/" + entry.path().stem().string();
    SCOPED_TRACE(path);
    auto level = LevelSettings::Load(path);
    ASSERT_TRUE(level) << level.error();
    const std::string look = LookOf(level->HeadData);
    // A material outside the hair folder gives an empty look name, so the message shows the full
    // path from the level instead.
    const LookNumbers* numbers = Baked().FindNumbers(look);
    ASSERT_TRUE(numbers) << level->HeadData.HairMaterialPath << " is not a baked look";
    EXPECT_EQ(numbers->kind, StyleKind::Haircut);
    looksUsed.insert(look);
    stylesUsed.insert(numbers->style);
    const auto& stages = level->WorkTypeSequence;
    const bool haircut = std::find(stages.begin(), stages.end(), WorkType::Haircut) != stages.end();
    // Works both ways: a haircut level whose order changes nothing fails, and so does a level
    // without that stage whose order differs from the grown hair.
    EXPECT_EQ(numbers->changedPixels > 0, haircut) << "a level without a haircut orders the hair as grown";
    if (!level->BreadPath.empty()) {
      EXPECT_TRUE(Baked().FindPicture(level->BreadPath)) << level->BreadPath;
    }
    auto material = MaterialAsset::Read(level->HeadData.HairMaterialPath);
    ASSERT_TRUE(material) << material.error();
    EXPECT_EQ(material->composer, HairComposers::kHair);
  }
  EXPECT_GE(looksUsed.size(), 16u) << "every regular level has a look of its own";
  EXPECT_GE(static_cast<int>(stylesUsed.size()), kMinStyles) << "distinct hair styles over the levels";

  auto extension = BonusLevelSettings::Load("Bonus/HairExtensionBonus");
  ASSERT_TRUE(extension) << extension.error();
  // The loader hands out the base type, and the extension's list of hairs needs the derived one.
  // The pointer owns nothing, so it is good only as long as the loaded settings are.
  auto* laid = dynamic_cast<HairExtensionBonusLevelSettings*>(extension->get());
  ASSERT_TRUE(laid);
  ASSERT_GE(laid->characters.size(), 2u);
  for (size_t i = 0; i < laid->characters.size(); ++i) {
    const std::string look = LookOf(laid->characters[i]);
    SCOPED_TRACE(look);
    const LookNumbers* numbers = Baked().FindNumbers(look);
    ASSERT_TRUE(numbers);
    EXPECT_EQ(numbers->kind, StyleKind::Extension);
    // Heads and hairs are matched by index. at() throws if there are fewer hairs than heads, where
    // [] would read past the end.
    EXPECT_EQ(laid->hairs.at(i), HairPicturePath(look, "mainTexture"));
    auto material = MaterialAsset::Read(laid->characters[i].HairMaterialPath);
    ASSERT_TRUE(material);
    EXPECT_EQ(material->composer, HairComposers::kExtension);
  }
  auto haircutBonus = BonusLevelSettings::Load("Bonus/HaircutBonus");
  ASSERT_TRUE(haircutBonus) << haircutBonus.error();
  // Only the presence of a baked look is asked for here; its kind is not checked.
  for (const HeadData& head : (*haircutBonus)->characters)
    EXPECT_TRUE(Baked().FindNumbers(LookOf(head))) << head.HairMaterialPath;
}

}  // namespace
