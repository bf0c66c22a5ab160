#include <gtest/gtest.h>

#include <filesystem>

#include "engine/json/json.h"
#include "engine/services/analytics.h"
#include "engine/services/json_lines_analytics.h"
#include "engine/services/services.h"
#include "tests/engine/services/services_test_support.h"
#include "tests/support/test_world.h"

using namespace engine;

namespace {

class AnalyticsTest : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;
  services_test::DataFolder data;
};

TEST_F(AnalyticsTest, EveryPortWritesOneJsonLineWithTimeSdkEventAndTypedParams) {
  Services::Events().LogEvent("level_start", {{"level", 3}, {"ratio", 0.25}, {"name", "say \"hi\"\nnow"}});
  Clock::Advance(std::chrono::milliseconds(1500));
  Services::Progression().Progression(ProgressionStatus::Complete, "Level_4", "", "", 2);
  Services::Attribution().TrackEvent("install");
  Services::Social().LogAppEvent("share", {{"to", "friend"}});

  auto lines = data.ReadLines(JsonLinesAnalytics::kFileName);
  ASSERT_EQ(lines.size(), 4u);
  struct Expected {
    const char* time;
    const char* sdk;
    const char* event;
    const char* params;
  } expected[] = {
      {"2026-01-01T00:00:00.000Z", "events", "level_start", R"({"level":3,"name":"say \"hi\"\nnow","ratio":0.25})"},
      {"2026-01-01T00:00:01.500Z", "progression", "progression_complete", R"({"progression01":"Level_4","score":2})"},
      {"2026-01-01T00:00:01.500Z", "attribution", "install", "{}"},
      {"2026-01-01T00:00:01.500Z", "social", "share", R"({"to":"friend"})"},
  };
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i]);
    auto json = ParseJson(lines[i]);
    ASSERT_TRUE(json.ok()) << json.error();
    std::vector<std::string> keys;
    for (const auto& [key, value] : json->items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"time", "sdk", "event", "params"}));
    EXPECT_EQ((*json)["time"], expected[i].time);
    EXPECT_EQ((*json)["sdk"], expected[i].sdk);
    EXPECT_EQ((*json)["event"], expected[i].event);
    EXPECT_EQ((*json)["params"].dump(), expected[i].params);
  }
  EXPECT_TRUE(ParseJson(lines[0]).value()["params"]["level"].is_number_integer());
}

TEST_F(AnalyticsTest, NothingIsWrittenWithoutADataFolder) {
  Services::SetDataFolder("");
  Services::Events().LogEvent("lost");
  Services::Progression().Design("tutorial:done", 1.0);
  EXPECT_TRUE(std::filesystem::is_empty(data.path()));
}

TEST_F(AnalyticsTest, RemoteConfigAndVariantComeFromTheDataFolder) {
  data.Write("remote_config.json", R"({"values": {"ABTest": "B", "cooldown": 30, "off": null}, "abVariant": "v2"})");
  auto& progression = Services::Progression();
  EXPECT_TRUE(progression.IsRemoteConfigReady());
  EXPECT_EQ(progression.GetRemoteConfigValue("ABTest", "A"), "B");
  EXPECT_EQ(progression.GetRemoteConfigValue("cooldown", "0"), "30");
  EXPECT_EQ(progression.GetRemoteConfigValue("off", "fallback"), "fallback");
  EXPECT_EQ(progression.GetRemoteConfigValue("absent", "fallback"), "fallback");
  EXPECT_EQ(progression.AbVariantId(), "v2");
}

TEST_F(AnalyticsTest, BrokenRemoteConfigIsReportedAndLeavesTheDefaults) {
  for (const char* text : {"{\"values\": {\"ABTest\": ", R"({"values": ["B"]})", R"({"abVariant": 2})"}) {
    SCOPED_TRACE(text);
    data.Write("remote_config.json", text);
    Services::ResetToDefaults();  // reads the file again
    Services::SetDataFolder(data.path().string());
    tw.log().Clear();
    EXPECT_EQ(Services::Progression().GetRemoteConfigValue("ABTest", "A"), "A");
    EXPECT_EQ(Services::Progression().AbVariantId(), "");
    EXPECT_TRUE(tw.log().Contains((data.path() / "remote_config.json").string()));
  }
}

}  // namespace
