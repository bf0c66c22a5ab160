// The content check on the shipped assets and on copies broken in one place each.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/json/json.h"
#include "engine/resources/resources.h"
#include "game/config/content_check.h"
#include "game/config/game_data.h"
#include "game/game_setup.h"
#include "tests/game/config/config_test_support.h"
#include "tests/support/test_world.h"

namespace {

namespace fs = std::filesystem;

std::string Joined(const std::vector<std::string>& faults) {
  std::string text;
  for (const auto& fault : faults) text += fault + "\n";
  return text;
}

TEST(ContentCheckTest, ShippedAssetsPass) {
  testing_support::TestWorld world;
  game::RegisterGame();
  auto faults = CheckContent();
  EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST(ContentCheckTest, ShippedContentHasTheTwentyEntryListItsBonusSlotsAndRisingAccessories) {
  testing_support::TestWorld world;
  auto data = GameData::Load();
  ASSERT_TRUE(data) << data.error();
  const Levels& levels = data->gameSettings.levels();
  ASSERT_EQ(levels.Count(), 20);
  std::vector<int> bonus;
  for (int i = 0; i < levels.Count(); ++i)
    if (!levels.GetLevelSettings(i)) bonus.push_back(i);
  EXPECT_EQ(bonus, (std::vector<int>{4, 9, 14, 19}));
  EXPECT_EQ(levels.GetLevelSettings(0)->WorkTypeSequence, std::vector<WorkType>{WorkType::Haircut});

  const auto& pairs = data->accessories.AccessoryPairs;
  ASSERT_GE(pairs.size(), 6u);
  for (size_t i = 1; i < pairs.size(); ++i) EXPECT_GT(pairs[i].starsToUnlock, pairs[i - 1].starsToUnlock);
  ASSERT_EQ(data->gameSettings.AB_BonusLvls.size(), 2u);
  EXPECT_EQ(data->gameSettings.AB_BonusLvls[1]->kind(), HairExtensionBonusLevelSettings::Kind);
}

// --- broken copies ---

using Json = engine::Json;

Json ReadJson(const fs::path& file) { return Json::parse(std::ifstream(file)); }
void WriteJson(const fs::path& file, const Json& json) { std::ofstream(file) << json.dump(2); }
void EditJson(const fs::path& file, const std::function<void(Json&)>& edit) {
  Json json = ReadJson(file);
  edit(json);
  WriteJson(file, json);
}

struct BrokenCase {
  const char* name;
  std::function<void(const fs::path& root)> breakIt;
  const char* expectedFault;  // a fragment of one message; "" for none at all
};

class BrokenContentTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenContentTest, IsReportedWithTheFileAndTheFault) {
  const BrokenCase& c = GetParam();
  config_test::ScratchFolder folder(std::string("content_") + c.name);
  fs::copy(BARBER_ASSETS_DIR, folder.path(), fs::copy_options::recursive);
  c.breakIt(folder.path());

  testing_support::TestWorld world;
  engine::Resources::SetRoot(folder.path().string());
  game::RegisterGame();
  const std::string faults = Joined(CheckContent());

  if (std::string(c.expectedFault).empty()) {
    EXPECT_EQ(faults, "");
  } else {
    EXPECT_NE(faults.find(c.expectedFault), std::string::npos) << "faults:\n" << faults;
  }
}

const BrokenCase kBrokenCases[] = {
    {"Unchanged", [](const fs::path&) {}, ""},
    {"GameDataNotJson", [](const fs::path& r) { std::ofstream(r / "GameData.json") << "{\"accessories\": "; },
     "GameData.json"},
    {"StageKindTwice",
     [](const fs::path& r) {
       EditJson(r / "Levels/Level_06.json", [](Json& j) {
         j["WorkTypeSequence"] = {"Haircut", "HairColor", "Haircut"};
       });
     },
     "Level_06.json: stage kind Haircut occurs twice"},
    {"UnknownStageKind",
     [](const fs::path& r) { EditJson(r / "Levels/Level_02.json", [](Json& j) { j["WorkTypeSequence"] = {"Trim"}; }); },
     "unknown WorkType \"Trim\""},
    {"StageKindWithoutTool",
     [](const fs::path& r) {
       EditJson(r / "GameData.json", [](Json& j) {
         auto& tools = j["templates"]["ToolControllers"];
         for (auto it = tools.begin(); it != tools.end(); ++it)
           if ((*it)["type"] == "Foam") {
             tools.erase(it);
             break;
           }
       });
     },
     "stage kind Foam has no tool template"},
    {"FirstLevelIsBonus",
     [](const fs::path& r) { EditJson(r / "LevelLists/Main.json", [](Json& j) { j["configs"][0] = nullptr; }); },
     "level number 0 (the first entry) must not be a bonus level"},
    {"OneBonusSettings",
     [](const fs::path& r) {
       EditJson(r / "GameData.json", [](Json& j) { j["gameSettings"]["AB_BonusLvls"] = {"Bonus/HaircutBonus"}; });
     },
     "must name two bonus settings"},
    {"NoStartingPicture",
     [](const fs::path& r) {
       EditJson(r / "Levels/Level_03.json", [](Json& j) { j["EvalData"]["Starting_32"] = ""; });
     },
     "Level_03.json: a regular level needs a starting picture"},
    {"MissingStartingPictureFile", [](const fs::path& r) { fs::remove(r / "Hair/Fringe/Starting_32.png"); },
     "Starting_32"},
    {"PictureSizesDiffer",
     [](const fs::path& r) {
       EditJson(r / "Materials/Hair/Bob.json", [](Json& j) { j["textures"]["OrderedHair"] = "Hair/Bob/Starting_32"; });
     },
     "Bob.json: mainTexture is 256x256 but OrderedHair is 32x32"},
    {"StartingPictureNot32",
     [](const fs::path& r) {
       EditJson(r / "Levels/Level_01.json", [](Json& j) { j["EvalData"]["Starting_32"] = "Hair/Bob/mainTexture"; });
     },
     "Starting_32 is 256x256"},
    {"StarsToUnlockZero",
     [](const fs::path& r) {
       EditJson(r / "GameData.json", [](Json& j) { j["accessories"]["AccessoryPairs"][2]["starsToUnlock"] = 0; });
     },
     "accessory 2: starsToUnlock must be above 0"},
    {"HairsDoNotMatchHeads",
     [](const fs::path& r) { EditJson(r / "Bonus/HairExtensionBonus.json", [](Json& j) { j["hairs"].erase(1); }); },
     "hairs has 1 pictures for 2 heads"},
    {"RegularHeadSharesAHairExtensionMaterial",
     [](const fs::path& r) {
       EditJson(r / "Levels/Level_01.json",
                [](Json& j) { j["HeadData"]["HairMaterial"] = "Materials/Hair/ExtensionA"; });
     },
     "is also a hair-extension head's material"},
    {"UnregisteredTemplateName",
     [](const fs::path& r) {
       EditJson(r / "GameData.json", [](Json& j) { j["templates"]["character"] = "Charactr"; });
     },
     "templates.character \"Charactr\" is not a registered template"},
    {"FoamWithoutBeard",
     [](const fs::path& r) { EditJson(r / "Levels/Level_09.json", [](Json& j) { j["Bread"] = ""; }); },
     "Foam and Shaving stages need a beard"},
    // --- the barbershop
    {"UpgradeKindWithTooFewOptions",
     [](const fs::path& r) { EditJson(r / "Meta/Upgrades/Mirror.json", [](Json& j) { j["Upgrades"].erase(2); }); },
     "Mirror.json: 2 options; the upgrade window has 3 buttons"},
    {"UnknownUpgradeKind",
     [](const fs::path& r) {
       EditJson(r / "Meta/Upgrades/UpgradeData.json", [](Json& j) { j["upgradePairs"][1]["upgradeType"] = "lamp"; });
     },
     "unknown UpgradeType \"lamp\""},
    {"UpgradeWithoutTemplate",
     [](const fs::path& r) {
       EditJson(r / "Meta/Upgrades/Shelf.json", [](Json& j) { j["Upgrades"][0]["UpgradeTemplate"] = "Upgrade_Shelf"; });
     },
     "Shelf.json: Upgrades[0]: no template named \"Upgrade_Shelf\""},
    {"TwoOptionsOfOneTemplate",
     [](const fs::path& r) {
       EditJson(r / "Meta/Upgrades/Green.json",
                [](Json& j) { j["Upgrades"][1]["UpgradeTemplate"] = j["Upgrades"][0]["UpgradeTemplate"]; });
     },
     "is another option's too"},
    // The two faults that would leave a roulette without its slot (and the click blocker up).
    {"TabWithMoreItemsThanSlots",
     [](const fs::path& r) {
       EditJson(r / "Meta/Collection/Masks.json", [](Json& j) {
         Json extra = j["_customizableItems"][0];
         extra["Accessory"]["Accesorie"] = "Mask_Extra";
         j["_customizableItems"].push_back(extra);
       });
     },
     "Masks.json: 7 items for 6 slots"},
    {"TabWithTwoItemsOfOneName",
     [](const fs::path& r) {
       EditJson(r / "Meta/Collection/Accessories.json",
                [](Json& j) { j["_customizableItems"][3]["Accessory"] = j["_customizableItems"][1]["Accessory"]; });
     },
     "a second item named \"Accessory_Glasses\""},
    {"BlanketWhoseSkinIsNotItsItem",
     [](const fs::path& r) {
       EditJson(r / "Meta/Collection/Blankets.json",
                [](Json& j) { j["_customizableItems"][2]["_skin"] = "Meta/Blankets/Dots"; });
     },
     "_skin and Accessory.Skin differ"},
    {"MaskInTheAccessoriesTab",
     [](const fs::path& r) {
       EditJson(r / "Meta/Collection/Accessories.json", [](Json& j) { j["_customizableItems"][0]["kind"] = "mask"; });
     },
     "an item of another tab's kind"},
    {"StarAccessoryWithoutSlot",
     [](const fs::path& r) {
       EditJson(r / "Meta/Collection/Accessories.json", [](Json& j) { j["_customizableItems"].erase(5); });
     },
     "no slot for \"Accessory_Flower\", which the stars unlock"},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, BrokenContentTest, ::testing::ValuesIn(kBrokenCases),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

}  // namespace
