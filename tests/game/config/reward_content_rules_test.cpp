// The content rules of the reward assets, on copies of the shipped assets broken in one place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/json/json.h"
#include "engine/resources/resources.h"
#include "game/config/content_check.h"
#include "game/game_setup.h"
#include "tests/game/config/config_test_support.h"
#include "tests/support/test_world.h"

namespace {

namespace fs = std::filesystem;
using Json = engine::Json;

// Breaks one rule at a time in a copy of the shipped reward assets and expects the content check
// to name the fault. Each case carries a function that edits a JSON file under the copied root;
// EditJson parses the file, applies the edit and writes it back. The test then points Resources at
// the copy, registers the game and runs CheckContent. That order matters, since the check must see
// the broken files and not the shipped ones.
void EditJson(const fs::path& file, const std::function<void(Json&)>& edit) {
  // The temporary input stream closes at the end of this statement, before the file is opened
  // again for writing and emptied.
  Json json = Json::parse(std::ifstream(file));
  edit(json);
  std::ofstream(file) << json.dump(2);
}

struct BrokenReward {
  const char* name;
  std::function<void(const fs::path& root)> breakIt;
  // Must be specific enough to identify this fault, since all messages are searched as one text.
  const char* expectedFault;  // a fragment of one message
};

class BrokenRewardTest : public ::testing::TestWithParam<BrokenReward> {};

TEST_P(BrokenRewardTest, IsReportedWithTheFileAndTheFault) {
  const BrokenReward& c = GetParam();
  // The case name is part of the folder name, so cases do not share a copy.
  config_test::ScratchFolder folder(std::string("rewards_") + c.name);
  // The whole tree is copied because rewards refer to prizes, accessories and GameData in other
  // files.
  fs::copy(BARBER_ASSETS_DIR, folder.path(), fs::copy_options::recursive);
  c.breakIt(folder.path());

  testing_support::TestWorld world;
  // Set after the world is built, so that this root is the one in force when the game is
  // registered and checked.
  engine::Resources::SetRoot(folder.path().string());
  game::RegisterGame();
  std::string faults;
  // One edit may cause several messages; they are joined so that the expected one may stand
  // anywhere and a failure prints them all.
  for (const auto& fault : CheckContent()) faults += fault + "\n";
  EXPECT_NE(faults.find(c.expectedFault), std::string::npos) << "faults:\n" << faults;
}

auto Wheel = [](const fs::path& r, const std::function<void(Json&)>& edit) {
  EditJson(r / "Rewards/WheelOfFortune.json", edit);
};

// Counts and indexes are broken by the smallest step: 8 prizes become 7 or 9, and index 8 is the
// first past 0..7.
const BrokenReward kBrokenRewards[] = {
    {"WheelSetUpShortOfASegment",
     [](const fs::path& r) { Wheel(r, [](Json& j) { j["_wheelSetUps"][1]["curWheel"].erase(0); }); },
     "WheelOfFortune.json: _wheelSetUps[1]: curWheel has 7 prizes for the wheel's 8 segments"},
    {"WheelSetUpWithAPrizeTooMany",
     [](const fs::path& r) {
       Wheel(r, [](Json& j) { j["_wheelSetUps"][0]["curWheel"].push_back("Prizes/Coins_50"); });
     },
     "curWheel has 9 prizes for the wheel's 8 segments"},
    {"TopPrizeIndexOffTheWheel",
     [](const fs::path& r) { Wheel(r, [](Json& j) {
                               j["_wheelSetUps"][0]["_topPrizeIndexes"] = {3, 8};
                             }); },
     "_wheelSetUps[0]: top-prize index 8 is not a segment (0..7)"},
    {"TopPrizeOnMoney",
     [](const fs::path& r) { Wheel(r, [](Json& j) { j["_wheelSetUps"][0]["_topPrizeIndexes"] = {0}; }); },
     "segment 0 is a top prize but \"Prizes/Coins_50\" is not an item"},
    {"NoWheelSetUp", [](const fs::path& r) { Wheel(r, [](Json& j) { j["_wheelSetUps"] = Json::array(); }); },
     "_wheelSetUps is empty"},
    {"PrizeNamingAnUnknownAccessory",
     [](const fs::path& r) {
       EditJson(r / "Prizes/Accessory_Cap.json", [](Json& j) { j["_accessoryObject"]["Accesorie"] = "Accessory_Hat"; });
     },
     "Accessory_Cap.json: \"Accessory_Hat\" is not one of the collection's accessories"},
    {"PrizeNamingAnUnknownMask",
     [](const fs::path& r) {
       EditJson(r / "Prizes/Mask_Clay.json", [](Json& j) { j["_accessoryObject"]["Accesorie"] = "Mask_Mud"; });
     },
     "Mask_Clay.json: \"Mask_Mud\" is not one of the collection's masks"},
    {"PrizeNamingABlanketTheCollectionHasNot",
     [](const fs::path& r) {
       // The prize holds a path, but the message names only its last part, "Plaid".
       EditJson(r / "Prizes/Blanket_Dots.json", [](Json& j) { j["_accessoryObject"]["Skin"] = "Meta/Blankets/Plaid"; });
     },
     "Blanket_Dots.json: \"Plaid\" is not one of the collection's blankets"},
    {"MoneyPrizeOfNothing",
     [](const fs::path& r) { EditJson(r / "Prizes/Coins_100.json", [](Json& j) { j["moneyValue"] = 0; }); },
     "Coins_100.json: a MoneyPrize must pay more than 0"},
    {"PrizeOfAnUnknownKind",
     [](const fs::path& r) { EditJson(r / "Prizes/Coins_100.json", [](Json& j) { j["kind"] = "GemPrize"; }); },
     "unknown prize kind \"GemPrize\""},
    {"PrizeListNamingAMissingPrize",
     [](const fs::path& r) {
       // The list itself stays valid JSON and fails on loading the prize it names, so the fault is
       // reported under the GameData field that refers to the list.
       EditJson(r / "Rewards/ChestPrizes.json", [](Json& j) { j["regularPrizes"].push_back("Prizes/Coins_7"); });
     },
     "chest.ChestPrizes:"},
    {"DefaultPrizeIsAnItem",
     [](const fs::path& r) {
       // The default prize has to be something other than an item, so a mask is enough to break
       // the rule.
       EditJson(r / "Rewards/OneChest.json", [](Json& j) { j["_defaultPrize"] = "Prizes/Mask_Hero"; });
     },
     "OneChest.json: _defaultPrize \"Prizes/Mask_Hero\" is an item"},
    {"NoRegularPrizes",
     [](const fs::path& r) {
       // The field stays present but empty, which tests the rule on content and not the handling
       // of a missing field.
       EditJson(r / "Rewards/ChestPrizes.json", [](Json& j) { j["regularPrizes"] = Json::array(); });
     },
     "ChestPrizes.json: regularPrizes is empty"},
    {"NoSingleChestAsset",
     [](const fs::path& r) { EditJson(r / "GameData.json", [](Json& j) { j["chest"]["OneChestSettings"] = ""; }); },
     "chest.OneChestSettings names no asset"},
};

INSTANTIATE_TEST_SUITE_P(Rewards, BrokenRewardTest, ::testing::ValuesIn(kBrokenRewards),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
