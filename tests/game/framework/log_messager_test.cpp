/*
 * Checks how messages become tagged, coloured log lines and how the test world recognises errors
 * among them. Push drops empty text and writes the rest at info level, using the Debug type when
 * none is given, while Format builds the text without needing a log. Because the framework's
 * errors share the info level with ordinary messages, a reader of the log has to tell them apart
 * by their tag.
 */
#include "game/framework/log_messager.h"

#include <gtest/gtest.h>

#include "tests/support/test_world.h"

using QUELM::Logger::LogMessager;
using Type = LogMessager::MessageType;

namespace {

struct TagCase {
  Type type;
  const char* name;
  const char* tagColour;
};

TEST(LogMessagerTest, EachTypeWritesItsNameInItsColourFollowedByTheTextInBlack) {
  const TagCase cases[] = {
      {Type::System, "System", "#0069C0"},
      {Type::Debug, "Debug", "#153850"},
      {Type::Game, "Game", "#000000"},
      {Type::Error, "Error", "#B80054"},
  };
  for (const auto& c : cases) {
    // A world per case starts with an empty log, so the line count of one and index 0 refer to
    // this case's message.
    testing_support::TestWorld world;
    LogMessager::Push("hello", c.type);
    ASSERT_EQ(world.log().lines().size(), 1u) << c.name;
    EXPECT_EQ(world.log().lines()[0].text,
              std::string("<color=") + c.tagColour + "><b>[" + c.name + "] </b></color><color=#000000>hello</color>");
    EXPECT_EQ(world.log().lines()[0].level, engine::LogLevel::Info) << "errors too are written at info level";
  }
}

TEST(LogMessagerTest, OneArgumentPushIsDebug) {
  testing_support::TestWorld world;
  LogMessager::Push("plain");
  ASSERT_EQ(world.log().lines().size(), 1u);
  EXPECT_EQ(world.log().lines()[0].text, "<color=#153850><b>[Debug] </b></color><color=#000000>plain</color>");
}

TEST(LogMessagerTest, EmptyTextWritesNothing) {
  testing_support::TestWorld world;
  LogMessager::Push("", Type::Error);
  LogMessager::Push("");
  EXPECT_TRUE(world.log().lines().empty());
}

TEST(LogMessagerTest, TypeOutsideTheEnumerationIsWrittenAsItsNumberWithoutColours) {
  EXPECT_EQ(LogMessager::Format("x", static_cast<Type>(7)), "<color=><b>[7] </b></color><color=>x</color>");
}

}  // namespace

// The test world's error collection sees both the engine's error level and the framework's
// "[Error]" lines, and nothing else.
TEST(LogMessagerTest, TestWorldCollectsErrorsFromEveryLogger) {
  testing_support::TestWorld world;
  EXPECT_TRUE(world.NoErrors());
  LogMessager::Push("fine", Type::Game);
  engine::Log::Warning("just a warning");
  EXPECT_TRUE(world.NoErrors());
  // This line is written at info level, so the world has to recognise it by its "[Error]" tag. The
  // expected entry is free of colour markup, and the entries keep the order in which they were
  // written.
  LogMessager::Push("framework fault", Type::Error);
  engine::Log::Error("engine fault");
  EXPECT_EQ(world.Errors(), (std::vector<std::string>{"[Error] framework fault", "engine fault"}));
  EXPECT_FALSE(world.NoErrors());
}
