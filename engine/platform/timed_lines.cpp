/*
 * Turns text into timed lines in one forward pass and formats them back. Each raw line is split
 * into words, the first word becomes an absolute frame and the rest move into a TimedLine; the
 * first fault ends the read, so no partial list comes back. Reader and writer both start at frame
 * 0 and carry the last frame along, so written lines must stay in the order they were made.
 */
#include "engine/platform/timed_lines.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsSpace(line[i])) ++i;
    size_t start = i;
    while (i < line.size() && !IsSpace(line[i])) ++i;
    if (i > start) words.emplace_back(line.substr(start, i - start));
  }
  return words;
}

// True only when from_chars consumes the whole text, so "12x" fails, as do "", "-3" and a number
// too big for a long. "++5" fails too: it arrives here as "+5", and from_chars takes no plus sign.
bool ParseFrameNumber(std::string_view text, long& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && ec == std::errc() && ptr == text.data() + text.size() && out >= 0;
}

}  // namespace

std::string WhereInFile(const std::string& fileName, int lineNumber) {
  return fileName + ":" + std::to_string(lineNumber) + ": ";
}

Result<std::vector<TimedLine>> ReadTimedLines(std::string_view text, const std::string& fileName) {
  using R = Result<std::vector<TimedLine>>;
  std::vector<TimedLine> lines;
  long previousFrame = 0;
  int number = 0;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(at, end - at);
    // Steps past the newline. For a last line without one this lands beyond the end and stops the
    // loop.
    at = end + 1;
    ++number;
    std::vector<std::string> words = SplitWords(raw);
    if (words.empty() || words.front().front() == '#') continue;
    const std::string& frameText = words.front();
    const bool relative = frameText.front() == '+';
    long frame = 0;
    if (!ParseFrameNumber(relative ? std::string_view(frameText).substr(1) : std::string_view(frameText), frame))
      return R::Fail(WhereInFile(fileName, number) + "the frame must be a whole number or +N, not \"" + frameText +
                     "\"");
    if (relative) frame += previousFrame;
    // After "10 a" and "+5 b" the previous frame is 15, so "12 c" fails here while "+0 c" passes:
    // several lines may share a frame.
    if (frame < previousFrame)
      return R::Fail(WhereInFile(fileName, number) + "frame " + std::to_string(frame) +
                     " comes before the previous line's frame " + std::to_string(previousFrame));
    if (words.size() < 2) return R::Fail(WhereInFile(fileName, number) + "expected a word after the frame");
    TimedLine line;
    line.number = number;
    line.frame = frame;
    line.word = std::move(words[1]);
    line.arguments.assign(std::make_move_iterator(words.begin() + 2), std::make_move_iterator(words.end()));
    lines.push_back(std::move(line));
    previousFrame = frame;
  }
  return lines;
}

Result<std::string> ReadTextFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return Result<std::string>::Fail(path + ": cannot be read");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string TimedLineWriter::Line(long frame, std::string_view word, std::string_view arguments) {
  // Keeps the difference from going negative, which the reader would reject: after frame 10, frame
  // 7 is written as "+0".
  if (frame < previous_) frame = previous_;
  std::string line = "+" + std::to_string(frame - previous_);
  previous_ = frame;
  line += ' ';
  line += word;
  if (!arguments.empty()) {
    line += ' ';
    line += arguments;
  }
  line += '\n';
  return line;
}

}  // namespace engine
