/*
 * Checks what the local analytics ports write to and read from a temporary data folder. The
 * events, progression, attribution and social ports append to one shared file of JSON lines, where
 * the sdk field tells them apart, while remote configuration is read from a separate JSON file. A
 * new start of the program is imitated by ResetToDefaults followed by SetDataFolder, in that
 * order, after which fresh providers read the folder again. Log lines can be read back straight
 * after the call, but initialisation and link callbacks need a step of the world.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "engine/services/analytics.h"
#include "engine/services/json_lines_analytics.h"
#include "engine/services/services.h"
#include "tests/engine/services/services_test_support.h"
#include "tests/support/test_world.h"

using namespace engine;

namespace {

// data comes after tw, so the folder is installed once the world exists and is withdrawn before
// the world goes.
class AnalyticsTest : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;
  services_test::DataFolder data;
};

TEST_F(AnalyticsTest, EveryPortWritesOneJsonLineWithTimeSdkEventAndTypedParamsInTheirOrder) {
  Services::Events().LogEvent("level_start",
                              {{"level", 3}, {"ratio", 0.25}, {"name", "say \"hi\"\nnow"}, {"online", true}});
  // Moves the clock without running a frame. The later lines carry 01.500 as their time, so stamps
  // come from Clock and writing does not wait for the frame loop.
  Clock::Advance(std::chrono::milliseconds(1500));
  // The two empty names are left out of the params, which hold just progression01 and score.
  Services::Progression().Progression(ProgressionStatus::Complete, "Level_4", "", "", 2);
  Services::Attribution().TrackEvent("install");
  Services::Social().LogAppEvent("share", {{"to", "friend"}});

  auto lines = data.ReadLines(JsonLinesAnalytics::kFileName);
  // Must stop the test on a mismatch, since the loop below uses the line number as an index into
  // the four expected entries.
  ASSERT_EQ(lines.size(), 4u);
  struct Expected {
    const char* time;
    const char* sdk;
    const char* event;
    const char* params;
  } expected[] = {
      {"2026-01-01T00:00:00.000Z", "events", "level_start",
       R"({"level":3,"ratio":0.25,"name":"say \"hi\"\nnow","online":true})"},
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
    // Parsing has to keep the written order for this to hold: sorted keys would read event,
    // params, sdk, time.
    EXPECT_EQ(keys, (std::vector<std::string>{"time", "sdk", "event", "params"}));
    EXPECT_EQ((*json)["time"], expected[i].time);
    EXPECT_EQ((*json)["sdk"], expected[i].sdk);
    EXPECT_EQ((*json)["event"], expected[i].event);
    // The compact dump compares order, escapes and types in one go: a level written as text would
    // come out as "3" in quotes.
    EXPECT_EQ((*json)["params"].dump(), expected[i].params);
  }
  EXPECT_TRUE(ParseJson(lines[0]).value()["params"]["level"].is_number_integer());
  EXPECT_TRUE(ParseJson(lines[0]).value()["params"]["online"].is_boolean());
}

TEST(AnalyticsParamsTest, KeepTheirOrderTakeTextAsTextAndReplaceAValueInPlace) {
  AnalyticsParams params{{"b", "text"}, {"a", 1}, {"c", false}};
  // b changes from text to a number but keeps its first place, while the new key d goes to the
  // end.
  params.Set("b", 2.5);
  params.Set("d", std::string("last"));
  std::vector<std::string> keys;
  for (const auto& [key, value] : params) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "c", "d"}));
  // std::get throws if the value is held as another type, so this checks the type as well as the
  // number.
  EXPECT_EQ(std::get<double>(*params.Find("b")), 2.5);
  // A literal reaches bool by a built-in conversion, which overload resolution prefers to the
  // user-defined one to std::string. Text would then be recorded as true.
  EXPECT_TRUE(std::holds_alternative<std::string>(AnalyticsParams{{"k", "a literal"}}.begin()->second))
      << "a string literal must not turn into a bool";
  // Find answers with a pointer, and null means the key is absent.
  EXPECT_EQ(params.Find("absent"), nullptr);
}

TEST_F(AnalyticsTest, TheQuitStatusAndTheSocialActivationAreWrittenAndTheBufferIsPushedOut) {
  // Three names fill progression01 to progression03. With no score passed, none is written.
  Services::Progression().Progression(ProgressionStatus::Quit, "Menu", "AfterLevel_2", "TimeOnMenu_3.5");
  Services::Social().ActivateApp();
  // Pushing the buffer out adds no line of its own: the file holds two lines after three calls.
  Services::Events().SendEventsBuffer();
  auto lines = data.ReadLines(JsonLinesAnalytics::kFileName);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(ParseJson(lines[0]).value()["event"], "progression_quit");
  EXPECT_EQ(ParseJson(lines[0]).value()["params"].dump(),
            R"({"progression01":"Menu","progression02":"AfterLevel_2","progression03":"TimeOnMenu_3.5"})");
  EXPECT_EQ(ParseJson(lines[1]).value()["sdk"], "social");
  EXPECT_EQ(ParseJson(lines[1]).value()["event"], "activate_app");
}

TEST_F(AnalyticsTest, ARemoteConfigurationIsAnnouncedTheFrameAfterInitialisingOnlyWhenAFileWasDelivered) {
  struct Case {
    const char* file;  // null: none
    int announcements;
  };
  for (const Case c : {Case{nullptr, 0}, Case{R"({"values": {"ABTest": "f2"}})", 1}}) {
    SCOPED_TRACE(c.file ? c.file : "no file");
    // Clears what the previous case wrote. Removing a file that is not there is no error.
    std::filesystem::remove(data.path() / "remote_config.json");
    if (c.file) data.Write("remote_config.json", c.file);
    // The file must be in place before this, as the new provider reads it. The handler is added
    // after the reset because it has to sit on that new provider.
    Services::ResetToDefaults();
    Services::SetDataFolder(data.path().string());
    int announced = 0;
    Services::Progression().remoteConfigsUpdated.Add(EventKey{this, "updated"}, [&] { ++announced; });
    Services::Progression().Initialize();
    EXPECT_EQ(announced, 0) << "answers never come inside the call";
    tw.Step(2);
    EXPECT_EQ(announced, c.announcements);
    // Ready in both cases, so readiness says that values can be asked for, not that a file was
    // found.
    EXPECT_TRUE(Services::Progression().IsRemoteConfigReady()) << "without a file every value is its default";
  }
}

TEST_F(AnalyticsTest, TheInstallationKeepsOneIdentifierAcrossStarts) {
  const std::string id = Services::Attribution().DeviceId();
  // Matches the usual UUID text of 8-4-4-4-12 digits, which has hyphens at 8, 13, 18 and 23; the
  // first and last of them are checked.
  EXPECT_EQ(id.size(), 36u);
  EXPECT_EQ(id[8], '-');
  EXPECT_EQ(id[23], '-');
  Services::ResetToDefaults();  // the next start: a new provider, the same store
  Services::SetDataFolder(data.path().string());
  EXPECT_EQ(Services::Attribution().DeviceId(), id);
  // The identifier lives in the store and not in the data folder or the provider, which is how it
  // outlasts the reset.
  EXPECT_EQ(tw.store().GetString(JsonLinesAnalytics::kInstallIdKey), id);
}

TEST_F(AnalyticsTest, TheSocialSdkInitialisesAndAnswersItsLinksLaterFromTheFrameLoop) {
  SocialAnalytics& social = Services::Social();
  int initialised = 0;
  social.Initialize([&] { ++initialised; });
  social.Initialize([&] { ++initialised; });  // asked twice while starting: both hear it once
  EXPECT_FALSE(social.IsInitialized());
  // A single frame finishes the start and answers both waiting callbacks.
  tw.Step();
  EXPECT_TRUE(social.IsInitialized());
  EXPECT_EQ(initialised, 2);

  std::vector<std::string> answers;
  social.GetAppLink([&](const AppLinkResult& r) { answers.push_back("link:" + r.url); });
  social.FetchDeferredAppLink([&](const AppLinkResult& r) { answers.push_back("deferred:" + r.url); });
  EXPECT_TRUE(answers.empty());
  tw.Step();
  // A request is answered even when there is no link: the url is then empty. Answers come in the
  // order asked.
  EXPECT_EQ(answers, (std::vector<std::string>{"link:", "deferred:"})) << "the local SDK has no links";
}

TEST_F(AnalyticsTest, NothingIsWrittenWithoutADataFolder) {
  Services::SetDataFolder("");
  Services::Events().LogEvent("lost");
  Services::Progression().Design("tutorial:done", 1.0);
  // The temporary folder is no longer installed but still exists, so its staying empty shows that
  // neither call wrote there.
  EXPECT_TRUE(std::filesystem::is_empty(data.path()));
}

TEST_F(AnalyticsTest, RemoteConfigAndVariantComeFromTheDataFolder) {
  // Written before the progression port is first used. No Initialize call is needed to read the
  // values.
  data.Write("remote_config.json", R"({"values": {"ABTest": "B", "cooldown": 30, "off": null}, "abVariant": "v2"})");
  auto& progression = Services::Progression();
  EXPECT_TRUE(progression.IsRemoteConfigReady());
  EXPECT_EQ(progression.GetRemoteConfigValue("ABTest", "A"), "B");
  // Values are handed out as text, so the number 30 comes back as "30". A null counts as absent
  // and gives the fallback.
  EXPECT_EQ(progression.GetRemoteConfigValue("cooldown", "0"), "30");
  EXPECT_EQ(progression.GetRemoteConfigValue("off", "fallback"), "fallback");
  EXPECT_EQ(progression.GetRemoteConfigValue("absent", "fallback"), "fallback");
  EXPECT_EQ(progression.AbVariantId(), "v2");
}

TEST_F(AnalyticsTest, BrokenRemoteConfigIsReportedAndLeavesTheDefaults) {
  // Three ways to be broken: JSON cut off in the middle, values as an array instead of an object,
  // and a variant that is a number instead of text.
  for (const char* text : {"{\"values\": {\"ABTest\": ", R"({"values": ["B"]})", R"({"abVariant": 2})"}) {
    SCOPED_TRACE(text);
    data.Write("remote_config.json", text);
    Services::ResetToDefaults();  // reads the file again
    Services::SetDataFolder(data.path().string());
    // Cleared in each pass so that the message from an earlier text cannot satisfy the check for
    // this one.
    tw.log().Clear();
    EXPECT_EQ(Services::Progression().GetRemoteConfigValue("ABTest", "A"), "A");
    EXPECT_EQ(Services::Progression().AbVariantId(), "");
    EXPECT_TRUE(tw.log().Contains((data.path() / "remote_config.json").string()));
  }
}

}  // namespace
