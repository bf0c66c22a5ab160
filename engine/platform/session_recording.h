#pragma once
// A session recording: everything a run of the program took from outside, so that a replay runs
// it again exactly. session_recorder.h writes one while the session goes; session_replay.h plays
// one back. The file is timed lines (timed_lines.h) with a line only when something happens, so it
// stays small enough to send with a bug report.
//
//   0 session 1               the format; always the first line
//   0 build <text>            the program that recorded it (the rest of the line)
//   0 content <hex>           checksum of the assets folder ...
//   0 entry <name> <hex>      ... and of each entry at its top, so a refusal names what changed
//   0 screen <w> <h>          the screen size in pixels
//   0 unattended <0|1>        ads close and consent accepts by themselves (headless sessions)
//   0 seed <n>                engine::Random's seed at the start
//   0 mode <word>             what the program started (the program's own word)
//   0 utc-offset <s>          local time's offset from UTC in seconds at the start
//   0 remote-config '<text>   the remote configuration file as it was (no line: there was none)
//   <f> dt <seconds>          frame f and the frames after it last <seconds>, until the next dt
//   <f> in <x> <y> <flags> [<touch>...]
//                             frame f's input when it is not the quiet continuation of the frame
//                             before (QuietFrame). Flags: p pressed, h held, r released, q quit,
//                             or - for none. A touch: <finger>:<phase>[:<x>,<y>], phase b(egan)
//                             m(oved) s(tationary) e(nded) c(anceled), no position: at the pointer
//   <f> mv <x> <y>            frame f's input is a drag step (DragStep): the pointer moves to x y
//                             and the touches under it follow
//   <f> clock <ns>            the UTC clock was read: nanoseconds after the previous reading (the
//                             first reading: since 1970)
//   <f> offset <s>            local time's offset from UTC, when it changed, read right after
//                             the clock reading before it
//   <f> saved <key> absent | int <n> | text '<text>
//                             what a key of the save held when the session first looked at it
//   <f> end [crash <signal>]  the session ended after frame f (on a crash signal: cut short)
//
// Frames count as the world counts them: 1 is the first frame, 0 is before it. Floats are written
// in their shortest form that reads back to the same bits. Keys and texts are escaped into one
// word that starts with ' (\\ \s space \n \r \t \xHH).
//
// Warning: coupled to data. Recordings are sent with bug reports and one is committed under
// tests/; a change that older files cannot be read by needs a new format number.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/result.h"
#include "engine/core/input.h"
#include "engine/platform/timed_lines.h"

namespace engine {

inline constexpr int kSessionFormat = 1;

struct ContentEntry {
  std::string name;  // a file or folder at the top of the assets folder
  uint64_t checksum = 0;
};

struct SessionHeader {
  std::string build;
  uint64_t content = 0;
  std::vector<ContentEntry> contentEntries;
  int screenWidth = 0;
  int screenHeight = 0;
  bool unattended = false;
  uint32_t seed = 0;
  std::string mode;
  int64_t utcOffsetSeconds = 0;
  std::optional<std::string> remoteConfig;
};

// One frame's input as the recording keeps it: the whole frame, or a drag step from the one before.
struct RecordedInput {
  long frame = 0;
  bool dragStep = false;
  glm::vec2 dragTo{0.0f};
  InputFrame input;  // when not a drag step
};

struct RecordedFrameTime {
  long fromFrame = 0;
  float seconds = 0.0f;
};

struct ClockEntry {
  enum class Kind { Reading, Offset };
  long frame = 0;
  Kind kind = Kind::Reading;
  int64_t value = 0;  // a reading: nanoseconds since 1970; an offset: seconds
};

struct SavedValue {
  enum class Kind { Absent, Int, Text };
  std::string key;
  Kind kind = Kind::Absent;
  int intValue = 0;
  std::string text;
};

struct SessionRecording {
  SessionHeader header;
  std::vector<RecordedFrameTime> frameTimes;
  std::vector<RecordedInput> inputs;
  std::vector<ClockEntry> clock;
  std::vector<SavedValue> saved;
  long frames = 0;    // frames the session ran
  bool ended = true;  // false: the file stops without an end line (the program was killed)
  int crashSignal = 0;
};

// --- input frames
// What a frame with no input event looks like after `previous`: the pointer stays, nothing is
// pressed or released, ended touches are gone and the others stand still.
InputFrame QuietFrame(const InputFrame& previous);
// The quiet frame with the pointer moved to `to`, and every touch that was at the old pointer
// moved along with it.
InputFrame DragStep(const InputFrame& previous, glm::vec2 to);
// Equal to the bit: a replay must give the game exactly what the session saw.
bool SameInput(const InputFrame& a, const InputFrame& b);
// The frame a recorded input stands for, after `previous`.
InputFrame Replayed(const RecordedInput& recorded, const InputFrame& previous);

// --- writing
class SessionWriter {
 public:
  std::string Header(const SessionHeader& header);
  std::string FrameTime(long frame, float seconds);
  // Empty when `input` is the quiet continuation of `previous`.
  std::string Input(long frame, const InputFrame& previous, const InputFrame& input);
  std::string ClockReading(long frame, int64_t nanosecondsSince1970);
  std::string UtcOffset(long frame, int64_t seconds);
  std::string Saved(long frame, const SavedValue& value);
  std::string End(long frame);
  long previousFrame() const { return lines_.previousFrame(); }

 private:
  TimedLineWriter lines_;
  std::optional<int64_t> previousReading_;
};

// The end line a crash handler writes itself, without allocating: "<frame> end crash <signal>\n"
// into `out` (at least kCrashEndLineSize bytes); returns its length.
inline constexpr size_t kCrashEndLineSize = 64;
size_t FormatCrashEndLine(long frame, int signal, char* out);

// --- reading
// The whole recording; a fault names the file and the line.
Result<SessionRecording> ParseSessionRecording(std::string_view text, const std::string& fileName);
Result<SessionRecording> LoadSessionRecording(const std::string& path);

// --- pieces of the format, for the files that share them
std::string EscapeWord(std::string_view text);
std::optional<std::string> UnescapeWord(std::string_view word);
std::string FormatFloat(float value);
std::string FormatChecksum(uint64_t checksum);

}  // namespace engine
