#pragma once
// Files of timed lines, read and written the same way by scripted input (app/input_script.h)
// and session recordings (session_recording.h): one line per thing that happens, starting with
// the frame it happens in.
//
//   <frame> <word> [<argument>...]
//   frame  a whole number, or +N for N frames after the previous line's frame
//
// Words are separated by spaces or tabs. Blank lines and lines starting with '#' are skipped.
// Lines must not go back in time. Faults name the file and the line: "input.txt:3: ...".
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/result.h"

namespace engine {

struct TimedLine {
  int number = 0;  // in the file, from 1
  long frame = 0;
  std::string word;
  std::vector<std::string> arguments;
};

// "file:line: " for messages about a line.
std::string WhereInFile(const std::string& fileName, int lineNumber);

Result<std::vector<TimedLine>> ReadTimedLines(std::string_view text, const std::string& fileName);
// The whole file as text; the fault names it.
Result<std::string> ReadTextFile(const std::string& path);

// Formats timed lines, each frame written as +N after the previous line's frame.
class TimedLineWriter {
 public:
  // A line with its newline; frames before the previous line's are written as that frame.
  std::string Line(long frame, std::string_view word, std::string_view arguments = {});
  long previousFrame() const { return previous_; }

 private:
  long previous_ = 0;
};

}  // namespace engine
