// End to end: the reports one played level leaves in the analytics file, in their order, with
// every parameter and value. The real program, headless, from a fresh data folder: a tap to
// start, the photo straight away (nothing cut), its interstitial, no thanks, continue, and the
// program quits shortly after the next level has begun.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "tests/app/program_run.h"
#include "tests/app/reward_taps.h"

namespace {

using app_tests::ReadFile;
using app_tests::RunProgram;
using app_tests::TestFolder;

// One report as "<sdk> <event> <key>=<value> ...", parameters in their order (the order is part
// of what is reported), strings without quotes.
std::string LineOf(const engine::Json& report) {
  std::string line = report.at("sdk").get<std::string>() + " " + report.at("event").get<std::string>();
  for (const auto& [key, value] : report.at("params").items())
    line += " " + key + "=" + (value.is_string() ? value.get<std::string>() : value.dump());
  return line;
}

std::vector<std::string> Reports(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::istringstream text(ReadFile(file));
  for (std::string line; std::getline(text, line);) lines.push_back(LineOf(engine::Json::parse(line)));
  return lines;
}

TEST(AnalyticsCatalogueTest, OnePlayedLevelReportsItsStartFinishAdAndSessionInOrder) {
  TestFolder root("analytics-catalogue");
  const std::filesystem::path script = root / "input.txt";
  std::ofstream(script) << "40 tap 0.5 0.45\n"                    // tap to start
                           "+30 tap 0.5 0.906\n"                  // the photo (nothing cut: a lost level)
                           "+330 tap 0.5 0.885\n"                 // after the photo and its interstitial: no thanks
                           "+90 tap 0.5 0.911\n"                  // continue
                        << reward_taps::DeclineTheSingleChest();  // the first level's single chest: the next begins
  const auto run = RunProgram("--headless --frames 620 --input-script " + script.string() + " --data-dir " +
                              (root / "data").string());
  ASSERT_EQ(run.exitCode, 0) << run.output;

  // Seconds measured on the wall clock, and the installation's identifier, vary from run to run.
  const std::string seconds = R"([0-9]+(\.[0-9]+)?)";
  const std::string level0 =
      "level_number=0 level_name=LevelRegular_0 level_count=0 level_diff=standart level_loop=0 "
      "level_random=false";
  const std::string level1 =
      "level_number=1 level_name=LevelRegular_1 level_count=1 level_diff=standart level_loop=1 "
      "level_random=false";
  const std::string photoAd = "ad_type=interstitial placement=before_matching_screen";
  const std::vector<std::string> expected{
      "social activate_app",
      "progression progression_start progression01=RegularLvls progression02=Level_0",
      "events level_start " + level0,
      "progression progression_fail progression01=level_0 score=0",
      "progression progression_start progression01=RegularLvls progression02=Level_0 progression03=Count_0",
      "events video_ads_available " + photoAd + " result=success connection=true",
      "events video_ads_started " + photoAd + " result=start connection=true",
      "events video_ads_watch " + photoAd + " result=watched connection=true",
      "events level_finish " + level0 + " result=lose time=2 progress=0",
      "progression progression_start progression01=RegularLvls progression02=Level_1",
      "events level_start " + level1,
      // The program quits: the menu, the play session, then the level (from the quit and from
      // the level runner's end).
      "progression progression_quit progression01=Menu progression02=AfterLevel_1 progression03=TimeOnMenu_" + seconds,
      "attribution game_session_time deviceId=[0-9a-f-]{36} af_event_start=([0-9]+) af_event_end=([0-9]+) "
      "session_time=[0-9]+ af_level=1",
      "progression progression_quit progression01=RegularLvls progression02=Level_1 progression03=TimeOnLevel_" +
          seconds,
      "progression progression_quit progression01=RegularLvls progression02=Level_1 progression03=TimeOnLevel_" +
          seconds,
  };
  const std::vector<std::string> reports = Reports(root / "data" / "analytics.jsonl");
  ASSERT_EQ(reports.size(), expected.size()) << ::testing::PrintToString(reports);
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_TRUE(std::regex_match(reports[i], std::regex(expected[i]))) << "report " << i << ": " << reports[i];

  // The session's seconds add up.
  std::smatch session;
  ASSERT_TRUE(std::regex_search(reports[12], session,
                                std::regex("af_event_start=([0-9]+) af_event_end=([0-9]+) session_time=([0-9]+)")));
  EXPECT_EQ(std::stol(session[2]) - std::stol(session[1]), std::stol(session[3]));
}

}  // namespace
