/*
 * Converts a session to and from lines of text. SessionWriter leaves out what can be predicted: a
 * frame equal to QuietFrame of the previous one writes nothing, and a plain drag writes only its
 * target. Replay therefore has to rebuild those frames with the same QuietFrame and DragStep.
 * Clock lines hold differences, so writer and Reader both carry the last reading and must handle
 * lines in order. Words written here and words accepted by Reader have to change together, with
 * kSessionFormat telling formats apart.
 */
#include "engine/platform/session_recording.h"

#include <bit>
#include <charconv>
#include <cstring>
#include <set>

#include "engine/base/bit_cast.h"
#include "engine/base/float_chars.h"

namespace engine {
namespace {

constexpr char kWordMark = '\'';
constexpr int kHexDigitsOfChecksum = 16;

// ---------------------------------------------------------------- numbers

template <class T>
bool ParseInteger(std::string_view text, T& out, int base = 10) {
  // The whole text must be one number: "12x" stops at the x and fails, as does a value too large
  // for T. out may already be changed on failure, since "12x" leaves 12 in it.
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out, base);
  return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}

bool ParseFloat(std::string_view text, float& out) { return FloatFromChars(text, out); }

bool ParsePoint(std::string_view x, std::string_view y, glm::vec2& out) {
  return ParseFloat(x, out.x) && ParseFloat(y, out.y);
}

// Compares bits, not values, so 0.0 and -0.0 differ and a NaN equals itself. A frame is left out
// of the recording only if replay gives it back bit for bit.
bool SameFloat(float a, float b) { return BitCast<uint32_t>(a) == BitCast<uint32_t>(b); }
bool SamePoint(glm::vec2 a, glm::vec2 b) { return SameFloat(a.x, b.x) && SameFloat(a.y, b.y); }

std::string Point(glm::vec2 p) { return FormatFloat(p.x) + " " + FormatFloat(p.y); }

// ---------------------------------------------------------------- input lines

constexpr std::string_view kPhaseLetters = "bmsec";  // in TouchPhase order

// The enum value is the index into the letters. A new phase needs its letter at the same position,
// or this reads past the end.
char PhaseLetter(TouchPhase phase) { return kPhaseLetters[static_cast<size_t>(phase)]; }

bool ParsePhase(char letter, TouchPhase& out) {
  size_t at = kPhaseLetters.find(letter);
  if (at == std::string_view::npos) return false;
  out = static_cast<TouchPhase>(at);
  return true;
}

std::string Flags(const InputFrame& f) {
  std::string flags;
  if (f.pressed) flags += 'p';
  if (f.held) flags += 'h';
  if (f.released) flags += 'r';
  if (f.quitRequested) flags += 'q';
  // The dash keeps the third argument in place when no flag is set; without it the first touch
  // would be read as flags.
  return flags.empty() ? "-" : flags;
}

// Only sets flags and never clears them, so the frame passed in must start with all four false.
bool ParseFlags(std::string_view text, InputFrame& f) {
  if (text == "-") return true;
  for (char c : text) {
    switch (c) {
      case 'p':
        f.pressed = true;
        break;
      case 'h':
        f.held = true;
        break;
      case 'r':
        f.released = true;
        break;
      case 'q':
        f.quitRequested = true;
        break;
      default:
        return false;
    }
  }
  return !text.empty();
}

std::string TouchWord(const Touch& t, glm::vec2 pointer) {
  std::string word = std::to_string(t.fingerId) + ":" + PhaseLetter(t.phase);
  // A touch at the pointer needs no position: finger 3 moving there is "3:m", and elsewhere it
  // becomes "3:m:<x>,<y>".
  if (!SamePoint(t.position, pointer)) word += ":" + FormatFloat(t.position.x) + "," + FormatFloat(t.position.y);
  return word;
}

bool ParseTouch(std::string_view word, glm::vec2 pointer, Touch& t) {
  size_t colon = word.find(':');
  // A letter must follow the colon. For "3:" the colon is at 1 and the size is 2, so 3 > 2 rejects
  // the word before the letter is read.
  if (colon == std::string_view::npos || colon + 2 > word.size()) return false;
  if (!ParseInteger(word.substr(0, colon), t.fingerId) || !ParsePhase(word[colon + 1], t.phase)) return false;
  std::string_view rest = word.substr(colon + 2);
  if (rest.empty()) {
    t.position = pointer;
    return true;
  }
  size_t comma = rest.find(',');
  if (rest.front() != ':' || comma == std::string_view::npos) return false;
  // For ":120,640" the comma is at 4, so x is the 3 characters from 1 and y is everything from 5.
  return ParsePoint(rest.substr(1, comma - 1), rest.substr(comma + 1), t.position);
}

// ---------------------------------------------------------------- reading

class Reader {
 public:
  Reader(std::string fileName) : file_(std::move(fileName)) {}

  // Serves one text per Reader: the duplicate checks, the clock sum and the result build up in
  // members, and the result is moved out at the end.
  Result<SessionRecording> Read(std::string_view text) {
    using R = Result<SessionRecording>;
    auto lines = ReadTimedLines(text, file_);
    if (!lines) return R::Fail(lines.error());
    if (lines->empty() || lines->front().word != "session")
      return R::Fail(file_ + ": not a session recording (it does not start with a session line)");
    const TimedLine& first = lines->front();
    int format = 0;
    if (first.arguments.size() != 1 || !ParseInteger(first.arguments[0], format))
      return R::Fail(WhereInFile(file_, first.number) + "expected \"session <format>\"");
    // The format is checked before the other lines are interpreted, so a file of another format is
    // named as such and not blamed for an unknown entry.
    if (format != kSessionFormat)
      return R::Fail(file_ + ": a session recording of format " + std::to_string(format) +
                     "; this program reads format " + std::to_string(kSessionFormat));
    for (size_t i = 1; i < lines->size(); ++i) {
      if (ended_) return R::Fail(WhereInFile(file_, (*lines)[i].number) + "nothing may follow the end line");
      if (auto s = Line((*lines)[i]); !s) return R::Fail(s.error());
    }
    // Lines outside this list may be missing; their header fields then keep their defaults.
    for (const char* required : {"build", "content", "screen", "seed", "mode"}) {
      if (!seen_.count(required)) return R::Fail(file_ + ": the recording has no " + required + " line");
    }
    out_.ended = ended_;
    // A session that was cut off has no end line, so the last line's frame gives the length. Quiet
    // frames after it left no line and are not counted.
    if (!ended_) out_.frames = lines->back().frame;
    return std::move(out_);
  }

 private:
  Status Line(const TimedLine& line) {
    const std::string where = WhereInFile(file_, line.number);
    const auto& a = line.arguments;
    auto fail = [&](const std::string& expected) { return Status::Fail(where + "expected \"" + expected + "\""); };
    SessionHeader& h = out_.header;
    const bool header = header_.count(line.word) != 0;
    if (header) {
      if (line.frame != 0) return Status::Fail(where + "the " + line.word + " line belongs to frame 0");
      // insert reports false for a word already seen. Only "entry" may repeat, once for each piece
      // of content.
      if (line.word != "entry" && !seen_.insert(line.word).second)
        return Status::Fail(where + "a second " + line.word + " line");
    }
    if (line.word == "build") {
      if (a.empty()) return fail("build <text>");
      // The text arrives split into words and is joined again with single spaces.
      for (size_t i = 0; i < a.size(); ++i) h.build += (i ? " " : "") + a[i];
    } else if (line.word == "content") {
      if (a.size() != 1 || !ParseChecksum(a[0], h.content)) return fail("content <hex>");
    } else if (line.word == "entry") {
      ContentEntry entry;
      auto name = a.size() == 2 ? UnescapeWord(a[0]) : std::nullopt;
      if (!name || !ParseChecksum(a[1], entry.checksum)) return fail("entry '<name> <hex>");
      entry.name = *name;
      h.contentEntries.push_back(std::move(entry));
    } else if (line.word == "screen") {
      if (a.size() != 2 || !ParseInteger(a[0], h.screenWidth) || !ParseInteger(a[1], h.screenHeight) ||
          h.screenWidth <= 0 || h.screenHeight <= 0)
        return fail("screen <width> <height>");
    } else if (line.word == "unattended") {
      if (a.size() != 1 || (a[0] != "0" && a[0] != "1")) return fail("unattended 0|1");
      h.unattended = a[0] == "1";
    } else if (line.word == "seed") {
      if (a.size() != 1 || !ParseInteger(a[0], h.seed)) return fail("seed <number>");
    } else if (line.word == "mode") {
      if (a.size() != 1) return fail("mode <word>");
      h.mode = a[0];
    } else if (line.word == "utc-offset") {
      if (a.size() != 1 || !ParseInteger(a[0], h.utcOffsetSeconds)) return fail("utc-offset <seconds>");
    } else if (line.word == "remote-config") {
      auto text = a.size() == 1 ? UnescapeWord(a[0]) : std::nullopt;
      if (!text) return fail("remote-config '<text>");
      h.remoteConfig = *text;
    } else if (line.word == "dt") {
      RecordedFrameTime run{line.frame, 0.0f};
      // Written as a negated >= so that a NaN is refused along with negative times.
      if (a.size() != 1 || !ParseFloat(a[0], run.seconds) || !(run.seconds >= 0.0f)) return fail("dt <seconds>");
      out_.frameTimes.push_back(run);
    } else if (line.word == "in" || line.word == "mv") {
      // Looking at the last input alone finds a duplicate as long as lines come in frame order.
      if (!out_.inputs.empty() && out_.inputs.back().frame == line.frame)
        return Status::Fail(where + "a second input for frame " + std::to_string(line.frame));
      if (line.frame == 0) return Status::Fail(where + "input belongs to a frame, from 1");
      RecordedInput r;
      r.frame = line.frame;
      if (line.word == "mv") {
        // Only the target is kept; Replayed works out the touches from the frame before.
        r.dragStep = true;
        if (a.size() != 2 || !ParsePoint(a[0], a[1], r.dragTo)) return fail("mv <x> <y>");
      } else {
        if (a.size() < 3 || !ParsePoint(a[0], a[1], r.input.pointer) || !ParseFlags(a[2], r.input))
          return fail("in <x> <y> <flags> [<touch>...]");
        for (size_t i = 3; i < a.size(); ++i) {
          Touch t;
          // The pointer has been parsed by now, which matters because a touch without a position
          // takes it from there.
          if (!ParseTouch(a[i], r.input.pointer, t))
            return Status::Fail(where + "a touch is <finger>:<phase>[:<x>,<y>], not \"" + a[i] + "\"");
          r.input.touches.push_back(t);
        }
      }
      out_.inputs.push_back(std::move(r));
    } else if (line.word == "clock") {
      int64_t delta = 0;
      if (a.size() != 1 || !ParseInteger(a[0], delta)) return fail("clock <nanoseconds>");
      // Undoes ClockReading's subtraction. The sum starts at 0, so the first line carries the full
      // time since 1970.
      lastReading_ += delta;
      out_.clock.push_back({line.frame, ClockEntry::Kind::Reading, lastReading_});
    } else if (line.word == "offset") {
      int64_t seconds = 0;
      if (a.size() != 1 || !ParseInteger(a[0], seconds)) return fail("offset <seconds>");
      // Offsets share a list with the readings, which keeps the order in which the two happened.
      out_.clock.push_back({line.frame, ClockEntry::Kind::Offset, seconds});
    } else if (line.word == "saved") {
      return Saved(line, where);
    } else if (line.word == "end") {
      // Accepts a bare "end" from SessionWriter::End or the "end crash <signal>" form from
      // FormatCrashEndLine.
      if (!a.empty() && (a.size() != 2 || a[0] != "crash" || !ParseInteger(a[1], out_.crashSignal)))
        return fail("end [crash <signal>]");
      ended_ = true;
      out_.frames = line.frame;
    } else if (!header) {
      return Status::Fail(where + "unknown entry \"" + line.word + "\"");
    }
    return Status::Ok();
  }

  Status Saved(const TimedLine& line, const std::string& where) {
    const auto& a = line.arguments;
    SavedValue v;
    auto key = a.empty() ? std::nullopt : UnescapeWord(a[0]);
    bool ok = key.has_value();
    // The number of arguments is tested together with the kind, so "absent" with a value or "int"
    // without one falls through to the error.
    if (ok && a.size() == 2 && a[1] == "absent") {
      v.kind = SavedValue::Kind::Absent;
    } else if (ok && a.size() == 3 && a[1] == "int") {
      v.kind = SavedValue::Kind::Int;
      ok = ParseInteger(a[2], v.intValue);
    } else if (ok && a.size() == 3 && a[1] == "text") {
      v.kind = SavedValue::Kind::Text;
      auto text = UnescapeWord(a[2]);
      ok = text.has_value();
      if (ok) v.text = *text;
    } else {
      ok = false;
    }
    if (!ok) return Status::Fail(where + "expected \"saved '<key> absent | int <n> | text '<text>\"");
    v.key = *key;
    // A key may be recorded once only, as two values would leave its starting state unclear.
    for (const SavedValue& earlier : out_.saved) {
      if (earlier.key == v.key) return Status::Fail(where + "a second saved line for the key " + a[0]);
    }
    out_.saved.push_back(std::move(v));
    return Status::Ok();
  }

  static bool ParseChecksum(std::string_view text, uint64_t& out) {
    // Exactly 16 digits are required, which FormatChecksum ensures by padding; a checksum cut
    // short is refused instead of read as a smaller number.
    return text.size() == kHexDigitsOfChecksum && ParseInteger(text, out, 16);
  }

  std::string file_;
  SessionRecording out_;
  std::set<std::string> seen_;
  const std::set<std::string> header_{"build", "content", "entry",      "screen",       "unattended",
                                      "seed",  "mode",    "utc-offset", "remote-config"};
  int64_t lastReading_ = 0;
  bool ended_ = false;
};

}  // namespace

// ---------------------------------------------------------------- input frames

InputFrame QuietFrame(const InputFrame& previous) {
  // This is the frame to expect when nothing happens: pointer and held carry over, the one-frame
  // flags stay at their defaults, ended touches vanish and the rest stand still.
  // SdlInputSource::Poll behaves the same way without events. Changing this rule changes how
  // existing recordings replay.
  InputFrame f;
  f.pointer = previous.pointer;
  f.held = previous.held;
  for (const Touch& t : previous.touches) {
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
    Touch still = t;
    still.phase = TouchPhase::Stationary;
    f.touches.push_back(still);
  }
  return f;
}

InputFrame DragStep(const InputFrame& previous, glm::vec2 to) {
  InputFrame f = QuietFrame(previous);
  for (Touch& t : f.touches) {
    // Only touches that sat exactly on the old pointer move with it; a second finger resting
    // elsewhere stays Stationary.
    if (!SamePoint(t.position, previous.pointer)) continue;
    t.position = to;
    t.phase = TouchPhase::Moved;
  }
  f.pointer = to;
  return f;
}

bool SameInput(const InputFrame& a, const InputFrame& b) {
  if (!SamePoint(a.pointer, b.pointer) || a.pressed != b.pressed || a.held != b.held || a.released != b.released ||
      a.quitRequested != b.quitRequested || a.touches.size() != b.touches.size())
    return false;
  // Touches are compared in order, so the same touches listed differently count as a different
  // frame.
  for (size_t i = 0; i < a.touches.size(); ++i) {
    const Touch& s = a.touches[i];
    const Touch& t = b.touches[i];
    if (s.fingerId != t.fingerId || s.phase != t.phase || !SamePoint(s.position, t.position)) return false;
  }
  return true;
}

InputFrame Replayed(const RecordedInput& recorded, const InputFrame& previous) {
  // A drag step means something only relative to `previous`, so frames must be rebuilt one after
  // another; a full input stands by itself.
  return recorded.dragStep ? DragStep(previous, recorded.dragTo) : recorded.input;
}

// ---------------------------------------------------------------- writing

std::string SessionWriter::Header(const SessionHeader& h) {
  // The session line must come first, because Reader refuses a file that starts with anything
  // else.
  std::string out = lines_.Line(0, "session", std::to_string(kSessionFormat));
  out += lines_.Line(0, "build", h.build);
  out += lines_.Line(0, "content", FormatChecksum(h.content));
  for (const ContentEntry& entry : h.contentEntries)
    out += lines_.Line(0, "entry", EscapeWord(entry.name) + " " + FormatChecksum(entry.checksum));
  out += lines_.Line(0, "screen", std::to_string(h.screenWidth) + " " + std::to_string(h.screenHeight));
  out += lines_.Line(0, "unattended", h.unattended ? "1" : "0");
  out += lines_.Line(0, "seed", std::to_string(h.seed));
  out += lines_.Line(0, "mode", h.mode);
  out += lines_.Line(0, "utc-offset", std::to_string(h.utcOffsetSeconds));
  // Left out when unset, so that reading can tell no config from an empty one, which is still
  // written as a word.
  if (h.remoteConfig) out += lines_.Line(0, "remote-config", EscapeWord(*h.remoteConfig));
  return out;
}

std::string SessionWriter::FrameTime(long frame, float seconds) {
  return lines_.Line(frame, "dt", FormatFloat(seconds));
}

std::string SessionWriter::Input(long frame, const InputFrame& previous, const InputFrame& input) {
  // Tries the shortest form first. With no touches, an unmoved pointer would also pass the drag
  // test, so the quiet test has to come before it.
  if (SameInput(QuietFrame(previous), input)) return {};
  // The guess is compared with the real frame, so nothing is lost when it is wrong: a held finger
  // that only moves becomes "mv", while one that lifts fails the test and gets a full "in" line.
  if (SameInput(DragStep(previous, input.pointer), input)) return lines_.Line(frame, "mv", Point(input.pointer));
  std::string args = Point(input.pointer) + " " + Flags(input);
  for (const Touch& t : input.touches) args += " " + TouchWord(t, input.pointer);
  return lines_.Line(frame, "in", args);
}

std::string SessionWriter::ClockReading(long frame, int64_t nanosecondsSince1970) {
  // Readings of 5000, 5016 and 4990 are written as 5000, 16 and -26; the last is a clock that was
  // set back.
  const int64_t delta = nanosecondsSince1970 - previousReading_.value_or(0);
  previousReading_ = nanosecondsSince1970;
  return lines_.Line(frame, "clock", std::to_string(delta));
}

std::string SessionWriter::UtcOffset(long frame, int64_t seconds) {
  return lines_.Line(frame, "offset", std::to_string(seconds));
}

std::string SessionWriter::Saved(long frame, const SavedValue& v) {
  std::string args = EscapeWord(v.key);
  // The words here must match those tested in Reader::Saved.
  switch (v.kind) {
    case SavedValue::Kind::Absent:
      args += " absent";
      break;
    case SavedValue::Kind::Int:
      args += " int " + std::to_string(v.intValue);
      break;
    case SavedValue::Kind::Text:
      args += " text " + EscapeWord(v.text);
      break;
  }
  return lines_.Line(frame, "saved", args);
}

std::string SessionWriter::End(long frame) { return lines_.Line(frame, "end"); }

// Writes no terminating zero and returns the length: frame 240 and signal 11 give "240 end crash
// 11" and a newline, 17 bytes. The caller's buffer must hold the longest line, which with a 64-bit
// long is 19 + 11 + 10 + 1 = 41 bytes.
size_t FormatCrashEndLine(long frame, int signal, char* out) {
  // Digits by hand: snprintf is not safe in a signal handler.
  auto digits = [](unsigned long value, char* to) {
    char reversed[24];
    size_t n = 0;
    // Digits come out lowest first, so 240 is stored as 0, 4, 2 and turned round below. The do
    // loop runs at least once, which makes 0 print as "0".
    do {
      reversed[n++] = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value != 0);
    for (size_t i = 0; i < n; ++i) to[i] = reversed[n - 1 - i];
    return n;
  };
  // A negative number would become a huge one when made unsigned, so it is written as 0.
  size_t at = digits(static_cast<unsigned long>(frame < 0 ? 0 : frame), out);
  constexpr char kMiddle[] = " end crash ";
  // The size less 1 leaves out the literal's terminating zero, which must not land in the file.
  std::memcpy(out + at, kMiddle, sizeof kMiddle - 1);
  at += sizeof kMiddle - 1;
  at += digits(static_cast<unsigned long>(signal < 0 ? 0 : signal), out + at);
  out[at++] = '\n';
  return at;
}

// ---------------------------------------------------------------- reading

Result<SessionRecording> ParseSessionRecording(std::string_view text, const std::string& fileName) {
  return Reader(fileName).Read(text);
}

Result<SessionRecording> LoadSessionRecording(const std::string& path) {
  auto text = ReadTextFile(path);
  if (!text) return Result<SessionRecording>::Fail(text.error());
  return ParseSessionRecording(text.value(), path);
}

// ---------------------------------------------------------------- pieces

std::string EscapeWord(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  // The leading mark makes even empty text a visible word. Blanks and line breaks are escaped
  // because they separate words and lines: "a b" becomes 'a\sb.
  std::string out(1, kWordMark);
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case ' ':
        out += "\\s";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        // Other control bytes become two hex digits, so 0x1B is written \x1b. Bytes from 0x80 up
        // pass unchanged, which leaves UTF-8 text readable.
        if (byte < 0x20 || byte == 0x7F) {
          out += "\\x";
          out += kHex[byte >> 4];
          out += kHex[byte & 0xF];
        } else {
          out += c;
        }
    }
  }
  return out;
}

std::optional<std::string> UnescapeWord(std::string_view word) {
  if (word.empty() || word.front() != kWordMark) return std::nullopt;
  std::string out;
  for (size_t i = 1; i < word.size(); ++i) {
    if (word[i] != '\\') {
      out += word[i];
      continue;
    }
    // A backslash as the last character has nothing to escape, so the word is refused.
    if (++i >= word.size()) return std::nullopt;
    switch (word[i]) {
      case '\\':
        out += '\\';
        break;
      case 's':
        out += ' ';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'x': {
        unsigned int byte = 0;
        // i stands on the x and both digits must exist. ParseInteger has to use up both, so "1g"
        // fails. The step of 2 below leaves i on the last digit, and the loop moves past it.
        if (i + 2 >= word.size() || !ParseInteger(word.substr(i + 1, 2), byte, 16)) return std::nullopt;
        out += static_cast<char>(byte);
        i += 2;
        break;
      }
      default:
        return std::nullopt;
    }
  }
  return out;
}

std::string FormatFloat(float value) { return FloatToChars(value); }

std::string FormatChecksum(uint64_t checksum) {
  char text[kHexDigitsOfChecksum + 1];
  auto [end, ec] = std::to_chars(text, text + sizeof text, checksum, 16);
  std::string digits(text, ec == std::errc() ? end : text);
  // to_chars gives no leading zeros, so 0xabc comes out as 3 digits and gets 13 zeros in front.
  return std::string(kHexDigitsOfChecksum - digits.size(), '0') + digits;
}

}  // namespace engine
