#pragma once
// The platform log. Lines may carry the rich-text tags <color=#RRGGBB>...</color> and <b>...</b>:
// a terminal sink turns them into ANSI colours, a file sink strips them.
//
// Lifetime: sinks are shared pointers owned by the log; ResetSinks() (run by the static reset
// registry between tests) drops them all and reinstates the default stderr sink.
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(LogLevel level, std::string_view text) = 0;
};

class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  static void AddSink(std::shared_ptr<LogSink> sink);
  static void RemoveSink(const std::shared_ptr<LogSink>& sink);
  // Drops every sink, then adds the default one (stderr) unless told otherwise.
  static void ResetSinks(bool withDefault = true);

  // Markup conversions.
  static std::string StripMarkup(std::string_view text);
  static std::string MarkupToAnsi(std::string_view text);
};

// Writes to stderr; colours when stderr is a terminal, plain text otherwise.
class ConsoleSink final : public LogSink {
 public:
  explicit ConsoleSink(bool colour);
  void Write(LogLevel level, std::string_view text) override;
  static std::shared_ptr<ConsoleSink> ForStderr();

 private:
  bool colour_;
};

// Appends plain lines (markup stripped) to a file, flushed after each line.
class FileSink final : public LogSink {
 public:
  explicit FileSink(const std::string& path);
  ~FileSink() override;
  bool ok() const { return file_ != nullptr; }
  void Write(LogLevel level, std::string_view text) override;

 private:
  std::FILE* file_ = nullptr;
};

// Keeps every line in memory, markup intact; tests read it.
class MemorySink final : public LogSink {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };
  void Write(LogLevel level, std::string_view text) override;
  const std::vector<Line>& lines() const { return lines_; }
  bool Contains(std::string_view fragment) const;
  // Index of the first line containing fragment, or -1.
  int IndexOf(std::string_view fragment) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<Line> lines_;
};

}  // namespace engine
