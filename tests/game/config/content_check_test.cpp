// The content check on the shipped assets and on copies broken in one place each.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/game_object.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/skinned_mesh_renderer.h"
#include "engine/graphics/texture2d.h"
#include "engine/json/json.h"
#include "engine/resources/resources.h"
#include "game/config/content_check.h"
#include "game/config/game_data.h"
#include "game/config/placeholder_templates.h"
#include "game/game_setup.h"
#include "game/mechanics/hair_composers.h"
#include "game/mechanics/head_mesh.h"
#include "game/scenes/character_template.h"
#include "tests/game/config/config_test_support.h"
#include "tests/support/test_world.h"

namespace {

namespace fs = std::filesystem;

// Exercises CheckContent on the assets the test world provides and on damaged copies. Two tests
// read the shipped settings and build the default head, pinning numbers the check relies on. The
// parameterized test takes one table row, copies the assets to a scratch folder, lets the row
// damage the copy, points the resource root at it and runs the check. Faults come back as a list
// of strings, which is joined into one text so that a row can look for a fragment and a failed
// test can print the whole list.
std::string Joined(const std::vector<std::string>& faults) {
  std::string text;
  for (const auto& fault : faults) text += fault + "\n";
  return text;
}

// The game is registered before the check because template names in the content are compared with
// the registered ones. The joined list is printed on failure, so a bad asset is named in the test
// output.
TEST(ContentCheckTest, ShippedAssetsPass) {
  testing_support::TestWorld world;
  game::RegisterGame();
  auto faults = CheckContent();
  EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST(ContentCheckTest, ShippedContentHasTheTwentyEntryListItsBonusSlotsAndRisingAccessories) {
  testing_support::TestWorld world;
  auto data = GameData::Load();
  // Loading gives either data or an error text, so the test stops here with that text instead of
  // dereferencing a failed result below.
  ASSERT_TRUE(data) << data.error();
  const Levels& levels = data->gameSettings.levels();
  ASSERT_EQ(levels.Count(), 20);
  std::vector<int> bonus;
  // A bonus slot is an entry for which GetLevelSettings returns null. With 20 entries the null
  // ones must be 4, 9, 14 and 19, which players count as levels 5, 10, 15 and 20.
  for (int i = 0; i < levels.Count(); ++i)
    if (!levels.GetLevelSettings(i)) bonus.push_back(i);
  EXPECT_EQ(bonus, (std::vector<int>{4, 9, 14, 19}));
  EXPECT_EQ(levels.GetLevelSettings(0)->WorkTypeSequence, std::vector<WorkType>{WorkType::Haircut});

  const auto& pairs = data->accessories.AccessoryPairs;
  ASSERT_GE(pairs.size(), 6u);
  // Starts at 1 to compare with the entry before. The comparison is strict, so two accessories
  // with the same price in stars fail as well.
  for (size_t i = 1; i < pairs.size(); ++i) EXPECT_GT(pairs[i].starsToUnlock, pairs[i - 1].starsToUnlock);
  // Must stop the test when it fails, since the next line reads element 1.
  ASSERT_EQ(data->gameSettings.AB_BonusLvls.size(), 2u);
  EXPECT_EQ(data->gameSettings.AB_BonusLvls[1]->kind(), HairExtensionBonusLevelSettings::Kind);
}

// The check knows the head's blend shapes without building it; the head it would build must agree.
TEST(ContentCheckTest, TheHeadTemplateHasTheBlendShapesTheFaceCheckAllows) {
  testing_support::TestWorld world;
  game::RegisterGame();
  engine::GameObject* head = engine::Templates::Instantiate(character_template::kDefaultHeadTemplateName, nullptr);
  ASSERT_NE(head, nullptr);
  auto* skin = head->GetComponent<engine::SkinnedMeshRenderer>();
  ASSERT_NE(skin, nullptr);
  ASSERT_TRUE(skin->sharedMesh());
  // Only the count is compared, not the names. Adding a blend shape to the head without adding its
  // name to kHeadBlendShapeNames, or the reverse, fails here.
  EXPECT_EQ(skin->sharedMesh()->blendShapeCount(), static_cast<int>(kHeadBlendShapeNames.size()));
}

// --- broken copies ---

using Json = engine::Json;
// Relative to the assets root, with no leading slash: joining a folder with an absolute path would
// drop the folder, and the edit would miss the copy.
const char* const kFaces = "Faces/CharacterFaceAnimationSettings.json";

Json ReadJson(const fs::path& file) { return Json::parse(std::ifstream(file)); }
// The stream is a temporary that closes at the end of the statement, so the text is fully on disk
// before the check opens the file.
void WriteJson(const fs::path& file, const Json& json) { std::ofstream(file) << json.dump(2); }
// Rewrites the whole file after the edit has changed the parsed document in place. Layout may
// change along the way, so a fault has to come from the values and not from the formatting.
void EditJson(const fs::path& file, const std::function<void(Json&)>& edit) {
  Json json = ReadJson(file);
  edit(json);
  WriteJson(file, json);
}

// The name serves twice, as part of the scratch folder's name and as the test's name in
// GoogleTest. It therefore has to be unique in the table and made of letters, digits and
// underscores.
struct BrokenCase {
  const char* name;
  // Runs before the test world exists and before the resource root is moved, so it must reach its
  // files through the root it is given, not through resource paths.
  std::function<void(const fs::path& root)> breakIt;
  const char* expectedFault;  // a fragment of one message; "" for none at all
};

class BrokenContentTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenContentTest, IsReportedWithTheFileAndTheFault) {
  const BrokenCase& c = GetParam();
  config_test::ScratchFolder folder(std::string("content_") + c.name);
  // The recursive option is needed because a plain directory copy takes only the files directly
  // inside and skips the subfolders. Damage is done to this copy, so the shipped assets stay as
  // they are for the other rows.
  fs::copy(BARBER_ASSETS_DIR, folder.path(), fs::copy_options::recursive);
  c.breakIt(folder.path());

  // Constructing the world resets the statics, so the root is set after it; the other way round
  // the check would not read the damaged copy. The folder is declared earlier and is thus
  // destroyed later, after the world is gone.
  testing_support::TestWorld world;
  engine::Resources::SetRoot(folder.path().string());
  game::RegisterGame();
  const std::string faults = Joined(CheckContent());

  // An empty fragment would be found at the start of any text, so a row that expects no faults
  // needs an exact comparison. The other rows pass as soon as their fragment occurs, even if the
  // same damage causes further faults.
  if (std::string(c.expectedFault).empty()) {
    EXPECT_EQ(faults, "");
  } else {
    EXPECT_NE(faults.find(c.expectedFault), std::string::npos) << "faults:\n" << faults;
  }
}

// The Unchanged row is the control: it shows that an undamaged copy passes, so the faults in later
// rows come from their edits. Expected texts often include the file name, which pins where the
// fault is reported. In NestedTooDeep the whole input is on one line and starts with brackets, so
// column 65 means that 64 levels are accepted and the 65th is refused.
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
         // Erasing invalidates the iterator, so the loop must break right after it. Only the first
         // Foam entry goes.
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
       // Points the ordered look at the 32x32 starting picture while mainTexture stays 256x256, so
       // both files exist and only the size rule can object.
       EditJson(r / "Materials/Hair/Bob.json", [](Json& j) { j["textures"]["OrderedHair"] = "Hair/Bob/Starting_32"; });
     },
     "Bob.json: mainTexture is 256x256 but OrderedHair is 32x32"},
    {"StartingPictureNot32",
     [](const fs::path& r) {
       // The opposite swap: a 256x256 hair picture takes the place of the 32x32 starting one,
       // which gives a picture that loads but has the wrong size.
       EditJson(r / "Levels/Level_01.json", [](Json& j) { j["EvalData"]["Starting_32"] = "Hair/Bob/mainTexture"; });
     },
     "Starting_32 is 256x256"},
    {"StarsToUnlockZero",
     [](const fs::path& r) {
       // Zero is the boundary value: the count must be above 0 because the progress towards an
       // accessory is a share of it.
       EditJson(r / "GameData.json", [](Json& j) { j["accessories"]["AccessoryPairs"][2]["starsToUnlock"] = 0; });
     },
     "accessory 2: starsToUnlock must be above 0"},
    {"HairsDoNotMatchHeads",
     [](const fs::path& r) { EditJson(r / "Bonus/HairExtensionBonus.json", [](Json& j) { j["hairs"].erase(1); }); },
     "hairs has 1 pictures for 2 heads"},
    {"RegularHeadSharesAHairExtensionMaterial",
     [](const fs::path& r) {
       // A hair-extension draw puts the drawn head's hair on its shared material. A regular head
       // using the same material would take on that hair too, which is why the check forbids
       // sharing.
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
    {"BeardOnALevelWithoutItsStages",
     [](const fs::path& r) { EditJson(r / "Levels/Level_05.json", [](Json& j) { j["Bread"] = "Beards/Full_Grey"; }); },
     "Level_05.json: a level with a beard needs both a Foam and a Shaving stage"},
    {"BeardCoveringNoCell",
     [](const fs::path& r) {
       // A beard of a few opaque pixels in the picture's top corner, above every cell.
       auto picture = engine::Texture2D::LoadPNG((r / "Beards/Full_Grey.png").string());
       // A failed ASSERT returns from this lambda only. The test body carries on and runs the
       // check, but the test is already marked as failed.
       ASSERT_TRUE(picture);
       auto& beard = *picture.value();
       // Clears the whole picture first, so that the patch drawn next is the only visible part of
       // the beard.
       for (int y = 0; y < beard.height(); ++y)
         for (int x = 0; x < beard.width(); ++x) beard.SetPixel(x, y, engine::Color32(0, 0, 0, 0));
       constexpr int kPatch = 8;
       // Fills the 8 highest rows and the first 8 columns, 64 pixels in all. They are fully
       // opaque, so the rule about missing opaque pixels stays quiet and only the rule about
       // covered grid cells applies.
       for (int y = beard.height() - kPatch; y < beard.height(); ++y)
         for (int x = 0; x < kPatch; ++x) beard.SetPixel(x, y, engine::Color32(90, 90, 90, 255));
       ASSERT_TRUE(beard.SavePNG((r / "Beards/Full_Grey.png").string()));
     },
     "Level_08.json: Bread \"Beards/Full_Grey\" covers no cell of the beard grid"},
    {"BeardWithoutAnOpaquePixel",
     [](const fs::path& r) {
       // Here no pixel keeps any alpha, unlike the case above. The level that names this beard
       // must be reported for the picture itself, before the question of grid cells matters.
       auto picture = engine::Texture2D::LoadPNG((r / "Beards/Goatee_Black.png").string());
       ASSERT_TRUE(picture);
       auto& beard = *picture.value();
       for (int y = 0; y < beard.height(); ++y)
         for (int x = 0; x < beard.width(); ++x) beard.SetPixel(x, y, engine::Color32(0, 0, 0, 0));
       ASSERT_TRUE(beard.SavePNG((r / "Beards/Goatee_Black.png").string()));
     },
     "Level_12.json: Bread \"Beards/Goatee_Black\": no pixel has alpha above"},
    // --- faults that used to pass and broke the game later
    {"UnknownShader",
     [](const fs::path& r) { EditJson(r / "Materials/Hair/Bob.json", [](Json& j) { j["shader"] = "Hiar"; }); },
     "Bob.json: unknown shader \"Hiar\""},
    {"UnknownComposer",
     [](const fs::path& r) { EditJson(r / "Materials/Hair/Bob.json", [](Json& j) { j["composer"] = "Hair/Mask"; }); },
     "Bob.json: unknown composer \"Hair/Mask\""},
    {"UnknownEase",
     [](const fs::path& r) {
       EditJson(r / kFaces, [](Json& j) { j["data"][1]["blendShapesAnimation"][0]["animation"]["curve"] = "OutQaud"; });
     },
     "unknown ease \"OutQaud\""},
    {"EmptyFaceList", [](const fs::path& r) { EditJson(r / kFaces, [](Json& j) { j["data"] = Json::array(); }); },
     "CharacterFaceAnimationSettings.json: the face list is empty"},
    {"NoAngryFace",
     [](const fs::path& r) {
       EditJson(r / kFaces, [](Json& j) {
         auto& data = j["data"];
         for (auto it = data.begin(); it != data.end(); ++it)
           if ((*it)["type"] == "Angry") {
             data.erase(it);
             break;
           }
       });
     },
     "there is no face Angry (the customer shows Idle, Angry and Good)"},
    {"BlendShapeBeyondTheHead",
     [](const fs::path& r) {
       // The head accepts 0 to 5, so 6 is the first index beyond its range.
       EditJson(r / kFaces, [](Json& j) { j["data"][2]["blendShapesAnimation"][5]["index"] = 6; });
     },
     "blend-shape index 6 is not one of the head's 0..5"},
    {"AbsurdFaceDuration",
     [](const fs::path& r) {
       EditJson(r / kFaces, [](Json& j) { j["data"][0]["blendShapesAnimation"][0]["animation"]["duration"] = 1e6; });
     },
     "face Idle: a duration or delay is longer than 10"},
    {"FaceFieldOfTheWrongTypeIsNamed",
     [](const fs::path& r) {
       // The expected text is a raw string because the message itself contains quotes. It also
       // pins the full path to the field, with array positions.
       EditJson(r / kFaces, [](Json& j) { j["data"][0]["blendShapesAnimation"][0]["animation"]["delay"] = "soon"; });
     },
     R"(field 'data[0].blendShapesAnimation[0].animation.delay': expected a number, got string "soon")"},
    {"AbsurdBonusDuration",
     [](const fs::path& r) { EditJson(r / "Bonus/HaircutBonus.json", [](Json& j) { j["durationSeconds"] = 1e9; }); },
     "HaircutBonus.json: durationSeconds 1000000000.0 is longer than 600.0 s"},
    {"GradientTimeOutsideZeroToOne",
     [](const fs::path& r) {
       // The edit writes the integer 5, yet the message shows 5.0.
       EditJson(r / "Levels/Level_01.json", [](Json& j) { j["HeadData"]["VFXColor"]["colorKeys"][0]["time"] = 5; });
     },
     "Level_01.json: VFXColor: a colour key's time 5.0 is not in 0..1"},
    {"StrayJsonInTheLevelFolder", [](const fs::path& r) { std::ofstream(r / "Levels/Notes.json") << "{}"; },
     "Levels/Notes.json: a stray file in the level folder"},
    {"StrayFolderInTheLevelFolder", [](const fs::path& r) { fs::create_directories(r / "Levels/Old"); },
     "Levels/Old: a stray file in the level folder"},
    {"LevelOnlyInTheFolderIsCheckedToo",
     [](const fs::path& r) {
       // The copied level is added to the folder but to no level list. Its emptied stage sequence
       // can be reported only if the check also goes through the files in the folder.
       fs::copy_file(r / "Levels/Level_01.json", r / "Levels/Level_99.json");
       EditJson(r / "Levels/Level_99.json", [](Json& j) { j["WorkTypeSequence"] = Json::array(); });
     },
     "Level_99.json: the stage sequence is empty"},
    {"BonusPathThatIsNoPath",
     [](const fs::path& r) {
       // The doubled backslash is one character in the string, so the path reads as a
       // Windows-style one. The expected text escapes it in the same way.
       EditJson(r / "GameData.json", [](Json& j) { j["gameSettings"]["AB_BonusLvls"][0] = "Bonus\\HaircutBonus"; });
     },
     "GameData.json: gameSettings.AB_BonusLvls[0]: resource path \"Bonus\\HaircutBonus\" contains '\\'"},
    // A 400 KB file of nested arrays overflowed the stack.
    {"NestedTooDeep",
     [](const fs::path& r) { std::ofstream(r / kFaces) << std::string(200000, '[') << std::string(200000, ']'); },
     "CharacterFaceAnimationSettings.json: refused at line 1, column 65"},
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
       // Option 1 takes over the template of option 0. That template exists, so the rule about
       // missing templates stays quiet and only the one about duplicates fires.
       EditJson(r / "Meta/Upgrades/Green.json",
                [](Json& j) { j["Upgrades"][1]["UpgradeTemplate"] = j["Upgrades"][0]["UpgradeTemplate"]; });
     },
     "is another option's too"},
    // The two faults that would leave a roulette without its slot (and the click blocker up).
    {"TabWithMoreItemsThanSlots",
     [](const fs::path& r) {
       EditJson(r / "Meta/Collection/Masks.json", [](Json& j) {
         // Copies an existing item so that the extra one has the fields a valid item needs. It
         // gets its own name below, or the rule against two items of one name would apply too.
         Json extra = j["_customizableItems"][0];
         extra["Accessory"]["Accesorie"] = "Mask_Extra";
         j["_customizableItems"].push_back(extra);
       });
     },
     "Masks.json: 7 items for 6 slots"},
    {"TabWithTwoItemsOfOneName",
     [](const fs::path& r) {
       // Replaces an item's accessory instead of adding an item, so the number of items still fits
       // the slots and the repeated name is the only thing wrong.
       EditJson(r / "Meta/Collection/Accessories.json",
                [](Json& j) { j["_customizableItems"][3]["Accessory"] = j["_customizableItems"][1]["Accessory"]; });
     },
     "a second item named \"Accessory_Glasses\""},
    {"BlanketWhoseSkinIsNotItsItem",
     [](const fs::path& r) {
       // Changes one of two places that hold the skin; Accessory.Skin keeps its old value, so the
       // two disagree.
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
       // Removes the item for an accessory that can still be earned with stars, which leaves the
       // reward without a place in the tab.
       EditJson(r / "Meta/Collection/Accessories.json", [](Json& j) { j["_customizableItems"].erase(5); });
     },
     "no slot for \"Accessory_Flower\", which the stars unlock"},
};

// Uses the row's name as the test suffix, so a single row can be run by name with a filter instead
// of by its index.
INSTANTIATE_TEST_SUITE_P(Fixtures, BrokenContentTest, ::testing::ValuesIn(kBrokenCases),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

}  // namespace
