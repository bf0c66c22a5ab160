// Numbers in configuration assets and in the player's record: a value that does not fit its
// field is refused with the file and the field, never wrapped, rounded or made infinite; and the
// level and accessory rules stay defined at the largest level and count an int holds.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/json/json.h"
#include "engine/resources/resources.h"
#include "engine/store/store.h"
#include "game/config/bonus_level_settings.h"
#include "game/config/character_face_animation_settings.h"
#include "game/config/game_data.h"
#include "game/config/level_settings.h"
#include "game/config/material_asset.h"
#include "game/config/player_statistics.h"
#include "game/config/save_util.h"
#include "tests/game/config/config_test_support.h"
#include "tests/support/test_world.h"

namespace {

namespace fs = std::filesystem;

// One asset written under a scratch root and read by its loader; the loader's message.
struct AssetCase {
  const char* name;
  const char* file;  // resource path, written with ".json"
  const char* text;
  std::function<std::string(const std::string& path)> load;  // "" when it loaded
  const char* expected;                                      // the message after "<root>/<file>.json: "
  friend void PrintTo(const AssetCase& c, std::ostream* os) { *os << c.name; }
};

template <class Loaded>
std::string ErrorOf(const Loaded& loaded) {
  return loaded ? "" : loaded.error();
}

std::string LoadLevel(const std::string& path) { return ErrorOf(LevelSettings::Load(path)); }
std::string LoadMaterial(const std::string& path) { return ErrorOf(MaterialAsset::Read(path)); }
std::string LoadFaces(const std::string& path) { return ErrorOf(CharacterFaceAnimationSettings::Load(path)); }
std::string LoadBonus(const std::string& path) { return ErrorOf(BonusLevelSettings::Load(path)); }

class AssetNumbersTest : public ::testing::TestWithParam<AssetCase> {};

TEST_P(AssetNumbersTest, AreRefusedWithTheFileAndTheField) {
  const AssetCase& c = GetParam();
  config_test::ScratchFolder folder(std::string("numbers_") + c.name);
  testing_support::TestWorld world;
  engine::Resources::SetRoot(folder.path().string());
  const fs::path file = folder.path() / (std::string(c.file) + ".json");
  fs::create_directories(file.parent_path());
  std::ofstream(file) << c.text;

  const std::string message = c.load(c.file);
  EXPECT_EQ(message, file.string() + ": " + c.expected);
}

const AssetCase kAssetCases[] = {
    // 4294967618 is 2^32 + 322: read as 322 by a lenient conversion.
    {"IntPastTheIntRange", "Levels/Level_01", R"({"HeadData": {"numOfPixels": 4294967618}})", LoadLevel,
     "field 'HeadData.numOfPixels': number 4294967618 is out of range"},
    {"HugeNumberInAnIntField", "Levels/Level_01", R"({"Money": {"moneyForRound": 1e30}})", LoadLevel,
     "field 'Money.moneyForRound': expected an integer, got 1e+30"},
    {"FractionInAnIntField", "Levels/Level_01", R"({"Money": {"moneyForRound": 12.5}})", LoadLevel,
     "field 'Money.moneyForRound': expected an integer, got 12.5"},
    // A float cannot hold 1e308: it became infinity and was written back as null.
    {"GradientTimePastTheFloatRange", "Levels/Level_01",
     R"({"HeadData": {"VFXColor": {"colorKeys": [{"color": "#FFFFFF", "time": 1e308}]}}})", LoadLevel,
     "field 'HeadData.VFXColor.colorKeys[0].time': number 1e+308 is out of range"},
    {"GradientAlphaOfTheWrongType", "Levels/Level_01",
     R"({"HeadData": {"VFXColor": {"alphaKeys": [{"alpha": "full"}]}}})", LoadLevel,
     R"(field 'HeadData.VFXColor.alphaKeys[0].alpha': expected a number, got string "full")"},
    {"ColourKeyWithoutColour", "Levels/Level_01", R"({"HeadData": {"VFXColor": {"colorKeys": [{"time": 0}]}}})",
     LoadLevel, "field 'HeadData.VFXColor.colorKeys[0]': a colour key needs a \"color\""},
    {"StageKindAsANumber", "Levels/Level_01", R"({"WorkTypeSequence": [1]})", LoadLevel,
     "field 'WorkTypeSequence[0]': WorkType must be a member name"},
    {"MaterialIntPastTheIntRange", "Materials/Hair/Bob", R"({"ints": {"_Mode": 4294967618}})", LoadMaterial,
     "field 'ints._Mode': number 4294967618 is out of range"},
    {"MaterialFloatOfTheWrongType", "Materials/Hair/Bob", R"({"floats": {"cutoff": "half"}})", LoadMaterial,
     R"(field 'floats.cutoff': expected a number, got string "half")"},
    // The message used to be only "type must be number, but is string".
    {"FaceDurationOfTheWrongType", "Faces/Faces",
     R"({"data": [{"type": "Idle", "blendShapesAnimation": [{"index": 0, "animation": {"duration": "long"}}]}]})",
     LoadFaces, R"(field 'data[0].blendShapesAnimation[0].animation.duration': expected a number, got string "long")"},
    {"FaceIndexPastTheIntRange", "Faces/Faces",
     R"({"data": [{"type": "Good", "blendShapesAnimation": [{"index": 2147483648}]}]})", LoadFaces,
     "field 'data[0].blendShapesAnimation[0].index': number 2147483648 is out of range"},
    {"BonusDurationPastTheFloatRange", "Bonus/Bonus", R"({"durationSeconds": 1e39})", LoadBonus,
     "field 'durationSeconds': number 1e+39 is out of range"},
};

INSTANTIATE_TEST_SUITE_P(Fields, AssetNumbersTest, ::testing::ValuesIn(kAssetCases),
                         [](const ::testing::TestParamInfo<AssetCase>& info) { return std::string(info.param.name); });

// A referenced asset that cannot be loaded is told from where it is referenced: a bad resource
// path names no file of its own (found by fuzzing GameData).
TEST(ReferencedAssetTest, AFailureNamesTheReferencingFileAndField) {
  config_test::ScratchFolder folder("referenced");
  testing_support::TestWorld world;
  engine::Resources::SetRoot(folder.path().string());
  const fs::path file = folder.path() / "GameData.json";
  for (const auto& [text, field] :
       {std::pair{R"({"gameSettings":{"AB_BonusLvls":[""]}})", "gameSettings.AB_BonusLvls[0]: empty resource path"},
        std::pair{R"({"gameSettings":{"AB_levels":["LevelLists\\Main"]}})",
                  "gameSettings.AB_levels[0]: resource path \"LevelLists\\Main\" contains '\\'"}}) {
    std::ofstream(file) << text;
    engine::Resources::ClearCache();
    auto loaded = GameData::Load();
    ASSERT_FALSE(loaded) << text;
    EXPECT_EQ(loaded.error().rfind(file.string() + ": " + field, 0), 0u) << loaded.error();
  }
}

// --- the player's record ---

TEST(PlayerRecordNumbersTest, AnIntThatDoesNotFitMakesTheRecordUnreadableInsteadOfWrapping) {
  for (const char* text : {R"({"money":18446744073709551615})", R"({"level":1e30})", R"({"keys":2.5})"}) {
    testing_support::TestWorld world;
    engine::Prefs::SetString(PlayerStatistics::DataKey, text);
    auto read = SaveUtil::GetObjectValue<PlayerStatistics::Data>(PlayerStatistics::DataKey);
    EXPECT_FALSE(read) << text;
  }
}

// --- the largest level number and accessory count ---

class LargestNumbersTest : public ::testing::Test {
 protected:
  testing_support::TestWorld world_;
};

TEST_F(LargestNumbersTest, BonusCountOfAListOfOnlyBonusEntriesStaysAnInt) {
  const Levels levels({nullptr, nullptr, nullptr});
  EXPECT_EQ(levels.GetFinishedBonusLevelsCount(INT_MAX - 1), INT_MAX);
  EXPECT_EQ(levels.GetFinishedBonusLevelsCount(INT_MAX), INT_MAX);  // INT_MAX + 1 bonus levels, capped
}

TEST_F(LargestNumbersTest, BonusKindAndTheNextLevelAtTheLastLevelNumber) {
  GameData::Use(config_test::GameDataWithLevels({true}));
  PlayerStatistics::Level(INT_MAX);  // INT_MAX + 1 = 2^31 is a multiple of neither 5 nor 10
  EXPECT_FALSE(PlayerStatistics::IsBonusHairCutLevel());
  EXPECT_FALSE(PlayerStatistics::IsBonusHairExtensionLevel());
  PlayerStatistics::UpLevel();
  EXPECT_EQ(PlayerStatistics::Level(), INT_MAX);
}

TEST_F(LargestNumbersTest, AccessoryCountedTowardsAtTheLargestStoredCount) {
  GameData data;
  data.accessories.AccessoryPairs.resize(3);
  for (int i = 0; i < 3; ++i) data.accessories.AccessoryPairs[i].accessoryObject.name = "A" + std::to_string(i);
  GameData::Use(data);
  engine::Prefs::SetInt(GameData::Accessories::AccessoryKey, INT_MAX);
  // (2^31) mod 3 = 2
  EXPECT_EQ(GameData::GetAccessories().GetCurAccessory()->accessoryObject.name, "A2");
}

}  // namespace
