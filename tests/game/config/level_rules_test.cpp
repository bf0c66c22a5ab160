// From level number to level configuration, bonus kinds, the displayed level number, accessories
// counted by stars, and the bonus-level head draws.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/graphics/material.h"
#include "engine/graphics/pictures.h"
#include "engine/store/store.h"
#include "game/config/game_data.h"
#include "game/config/player_statistics.h"
#include "tests/game/config/config_test_support.h"
#include "tests/support/test_world.h"

namespace {

using config_test::GameDataWithLevels;

// Checks how a level number leads to settings, bonus kind and displayed number, and how stars lead
// to accessories. Tests that need a special level list install one with GameData::Use; the others
// read the shipped data. Progress goes through the static PlayerStatistics and Prefs, so a test
// sets the level or the stars first and then asks for the result. The world is a member of the
// fixture and is built anew for each test, which keeps that shared state from leaking between
// tests.
class LevelRulesTest : public ::testing::Test {
 protected:
  testing_support::TestWorld world_;
};

TEST_F(LevelRulesTest, LevelNumbersPastTheListWrapToTheFirstEntriesInOrder) {
  GameData::Use(GameDataWithLevels({false, false, false, false, false}));
  const Levels& levels = GameData::GetSettings().levels();
  struct Case {
    int level;
    int entry;
  };
  // The money of a regular entry equals its index, so it tells which entry was chosen. With 5
  // entries, level 12 gives 12 % 5 = 2 and level 1004 gives 4.
  for (Case c : {Case{0, 0}, {4, 4}, {5, 0}, {6, 1}, {12, 2}, {1004, 4}}) {
    auto settings = levels.GetLevelSettings(c.level);
    ASSERT_NE(settings, nullptr) << c.level;
    EXPECT_EQ(settings->Money.moneyForRound, c.entry) << "level " << c.level;
  }
}

TEST_F(LevelRulesTest, BonusKindFollowsTheLevelNumberPlusOneNotTheEntryIndex) {
  // Entry 2 of 3 is empty, so levels 2, 5, 8, ... are bonus levels of a kind chosen by Level + 1.
  GameData::Use(GameDataWithLevels({false, false, true}));
  struct Case {
    int level;
    bool bonus, hairCut, hairExtension;
  };
  // Level 14 has number 15 and is a haircut level, while level 29 has number 30 and is a
  // hair-extension level. Levels 2 and 5 have numbers 3 and 6, so they are bonus levels of neither
  // kind. Level 9 has number 10, but it falls on entry 0, a regular one, so both kinds are false.
  for (Case c : {Case{2, true, false, false},
                 {5, true, false, false},
                 {14, true, true, false},
                 {29, true, false, true},
                 {3, false, false, false},
                 {9, false, false, false}}) {
    PlayerStatistics::Level(c.level);
    EXPECT_EQ(PlayerStatistics::IsBonusLevel(), c.bonus) << c.level;
    EXPECT_EQ(PlayerStatistics::IsBonusHairCutLevel(), c.hairCut) << c.level;
    EXPECT_EQ(PlayerStatistics::IsBonusHairExtensionLevel(), c.hairExtension) << c.level;
    const auto& bonusSettings = GameData::GetSettings().AB_BonusLvls;
    // Only hair-extension levels use the second settings. The first serves as the default, even
    // for level 2, which has no kind, and for regular levels.
    EXPECT_EQ(GameData::GetSettings().bonusLevelSettings(), bonusSettings[c.hairExtension ? 1 : 0]) << c.level;
  }
}

TEST_F(LevelRulesTest, ShippedListHasItsBonusLevelsAtDisplayedFiveTenFifteenAndTwenty) {
  struct Case {
    int level;
    bool hairCut, hairExtension;
  };
  // Levels 24 and 39 are past the 20 entries and wrap to entries 4 and 19, which are bonus slots.
  for (Case c : {Case{4, true, false},
                 {9, false, true},
                 {14, true, false},
                 {19, false, true},
                 {24, true, false},
                 {39, false, true}}) {
    PlayerStatistics::Level(c.level);
    EXPECT_TRUE(PlayerStatistics::IsBonusLevel()) << c.level;
    EXPECT_EQ(PlayerStatistics::IsBonusHairCutLevel(), c.hairCut) << c.level;
    EXPECT_EQ(PlayerStatistics::IsBonusHairExtensionLevel(), c.hairExtension) << c.level;
  }
  for (int regular : {0, 1, 3, 5, 18, 20}) {
    PlayerStatistics::Level(regular);
    EXPECT_FALSE(PlayerStatistics::IsBonusLevel()) << regular;
  }
}

TEST_F(LevelRulesTest, DisplayedNumberCountsRegularLevelsOnlyOnEveryPassThroughTheList) {
  const std::vector<bool> pattern{false, false, true, false, true, false, false};
  GameData::Use(GameDataWithLevels(pattern));
  const Levels& levels = GameData::GetSettings().levels();
  int regularBefore = 0;
  // Five passes over 7 entries, 35 levels in all, so an error that builds up from pass to pass
  // would show.
  for (int level = 0; level < 5 * static_cast<int>(pattern.size()); ++level) {
    if (pattern[level % pattern.size()]) continue;  // the meta screen shows no number for a bonus level
    // For level 10 the finished bonus levels are 2, 4 and 9, so the number is 10 - 3 + 1 = 8. The
    // regular levels before it are 0, 1, 3, 5, 6, 7 and 8, which makes it the eighth as well.
    EXPECT_EQ(level - levels.GetFinishedBonusLevelsCount(level) + 1, regularBefore + 1) << level;
    ++regularBefore;
  }
  // The count includes the level asked about: it is 0 for level 1 and already 1 for level 2,
  // itself a bonus entry.
  EXPECT_EQ(levels.GetFinishedBonusLevelsCount(1), 0);
  EXPECT_EQ(levels.GetFinishedBonusLevelsCount(2), 1);
  EXPECT_EQ(levels.GetFinishedBonusLevelsCount(6), 2);
  EXPECT_EQ(levels.GetFinishedBonusLevelsCount(9), 3);  // a full pass (2) plus entry 2 of the next
}

TEST_F(LevelRulesTest, AnEmptyLevelListGivesNoSettingsInsteadOfDividingByZero) {
  GameData::Use(GameData{});
  // Null is also the answer for a bonus entry, so a null result alone does not tell an empty list
  // from a bonus level.
  EXPECT_EQ(GameData::GetSettings().levels().GetLevelSettings(7), nullptr);
  EXPECT_EQ(GameData::GetSettings().levels().GetFinishedBonusLevelsCount(7), 0);
}

TEST_F(LevelRulesTest, GetPercentIsTheShareOfStarsCappedAtOne) {
  GameData::Accessories::Accesory accessory;
  accessory.starsToUnlock = 6;
  EXPECT_FLOAT_EQ(accessory.GetPercent(3), 0.5f);
  // 9 of 6 stars would be 1.5, which is cut to 1.
  EXPECT_FLOAT_EQ(accessory.GetPercent(9), 1.0f);
  EXPECT_FLOAT_EQ(accessory.GetPercent(0), 0.0f);
  accessory.starsToUnlock = 0;
  EXPECT_FLOAT_EQ(accessory.GetPercent(2), 1.0f);  // no division by zero
}

TEST_F(LevelRulesTest, NewPlayerCountsTowardsTheSecondAccessoryAndTheFirstComesWhenTheCountWraps) {
  const auto& accessories = GameData::GetAccessories();
  const auto& pairs = accessories.AccessoryPairs;
  ASSERT_GE(pairs.size(), 2u);
  EXPECT_EQ(accessories.GetCurAccessory()->accessoryObject, pairs[1].accessoryObject);
  // The current accessory is the one after the stored count, wrapping at the end. With 6 pairs a
  // stored 5 leads to 6 % 6 = 0, while the fresh store above led to index 1.
  engine::Prefs::SetInt(GameData::Accessories::AccessoryKey, static_cast<int>(pairs.size()) - 1);
  EXPECT_EQ(accessories.GetCurAccessory()->accessoryObject, pairs[0].accessoryObject);
}

TEST_F(LevelRulesTest, NextAccessoryPaysItsStarsAndUnlocksItWithItsDotOn) {
  const auto& accessories = GameData::GetAccessories();
  // Taken as a copy, because the current accessory is a different one after NextAccessory.
  const auto current = *accessories.GetCurAccessory();
  // Two stars more than the price, so the remainder shows that exactly the price was paid.
  PlayerStatistics::AddStars(current.starsToUnlock + 2);

  accessories.NextAccessory();

  EXPECT_EQ(PlayerStatistics::TotalStars(), 2);
  EXPECT_EQ(engine::Prefs::GetInt(GameData::Accessories::AccessoryKey), 1);
  // The dollar sign after the name is how the dot is stored. The list ends with an empty string,
  // which code that walks it has to expect.
  EXPECT_EQ(PlayerStatistics::GetUnlocked(), (std::vector<std::string>{current.accessoryObject.name + "$", ""}));
  EXPECT_EQ(accessories.GetCurAccessory()->accessoryObject, accessories.AccessoryPairs[2].accessoryObject);
}

TEST_F(LevelRulesTest, GetToolGivesTheTemplateOfTheFirstEntryOfThatKindAndNoneWithoutOne) {
  GameData data;
  // Two entries of one kind show that the first one wins, whatever follows it.
  data.templates.ToolControllers = {{WorkType::Haircut, {"Scissors"}}, {WorkType::Haircut, {"Clippers"}}};
  EXPECT_EQ(data.templates.GetTool(WorkType::Haircut).name, "Scissors");
  EXPECT_FALSE(data.templates.GetTool(WorkType::Foam));
}

TEST_F(LevelRulesTest, FaceAnimationsHaveIdleAngryAndGoodOverTheSixBlendShapes) {
  const auto& faces = GameData::GetSettings().characterFaceAnimationSettings;
  for (auto type :
       {CharacterFaceAnimationType::Idle, CharacterFaceAnimationType::Angry, CharacterFaceAnimationType::Good}) {
    auto entry = faces.FindData(type);
    ASSERT_TRUE(entry) << CharacterFaceAnimationTypeName(type);
    std::vector<int> indexes;
    for (const auto& shape : entry->blendShapesAnimation) indexes.push_back(shape.index);
    // Compares the order too, so the shapes in the face data must be listed from 0 to 5.
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  }
  EXPECT_FALSE(faces.FindData(CharacterFaceAnimationType::None));
}

// --- bonus heads ---

HeadData Head(const std::string& name) {
  // The template name doubles as a label that tells the test which head was drawn.
  HeadData head;
  head.SkinMeshRenderer.name = name;
  return head;
}

TEST_F(LevelRulesTest, HairExtensionDrawAlternatesBetweenTwoHeadsStartingWithTheSecond) {
  HairExtensionBonusLevelSettings settings;
  settings.characters = {Head("A"), Head("B")};
  engine::Random::InitState(7);
  std::string draws;
  // A draw does not repeat the previous head, so with two heads the order is fixed whatever the
  // random numbers are. The first draw gives B because the starting state counts A as the previous
  // one.
  for (int i = 0; i < 6; ++i) draws += settings.GetRandomCharacter().SkinMeshRenderer.name;
  EXPECT_EQ(draws, "BABABA");
}

TEST_F(LevelRulesTest, HairExtensionDrawWithOneHeadReturnsItInsteadOfLoopingForever) {
  HairExtensionBonusLevelSettings settings;
  // With a single head there is no other one to pick, so the rule against repeats has to give way.
  settings.characters = {Head("Only")};
  EXPECT_EQ(settings.GetRandomCharacter().SkinMeshRenderer.name, "Only");
  EXPECT_EQ(settings.GetRandomCharacter().SkinMeshRenderer.name, "Only");
}

TEST_F(LevelRulesTest, HairExtensionDrawPutsTheHeadsHairOnItsSharedMaterialAndTheOrderedLookFollows) {
  PlayerStatistics::Level(9);  // a hair-extension bonus level of the shipped list
  auto bonus = GameData::GetSettings().bonusLevelSettings();
  // The cast gives null if the level led to the other bonus settings. The pointer stays valid
  // because the shared pointer above keeps the object alive.
  auto* extension = dynamic_cast<HairExtensionBonusLevelSettings*>(bonus.get());
  ASSERT_NE(extension, nullptr);

  HeadData head = extension->GetRandomCharacter();

  // After the draw, previousIndex is the position of the head just drawn. The hairs and the heads
  // share positions, so it also selects the picture to compare with.
  auto hair = engine::Pictures::Load(extension->hairs[extension->previousIndex]);
  ASSERT_TRUE(hair) << hair.error();
  EXPECT_EQ(head.HairMaterial()->GetTexture(HeadData::MainTextureName), hair.value());
  EXPECT_EQ(head.OrderedHair(), hair.value());
  EXPECT_EQ(head.OrderedSprite()->texture(), hair.value());
}

TEST_F(LevelRulesTest, OrdinaryBonusDrawReturnsOneOfItsHeads) {
  ShavingOffBonusLevelSettings settings;
  settings.characters = {Head("A"), Head("B"), Head("C")};
  // Checks only that a draw stays inside the list, not how often each head comes.
  for (int i = 0; i < 20; ++i) {
    auto name = settings.GetRandomCharacter().SkinMeshRenderer.name;
    EXPECT_TRUE(name == "A" || name == "B" || name == "C") << name;
  }
}

TEST_F(LevelRulesTest, HaircutBonusPixelsAreTheHairPixelsOverThreeHundredUpToAFullHead) {
  // 30000 / 300 is 100. 899999 / 300 is just under 3000 and is rounded down to 2999, so the limit
  // is first reached at 900000 hair pixels.
  EXPECT_EQ(ShavingOffBonusLevelSettings::PixelsToCut(30000), 100);
  EXPECT_EQ(ShavingOffBonusLevelSettings::PixelsToCut(899999), 2999);
  EXPECT_EQ(ShavingOffBonusLevelSettings::PixelsToCut(1500000), 3000);  // not 5000
}

}  // namespace
