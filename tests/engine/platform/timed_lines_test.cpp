// Timed lines: the frame column (whole or +N), skipped lines, and faults that name the line.
#include "engine/platform/timed_lines.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(TimedLines, RelativeFramesCountFromThePreviousLineAndCommentsAndBlankLinesAreSkipped) {
  auto lines = ReadTimedLines("# a comment\n\n10 tap 0.5 0.5\n+5 move 0.1 0.2 finger\n\t+0  up   1 1\r\n30 end", "f");
  ASSERT_TRUE(lines) << lines.error();
  ASSERT_EQ(lines->size(), 4u);
  EXPECT_EQ((*lines)[0].frame, 10);
  EXPECT_EQ((*lines)[0].number, 3);
  EXPECT_EQ((*lines)[1].frame, 15);
  EXPECT_EQ((*lines)[1].arguments, (std::vector<std::string>{"0.1", "0.2", "finger"}));
  EXPECT_EQ((*lines)[2].frame, 15) << "tabs, runs of spaces and a carriage return separate words";
  EXPECT_EQ((*lines)[2].word, "up");
  EXPECT_EQ((*lines)[2].arguments, (std::vector<std::string>{"1", "1"}));
  EXPECT_EQ((*lines)[3].frame, 30) << "a last line without a newline counts";
  EXPECT_TRUE((*lines)[3].arguments.empty());
}

TEST(TimedLines, FaultsNameTheFileAndLine) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"5 a\nfive b\n", "script:2: the frame must be a whole number or +N, not \"five\""},
      {"5 a\n+ b\n", "script:2: the frame must be a whole number or +N, not \"+\""},
      {"-1 a\n", "script:1: the frame must be a whole number or +N, not \"-1\""},
      {"5 a\n4 b\n", "script:2: frame 4 comes before the previous line's frame 5"},
      {"\n\n7\n", "script:3: expected a word after the frame"},
      {"99999999999999999999 a\n", "script:1: the frame must be a whole number"},
  };
  for (const Case& c : cases) {
    auto lines = ReadTimedLines(c.text, "script");
    ASSERT_FALSE(lines) << c.text;
    EXPECT_NE(lines.error().find(c.message), std::string::npos) << lines.error();
  }
}

TEST(TimedLines, TheWriterWritesFramesRelativeAndReadsBackAsWritten) {
  TimedLineWriter writer;
  std::string text = writer.Line(0, "session", "1");
  text += writer.Line(12, "in", "1 2 -");
  text += writer.Line(12, "clock", "5");
  // The writer stands at frame 12, so a request for frame 3 becomes +0 and reads back as 12.
  // Without this the reader would refuse the file for going backwards.
  text += writer.Line(3, "late");  // never back in time: written at the previous frame
  EXPECT_EQ(text, "+0 session 1\n+12 in 1 2 -\n+0 clock 5\n+0 late\n");
  auto lines = ReadTimedLines(text, "f");
  ASSERT_TRUE(lines) << lines.error();
  EXPECT_EQ((*lines)[3].frame, 12);
}

}  // namespace
