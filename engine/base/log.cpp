/*
 * Hands each logged line, markup included, to the sinks in a process-wide list, in the order they
 * were added. The console and file sinks run it through Convert, a single scanner that either
 * drops the tags or turns them into ANSI codes, while the memory sink stores it untouched. A reset
 * registered at load time puts the list back to the stderr sink alone.
 */
#include "engine/base/log.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "engine/base/static_registry.h"

namespace engine {
namespace {

struct LogState {
  std::vector<std::shared_ptr<LogSink>> sinks{ConsoleSink::ForStderr()};
};

// Built on first use, so code that runs during static initialisation can already log.
LogState& State() {
  static LogState state;
  return state;
}

const bool kRegistered = StaticRegistry::Register("engine.Log", [] { Log::ResetSinks(); });

// Parses "<color=#RRGGBB>" at text[i]; returns the tag length or 0.
size_t ColourTag(std::string_view text, size_t i, int& r, int& g, int& b) {
  constexpr std::string_view open = "<color=";
  if (text.substr(i, open.size()) != open) return 0;
  size_t end = text.find('>', i);
  if (end == std::string_view::npos) return 0;
  std::string_view value = text.substr(i + open.size(), end - i - open.size());
  // A value that is not in the #RRGGBB form still counts as a tag and gives white, so the tag is
  // consumed instead of printed.
  r = g = b = 255;
  if (value.size() == 7 && value[0] == '#') {
    unsigned int rgb = 0;
    if (std::sscanf(std::string(value.substr(1)).c_str(), "%x", &rgb) == 1) {
      // For "#FF8000" rgb is 0xFF8000, which splits into 255, 128 and 0.
      r = (rgb >> 16) & 0xFF;
      g = (rgb >> 8) & 0xFF;
      b = rgb & 0xFF;
    }
  }
  return end - i + 1;
}

// One pass from left to right: a known tag is skipped whole and, with ansi set, replaced by its
// escape code. Everything else is copied byte by byte, so a lone '<' or an unknown tag stays in
// the text.
std::string Convert(std::string_view text, bool ansi) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    int r, g, b;
    if (size_t n = ColourTag(text, i, r, g, b)) {
      if (ansi) {
        // Black text is unreadable on most terminals; show it in the default colour.
        if (r == 0 && g == 0 && b == 0) {
          out += "\x1b[39m";
        } else {
          char buf[32];
          std::snprintf(buf, sizeof buf, "\x1b[38;2;%d;%d;%dm", r, g, b);
          out += buf;
        }
      }
      i += n;
    } else if (text.substr(i, 8) == "</color>") {
      // Returns to the terminal's default colour, also inside another colour tag, because no stack
      // of open colours is kept.
      if (ansi) out += "\x1b[39m";
      i += 8;
    } else if (text.substr(i, 3) == "<b>") {
      if (ansi) out += "\x1b[1m";
      i += 3;
    } else if (text.substr(i, 4) == "</b>") {
      // Code 22 ends bold only and leaves the current colour alone.
      if (ansi) out += "\x1b[22m";
      i += 4;
    } else {
      out += text[i++];
    }
  }
  // Ends whatever a missing closing tag left on, so it does not run into the next line.
  if (ansi) out += "\x1b[0m";
  return out;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  (void)kRegistered;
  // A sink may log while writing; iterate over a copy.
  auto sinks = State().sinks;
  for (auto& sink : sinks) sink->Write(level, text);
}

void Log::AddSink(std::shared_ptr<LogSink> sink) { State().sinks.push_back(std::move(sink)); }

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
  auto& sinks = State().sinks;
  // Removes every occurrence of a sink that was added more than once; an unknown sink changes
  // nothing.
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::ResetSinks(bool withDefault) {
  State().sinks.clear();
  if (withDefault) State().sinks.push_back(ConsoleSink::ForStderr());
}

std::string Log::StripMarkup(std::string_view text) { return Convert(text, false); }
std::string Log::MarkupToAnsi(std::string_view text) { return Convert(text, true); }

ConsoleSink::ConsoleSink(bool colour) : colour_(colour) {}

std::shared_ptr<ConsoleSink> ConsoleSink::ForStderr() {
  // The terminal check is made once, when the sink is created, and holds for its lifetime.
  return std::make_shared<ConsoleSink>(isatty(STDERR_FILENO) == 1);
}

void ConsoleSink::Write(LogLevel level, std::string_view text) {
  std::string line = colour_ ? Log::MarkupToAnsi(text) : Log::StripMarkup(text);
  if (level == LogLevel::Info) {
    std::fprintf(stderr, "%s\n", line.c_str());
  } else {
    std::fprintf(stderr, "[%s] %s\n", LevelName(level), line.c_str());
  }
}

// If the file cannot be opened file_ is null: ok() reports it and Write drops its lines.
FileSink::FileSink(const std::string& path) : file_(std::fopen(path.c_str(), "a")) {}

FileSink::~FileSink() {
  if (file_) std::fclose(file_);
}

void FileSink::Write(LogLevel level, std::string_view text) {
  if (!file_) return;
  std::string line = Log::StripMarkup(text);
  if (level == LogLevel::Info) {
    std::fprintf(file_, "%s\n", line.c_str());
  } else {
    std::fprintf(file_, "[%s] %s\n", LevelName(level), line.c_str());
  }
  // Hands the line to the operating system at once, so it is not lost in the buffer if the process
  // crashes.
  std::fflush(file_);
}

void MemorySink::Write(LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); }

bool MemorySink::Contains(std::string_view fragment) const { return IndexOf(fragment) >= 0; }

// An empty fragment matches the first line, so the result is then -1 only when nothing is stored.
int MemorySink::IndexOf(std::string_view fragment) const {
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].text.find(fragment) != std::string::npos) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace engine
