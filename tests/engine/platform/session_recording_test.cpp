// The session recording's format: input frames come back to the bit from the lines written for
// them, every header field and text survives the trip, and broken files are refused by line.
#include "engine/platform/session_recording.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>

#include "engine/base/bit_cast.h"
#include "engine/platform/sdl_input.h"
#include "engine/platform/synthetic_input.h"
#include "tests/support/test_world.h"

using namespace engine;
using engine::SyntheticInput::FingerAction;

namespace {

constexpr int kWidth = 540, kHeight = 960;

// The values sit where a careless format would lose them: a checksum with all 64 bits set, a seed
// above the largest int, a negative offset, a name with a space, and a config text with quotes and
// line breaks.
SessionHeader SomeHeader() {
  SessionHeader h;
  h.build = "9.8.7 Release";
  h.content = 0x0123456789abcdefull;
  h.contentEntries = {{"Levels", 1}, {"Game Data.json", 0xffffffffffffffffull}};
  h.screenWidth = kWidth;
  h.screenHeight = kHeight;
  h.unattended = true;
  h.seed = 4000000000u;
  h.mode = "game";
  h.utcOffsetSeconds = -12600;
  h.remoteConfig = "{\"values\": {\"ABTest\": \"B\"},\n \"abVariant\": \"B\"}\n";
  return h;
}

// Writes `frames` (frame 1 first) as a session, reads it back and replays its input.
std::vector<InputFrame> RoundTrip(const std::vector<InputFrame>& frames, std::string* text = nullptr) {
  SessionWriter writer;
  std::string file = writer.Header(SomeHeader());
  InputFrame previous;
  for (size_t i = 0; i < frames.size(); ++i) {
    // The writer gets the previous frame as well, so it can write what changed and leave out a
    // frame in which nothing did. Frame numbers start at 1, hence i + 1.
    file += writer.Input(static_cast<long>(i + 1), previous, frames[i]);
    previous = frames[i];
  }
  file += writer.End(static_cast<long>(frames.size()));
  if (text) *text = file;
  auto parsed = ParseSessionRecording(file, "rec");
  EXPECT_TRUE(parsed) << parsed.error();
  // An empty result makes the size check in ExpectSameFrames fail, so the caller needs no check of
  // its own.
  if (!parsed) return {};
  std::vector<InputFrame> out;
  InputFrame last;
  size_t next = 0;
  for (long frame = 1; frame <= parsed->frames; ++frame) {
    const auto& inputs = parsed->inputs;
    // An entry for this frame is applied on top of the last frame; a frame without one becomes the
    // quiet successor of the last. With entries for frames 2 and 5, frames 3 and 4 follow from
    // frame 2 alone. The single index works because the entries are in frame order.
    last = next < inputs.size() && inputs[next].frame == frame ? Replayed(inputs[next++], last) : QuietFrame(last);
    out.push_back(last);
  }
  return out;
}

void ExpectSameFrames(const std::vector<InputFrame>& replayed, const std::vector<InputFrame>& original) {
  ASSERT_EQ(replayed.size(), original.size());
  // SameInput decides equality, and the message counts frames from 1, as the recording does.
  for (size_t i = 0; i < original.size(); ++i) EXPECT_TRUE(SameInput(replayed[i], original[i])) << "frame " << i + 1;
}

class SessionInputTest : public ::testing::Test {
 protected:
  // The same size that Finger passes on, so positions pushed in pixels are read back on the same
  // scale. The body runs after the members are built, so this size replaces whatever the world has
  // set.
  SessionInputTest() { Screen::Set(kWidth, kHeight); }
  // One frame of the real SDL input source, after pushing what `push` sends.
  void Frame(const std::function<void()>& push = {}) {
    if (push) push();
    InputFrame next;
    // The pointer stays where it was unless Poll moves it; the rest of the frame starts empty.
    next.pointer = previous.pointer;
    sdl.Poll(next, previous);
    previous = next;
    frames.push_back(next);
  }
  static void Finger(FingerAction a, int finger, float x, float y) {
    SyntheticInput::Finger(a, finger, x, y, kWidth, kHeight);
  }

  // Declared before the input source, so the world is built first and destroyed last.
  testing_support::TestWorld world;
  SdlInputSource sdl;
  InputFrame previous;
  std::vector<InputFrame> frames;
};

TEST_F(SessionInputTest, TouchesAndMouseDragsComeBackToTheBitAndQuietFramesCostNothing) {
  Frame();
  Frame([] { Finger(FingerAction::Down, 1, 100.25f, 200.5f); });
  // Twenty moves end at (160.25, 220.5), the very point where this finger lifts later on.
  for (int i = 1; i <= 20; ++i) Frame([i] { Finger(FingerAction::Move, 1, 100.25f + 3.0f * i, 200.5f + i); });
  Frame();                                                      // the finger stands still
  Frame([] { Finger(FingerAction::Down, 2, 400, 300); });       // a second finger
  Frame([] { Finger(FingerAction::Move, 2, 410, 310); });       // only the second one moves
  Frame([] { Finger(FingerAction::Up, 1, 160.25f, 220.5f); });  // the first lifts: the pointer is free
  Frame([] { Finger(FingerAction::Up, 2, 410, 310); });
  for (int i = 0; i < 30; ++i) Frame();  // nothing happens
  Frame([] { SyntheticInput::MouseButton(true, 10, 20); });
  for (int i = 1; i <= 10; ++i) Frame([i] { SyntheticInput::MouseMotion(10.0f + i, 20.0f + 2 * i); });
  Frame([] { SyntheticInput::MouseButton(false, 20, 40); });
  // Press and release arrive within one frame, so both edges have to survive in a single input
  // entry.
  Frame([] {
    SyntheticInput::MouseButton(true, 50, 50);
    SyntheticInput::MouseButton(false, 50, 50);
  });
  Frame();

  std::string text;
  ExpectSameFrames(RoundTrip(frames, &text), frames);
  size_t lines = 0, dragLines = 0;
  // Counts line ends in the text, header and end line included.
  for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) ++lines;
  for (size_t at = text.find(" mv "); at != std::string::npos; at = text.find(" mv ", at + 1)) ++dragLines;
  // Twenty finger moves and ten mouse moves make 30. The second finger's move happens while two
  // fingers are down and must not be written as mv.
  EXPECT_EQ(dragLines, 30u) << "each step of a one-finger or mouse drag is a short mv line:\n" << text;
  // The script above runs 71 frames. Even with the header's lines added the file must have fewer
  // lines than that, which works because the 30 idle frames write none.
  EXPECT_LT(lines, frames.size()) << "quiet frames write nothing:\n" << text;
}

TEST(SessionRecording, FloatsComeBackToTheBit) {
  // Numbers without an exact decimal form, negative zero, the smallest subnormal, the largest
  // finite float and an infinity: each is lost or changed by printing too few digits or by
  // dropping a sign.
  const float values[] = {0.1f,
                          1.0f / 3.0f,
                          -0.0f,
                          1e-7f,
                          std::numeric_limits<float>::denorm_min(),
                          539.99994f,
                          std::numeric_limits<float>::max(),
                          -std::numeric_limits<float>::infinity()};
  std::vector<InputFrame> frames;
  for (float v : values) {
    InputFrame f;
    f.pointer = {v, -v};
    f.held = true;
    Touch t;
    t.fingerId = 7;
    // Halving and subtracting give further bit patterns, such as 0.05f and 0.9f from 0.1f. None of
    // the values yields a NaN here.
    t.position = {v * 0.5f, 1.0f - v};
    t.phase = TouchPhase::Moved;
    f.touches = {t};
    frames.push_back(f);
  }
  ExpectSameFrames(RoundTrip(frames), frames);
  for (float v : values) {
    SessionWriter writer;
    // A negative frame time is refused by the parser, so negative values are turned around.
    // Negative zero is not less than zero and goes in with its sign.
    std::string file = writer.Header(SomeHeader()) + writer.FrameTime(1, v < 0 ? -v : v) + writer.End(1);
    auto parsed = ParseSessionRecording(file, "rec");
    ASSERT_TRUE(parsed) << parsed.error();
    // Compared as bits, because == would accept 0.0 for -0.0.
    EXPECT_EQ(engine::BitCast<uint32_t>(parsed->frameTimes.at(0).seconds), engine::BitCast<uint32_t>(v < 0 ? -v : v));
  }
}

TEST(SessionRecording, TheHeaderClockAndSaveComeBackAsWritten) {
  SessionWriter writer;
  std::string file = writer.Header(SomeHeader());
  file +=
      writer.Saved(0, {"PlayerData", SavedValue::Kind::Text, 0, "{\"level\": 3,\n\"name\": \"O'Neil \\\\ \xc3\xa9\"}"});
  // The lowest int, written as a subtraction because the literal 2147483648 does not fit an int.
  file += writer.Saved(0, {"a key with spaces", SavedValue::Kind::Int, -2147483647 - 1, ""});
  file += writer.Saved(0, {"gone", SavedValue::Kind::Absent, 0, ""});
  // An empty key with an empty text is a real entry and must not read back as absent.
  file += writer.Saved(0, {"", SavedValue::Kind::Text, 0, ""});
  // Too large for a double to hold exactly, so the nanoseconds have to pass through as a whole
  // number. The later entry, 5 less, would expose any rounding.
  file += writer.ClockReading(0, 1767225600123456789);
  file += writer.FrameTime(1, 1.0f / 60.0f);
  file += writer.ClockReading(3, 1767225600123456789 - 5);  // a clock set back
  file += writer.UtcOffset(3, 3600);
  file += writer.End(9);

  auto parsed = ParseSessionRecording(file, "rec");
  ASSERT_TRUE(parsed) << parsed.error();
  const SessionHeader& h = parsed->header;
  const SessionHeader expected = SomeHeader();
  EXPECT_EQ(h.build, expected.build);
  EXPECT_EQ(h.content, expected.content);
  ASSERT_EQ(h.contentEntries.size(), 2u);
  EXPECT_EQ(h.contentEntries[1].name, "Game Data.json");
  EXPECT_EQ(h.contentEntries[1].checksum, expected.contentEntries[1].checksum);
  EXPECT_EQ(h.screenWidth, kWidth);
  EXPECT_EQ(h.screenHeight, kHeight);
  EXPECT_TRUE(h.unattended);
  EXPECT_EQ(h.seed, expected.seed);
  EXPECT_EQ(h.mode, "game");
  EXPECT_EQ(h.utcOffsetSeconds, -12600);
  EXPECT_EQ(h.remoteConfig, expected.remoteConfig);

  ASSERT_EQ(parsed->saved.size(), 4u);
  EXPECT_EQ(parsed->saved[0].text, "{\"level\": 3,\n\"name\": \"O'Neil \\\\ \xc3\xa9\"}");
  EXPECT_EQ(parsed->saved[1].key, "a key with spaces");
  EXPECT_EQ(parsed->saved[1].intValue, -2147483647 - 1);
  EXPECT_EQ(parsed->saved[2].kind, SavedValue::Kind::Absent);
  EXPECT_EQ(parsed->saved[3].kind, SavedValue::Kind::Text);
  EXPECT_EQ(parsed->saved[3].key, "");

  // Clock readings and offset changes share one list in the order they were written; kind tells
  // them apart.
  ASSERT_EQ(parsed->clock.size(), 3u);
  EXPECT_EQ(parsed->clock[0].value, 1767225600123456789);
  EXPECT_EQ(parsed->clock[1].value, 1767225600123456789 - 5);
  EXPECT_EQ(parsed->clock[1].frame, 3);
  EXPECT_EQ(parsed->clock[2].kind, ClockEntry::Kind::Offset);
  EXPECT_EQ(parsed->clock[2].value, 3600);
  // Comes from the end line: the last entry before it belongs to frame 3.
  EXPECT_EQ(parsed->frames, 9);
  EXPECT_TRUE(parsed->ended);
}

TEST(SessionRecording, EscapedWordsHoldAnyTextAndNothingThatSplitsALine) {
  // Covers the empty text, each kind of white space, the escape character itself, the quote mark,
  // control bytes, a NUL and a byte that is not valid UTF-8. The NUL case passes its length
  // because the constructor would otherwise stop at the NUL.
  for (const std::string& text : {std::string(), std::string(" "), std::string("a b\tc"), std::string("\r\n"),
                                  std::string("\\"), std::string("\\s"), std::string("'"), std::string("\x01\x7f"),
                                  std::string("\0x", 2), std::string("\xc3\xa9\xff")}) {
    const std::string word = EscapeWord(text);
    EXPECT_EQ(word.find_first_of(" \t\r\n"), std::string::npos) << word;
    EXPECT_EQ(UnescapeWord(word), text) << word;
  }
  // In order: no leading quote, a backslash with nothing after it, an unknown escape, a hex escape
  // with one digit, and one whose digits are not hex.
  for (const char* broken : {"no mark", "'ends with \\", "'\\q", "'\\x4", "'\\xzz"})
    EXPECT_FALSE(UnescapeWord(broken).has_value()) << broken;
}

TEST(SessionRecording, AFileCutShortEndsAtItsLastLineAndACrashEndLineReadsBack) {
  SessionWriter writer;
  // There is no end line, so the length has to come from the last line's frame, 40.
  const std::string start = writer.Header(SomeHeader()) + writer.FrameTime(1, 0.5f) + writer.ClockReading(40, 1);
  auto cut = ParseSessionRecording(start, "rec");
  ASSERT_TRUE(cut) << cut.error();
  EXPECT_FALSE(cut->ended);
  EXPECT_EQ(cut->frames, 40);

  char line[kCrashEndLineSize];
  const size_t n = FormatCrashEndLine(1234567, 11, line);
  // The string is built from the returned length, so the buffer need not end in a NUL. The frame
  // reads back as 1234567 and not 1234607, so the crash line gives its frame as a whole number and
  // not relative to the 40 before it.
  auto crashed = ParseSessionRecording(start + std::string(line, n), "rec");
  ASSERT_TRUE(crashed) << crashed.error();
  EXPECT_TRUE(crashed->ended);
  EXPECT_EQ(crashed->frames, 1234567);
  EXPECT_EQ(crashed->crashSignal, 11);
}

TEST(SessionRecording, BrokenFilesAreRefusedWithTheirLine) {
  SessionWriter writer;
  const std::string header = writer.Header(SomeHeader());
  // Counted rather than fixed, so the expected line numbers still hold when SomeHeader or the
  // header's layout changes.
  const int headerLines = static_cast<int>(std::count(header.begin(), header.end(), '\n'));
  const std::string next = "rec:" + std::to_string(headerLines + 1) + ": ";
  struct Case {
    std::string text;
    std::string message;
  };
  // The first cases fail on the header itself; the others add lines to a good one. Where the fault
  // is a repeat, or a line after the end, the first added line is fine and the second is blamed,
  // hence headerLines + 2.
  const Case cases[] = {
      {"", "rec: not a session recording"},
      {"40 tap 0.5 0.5\n", "rec: not a session recording"},
      {"0 session 2\n", "rec: a session recording of format 2; this program reads format 1"},
      {"0 session 1\n0 content 0123456789abcdef\n0 screen 1 1\n0 seed 1\n0 mode game\n",
       "rec: the recording has no build line"},
      {header + "5 bogus 1\n", next + "unknown entry \"bogus\""},
      {header + "5 screen 2 2\n", next + "the screen line belongs to frame 0"},
      {header + "0 seed 3\n", next + "a second seed line"},
      {header + "0 in 1 2 -\n", next + "input belongs to a frame, from 1"},
      {header + "5 in 1 2 -\n5 mv 3 4\n", "rec:" + std::to_string(headerLines + 2) + ": a second input for frame 5"},
      {header + "5 in 1 2 x\n", next + "expected \"in <x> <y> <flags> [<touch>...]\""},
      {header + "5 in 1 2 h 0:z\n", next + "a touch is <finger>:<phase>[:<x>,<y>], not \"0:z\""},
      {header + "5 in 1 2 h 0:m:3\n", next + "a touch is <finger>:<phase>[:<x>,<y>], not \"0:m:3\""},
      {header + "5 dt -1\n", next + "expected \"dt <seconds>\""},
      {header + "5 clock 1.5\n", next + "expected \"clock <nanoseconds>\""},
      {header + "0 saved 'k int x\n", next + "expected \"saved '<key> absent | int <n> | text '<text>\""},
      {header + "0 saved 'k absent\n0 saved 'k int 1\n",
       "rec:" + std::to_string(headerLines + 2) + ": a second saved line for the key 'k"},
      {header + "5 end\n6 clock 1\n", "rec:" + std::to_string(headerLines + 2) + ": nothing may follow the end line"},
      {header + "5 end soon\n", next + "expected \"end [crash <signal>]\""},
  };
  for (const Case& c : cases) {
    auto parsed = ParseSessionRecording(c.text, "rec");
    // Stops the test at once, because error() is read next and there is none when the text was
    // accepted.
    ASSERT_FALSE(parsed) << c.text;
    EXPECT_NE(parsed.error().find(c.message), std::string::npos) << parsed.error() << "\nwanted: " << c.message;
  }
}

}  // namespace
