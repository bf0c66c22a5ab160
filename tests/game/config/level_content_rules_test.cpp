// The content rules of the level flow, through the content check on copies of the shipped assets
// broken in one place each.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/json/json.h"
#include "engine/resources/resources.h"
#include "game/config/content_check.h"
#include "game/config/level_content_rules.h"
#include "game/config/placeholder_templates.h"
#include "tests/game/config/config_test_support.h"
#include "tests/support/test_world.h"

namespace {

namespace fs = std::filesystem;
using Json = engine::Json;

// Checks which stage sequences are allowed on regular and bonus levels. The parameterized test
// copies the assets, edits one JSON file with the function below, runs the whole content check on
// the copy and looks for the rule's message after that file's name. The last test calls the rule
// functions directly with short sequences, where an empty result means that the sequence is
// allowed.
void EditJson(const fs::path& file, const std::function<void(Json&)>& edit) {
  Json json = Json::parse(std::ifstream(file));
  edit(json);
  std::ofstream(file) << json.dump(2);
}

struct RuleCase {
  const char* name;
  const char* file;  // under the assets folder
  std::function<void(Json&)> edit;
  // Holds only the rule's own words; the test puts the file name and a colon in front before
  // searching.
  const char* expectedFault;
};

class LevelContentRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(LevelContentRuleTest, TheCheckRefusesItNamingTheFile) {
  const RuleCase& c = GetParam();
  config_test::ScratchFolder folder(std::string("level_rules_") + c.name);
  fs::copy(BARBER_ASSETS_DIR, folder.path(), fs::copy_options::recursive);
  EditJson(folder.path() / c.file, c.edit);

  // The world comes before the root, because creating it resets the statics and would undo the
  // change of folder.
  testing_support::TestWorld world;
  engine::Resources::SetRoot(folder.path().string());
  RegisterPlaceholderTemplates();
  std::string faults;
  for (const auto& fault : CheckContent()) faults += fault + "\n";
  // Drops the folder part, so Levels/Level_02.json is searched as "Level_02.json:" followed by the
  // rule. The same message reported for another file does not count.
  EXPECT_NE(faults.find(std::string(fs::path(c.file).filename().string()) + ": " + c.expectedFault), std::string::npos)
      << "faults:\n"
      << faults;
}

const RuleCase kRuleCases[] = {
    {"VacuumOnARegularLevel", "Levels/Level_02.json",
     [](Json& j) {
       j["WorkTypeSequence"] = {"Haircut", "Vacuum"};
     },
     "a regular level must not have a Vacuum stage"},
    {"ColourStageWithoutColours", "Levels/Level_05.json", [](Json& j) { j["Colors"] = Json::array(); },
     "a HairColor stage needs at least one colour"},
    {"BonusWithoutVacuum", "Bonus/HaircutBonus.json", [](Json& j) { j["workTypeSequence"] = {"Haircut"}; },
     "a bonus level's stages must be its one work stage followed by Vacuum"},
    {"BonusVacuumFirst", "Bonus/HairExtensionBonus.json",
     [](Json& j) {
       // Both required stages are present, so only their order is wrong.
       j["workTypeSequence"] = {"Vacuum", "HairExtension"};
     },
     "a bonus level's stages must be its one work stage followed by Vacuum"},
    {"BonusWithTwoWorkStages", "Bonus/HaircutBonus.json",
     [](Json& j) {
       j["workTypeSequence"] = {"Haircut", "HairColor", "Vacuum"};
     },
     "a bonus level's stages must be its one work stage followed by Vacuum"},
    {"ShavingBeforeFoam", "Levels/Level_11.json",
     [](Json& j) {
       // Foam and Shaving both occur, which satisfies the rule that a bearded level needs both and
       // leaves the order as the fault.
       j["WorkTypeSequence"] = {"Shaving", "Foam", "Haircut"};
     },
     "a Shaving stage needs a Foam stage before it"},
    {"BonusShaving", "Bonus/HaircutBonus.json",
     [](Json& j) {
       // One work stage followed by Vacuum is the right shape for a bonus level, so the refusal
       // must come from the kind of stage.
       j["workTypeSequence"] = {"Shaving", "Vacuum"};
     },
     "a bonus level cannot have a Foam or Shaving stage"},
    {"BonusFoam", "Bonus/HaircutBonus.json",
     [](Json& j) {
       j["workTypeSequence"] = {"Foam", "Vacuum"};
     },
     "a bonus level cannot have a Foam or Shaving stage"},
};

INSTANTIATE_TEST_SUITE_P(Rules, LevelContentRuleTest, ::testing::ValuesIn(kRuleCases),
                         [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST(LevelContentRulesTest, ARegularColourLevelAndAWorkStageThenVacuumPassAndAnEmptyBonusSequenceDoesNot) {
  EXPECT_TRUE(level_content_rules::CheckRegularLevel("f", {WorkType::Haircut, WorkType::HairColor}).empty());
  EXPECT_TRUE(level_content_rules::CheckBonusLevel("f", {WorkType::HairExtension, WorkType::Vacuum}).empty());
  // An empty sequence must give exactly one fault, not one for the work stage and another for
  // Vacuum.
  EXPECT_EQ(level_content_rules::CheckBonusLevel("f", {}).size(), 1u);
  // Foam, then anything, then the razor; but the razor before the foam is not enough.
  EXPECT_TRUE(
      level_content_rules::CheckRegularLevel("f", {WorkType::Foam, WorkType::Haircut, WorkType::Shaving}).empty());
  // The same three stages as in the sequence that passes just above, with the foam and the razor
  // swapped, so the result depends on order alone.
  EXPECT_EQ(level_content_rules::CheckRegularLevel("f", {WorkType::Shaving, WorkType::Haircut, WorkType::Foam}).size(),
            1u);
}

}  // namespace
