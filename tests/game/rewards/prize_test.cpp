// The prize kinds: what each delivers and shows, and how a prize asset that is not one is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/config/player_statistics.h"
#include "game/rewards/prize.h"
#include "tests/game/config/config_test_support.h"
#include "tests/game/rewards/reward_test_support.h"
#include "tests/support/test_world.h"

namespace {

using reward_test::Prize;

using reward_test::CountingStore;

// Loads prizes through IPrize::Load and checks them against the player's record and the interface.
// A money prize must pay its own value and pass on the place it was won, while an item prize must
// unlock its item and make it the one in use. The item kinds share one parameterised test, whose
// cases carry a getter for the thing in use. SetUp is tried on real image and text components, and
// the refusals run on small assets written to a scratch folder that becomes the resource root.
class PrizeTest : public ::testing::Test {
 protected:
  testing_support::TestWorld world_;
};

TEST_F(PrizeTest, AMoneyPrizePaysItsValueAsItIsFromWhereItWasWon) {
  auto prize = Prize("Prizes/Coins_150");
  ASSERT_TRUE(prize);
  PlayerStatistics::Level(4);  // no first-level rule and no star share apply to prizes
  int paid = 0;
  glm::vec3 from{0.0f};
  // The handler writes to locals by reference, so it is valid only while this test body runs. The
  // position starts at zero and the test pays out at three different coordinates, so a lost or
  // swapped one shows.
  PlayerStatistics::MoneyUpdated.Add(engine::EventKey{this, "paid"}, [&](int amount, glm::vec3 at) {
    paid = amount;
    from = at;
  });
  prize->PickUp({1.0f, 2.0f, 3.0f});
  EXPECT_EQ(PlayerStatistics::Money(), 150);
  EXPECT_EQ(paid, 150);
  EXPECT_EQ(from, glm::vec3(1.0f, 2.0f, 3.0f));
  EXPECT_FALSE(prize->HasItem());
  EXPECT_EQ(prize->GetName(), "");
}

struct ItemCase {
  const char* name;
  const char* path;
  const char* item;  // its name in the unlocked list
  // Called after PickUp. The case is built before the test runs, so a plain value here could not
  // show what the prize changed.
  std::function<std::string()> applied;
  // This need not equal `item`: the blanket is unlocked as "Tartan" but used by its path,
  // "Meta/Blankets/Tartan".
  const char* expected;  // what the player uses afterwards
};

class ItemPrizeTest : public ::testing::TestWithParam<ItemCase> {
 protected:
  testing_support::TestWorld world_;
};

TEST_P(ItemPrizeTest, UnlocksItsItemWithTheDotOnAndPutsItToUseInOneCommit) {
  const ItemCase& c = GetParam();
  auto counting = std::make_shared<CountingStore>();
  // Installed before the prize and the record are loaded, so the counter sees each commit from
  // then on and the record starts empty.
  engine::Prefs::Use(counting);
  auto prize = Prize(c.path);
  ASSERT_TRUE(prize);
  EXPECT_EQ(prize->GetName(), c.item);
  PlayerStatistics::GetData();  // the record is loaded (and written back) first
  const int before = counting->commits;
  prize->PickUp(glm::vec3(0.0f));
  // PickUp both unlocks the item and puts it to use; writing these separately would give 2 here.
  EXPECT_EQ(counting->commits - before, 1);
  // The whole list is compared: the item marked with "$", then an empty last entry.
  EXPECT_EQ(PlayerStatistics::GetUnlocked(), (std::vector<std::string>{std::string(c.item) + "$", ""}));
  EXPECT_EQ(c.applied(), c.expected);
  EXPECT_EQ(PlayerStatistics::Money(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ItemPrizeTest,
    ::testing::Values(ItemCase{"accessory", "Prizes/Accessory_Crown", "Accessory_Crown",
                               [] { return PlayerStatistics::CurAccessory().name; }, "Accessory_Crown"},
                      ItemCase{"mask", "Prizes/Mask_Cucumbers", "Mask_Cucumbers",
                               [] { return PlayerStatistics::Mask().name; }, "Mask_Cucumbers"},
                      ItemCase{"blanket", "Prizes/Blanket_Tartan", "Tartan",
                               [] { return PlayerStatistics::CurBlanket(); }, "Meta/Blankets/Tartan"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrizeTest, SetUpShowsThePictureAndTheValueOrNoValueForAnItem) {
  auto* image = engine::GameObject::CreateUI("Image")->AddComponent<engine::Image>();
  auto* text = engine::GameObject::CreateUI("Text")->AddComponent<engine::Text>();
  text->text = "old";
  Prize("Prizes/Coins_250")->SetUp(image, text);
  ASSERT_TRUE(image->sprite);
  EXPECT_EQ(text->text, "250");
  Prize("Prizes/Accessory_Bow")->SetUp(image, text);
  // The text still held "250" from the money prize, so an item has to clear it, not leave it
  // alone.
  EXPECT_EQ(text->text, "");
  ASSERT_TRUE(image->sprite);
  Prize("Prizes/Coins_50")->SetUp(nullptr, nullptr);  // holders are optional
  EXPECT_TRUE(world_.NoErrors());
}

TEST_F(PrizeTest, AnAssetThatIsNotAPrizeIsRefusedWithItsFileAndField) {
  config_test::ScratchFolder folder("prizes");
  engine::Resources::SetRoot(folder.path().string());
  auto write = [&](const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the asset is complete on disk
    // before Load reads it.
    std::ofstream(folder.path() / (name + ".json")) << text;
  };
  write("NoKind", R"({"prizeSprite": "x", "moneyValue": 5})");
  write("Unknown", R"({"kind": "GemPrize"})");
  write("Fraction", R"({"kind": "MoneyPrize", "moneyValue": 1.5})");
  write("Pair", R"({"kind": "AccessoryPrize", "_accessoryObject": {"Accesorie": 7}})");
  // Each fragment is only the part of the message that points at the fault, so the wording round
  // it may change.
  const std::pair<const char*, const char*> cases[] = {
      {"NoKind", "NoKind.json: \"kind\" must name"},
      {"Unknown", "unknown prize kind \"GemPrize\""},
      {"Fraction", "moneyValue"},
      {"Pair", "Accesorie"},
  };
  for (const auto& [name, fault] : cases) {
    auto prize = IPrize::Load(name);
    // Stops here if a prize did load, because the next line reads the error.
    ASSERT_FALSE(prize) << name;
    EXPECT_NE(prize.error().find(fault), std::string::npos) << name << ": " << prize.error();
  }
}

}  // namespace
