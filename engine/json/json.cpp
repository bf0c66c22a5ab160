#include "engine/json/json.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

// Long strings are cut in messages so one bad field does not flood the log.
constexpr size_t kQuotedValueLimit = 40;

struct TextPosition {
  size_t line = 1;
  size_t column = 1;
};

// nlohmann reports the 1-based index of the last byte it read (text.size() + 1 at the end).
TextPosition PositionOfByte(const std::string& text, size_t byte) {
  size_t offset = std::min(byte == 0 ? 0 : byte - 1, text.size());
  TextPosition pos;
  for (size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++pos.line;
      pos.column = 1;
    } else {
      ++pos.column;
    }
  }
  return pos;
}

// nlohmann's parse messages read "... parse error at line 2, column 8: syntax error ...";
// keep what follows the position, which is ours to report.
std::string ParseDetail(const std::string& what) {
  auto at = what.find("parse error");
  if (at == std::string::npos) return what;
  auto colon = what.find(": ", at);
  return colon == std::string::npos ? what : what.substr(colon + 2);
}

std::string Describe(const Json& j) {
  switch (j.type()) {
    case Json::value_t::string: {
      const auto& s = j.get_ref<const std::string&>();
      if (s.size() <= kQuotedValueLimit) return "string \"" + s + "\"";
      return "string \"" + s.substr(0, kQuotedValueLimit) + "...\"";
    }
    case Json::value_t::object:
      return "an object";
    case Json::value_t::array:
      return "an array";
    default:
      return j.dump();  // numbers, true/false, null
  }
}

// The byte at which arrays and objects first nest deeper than kMaxJsonDepth, if they do. Brackets
// inside strings do not count; text that is not JSON is left for the parser to report.
std::optional<size_t> TooDeepAt(const std::string& text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::nullopt;
}

}  // namespace

Result<Json> ParseJson(const std::string& text) {
  if (auto at = TooDeepAt(text)) {
    auto pos = PositionOfByte(text, *at + 1);
    return Result<Json>::Fail("refused at line " + std::to_string(pos.line) + ", column " + std::to_string(pos.column) +
                              ": arrays and objects nest deeper than " + std::to_string(kMaxJsonDepth) + " levels");
  }
  try {
    return Json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    auto pos = PositionOfByte(text, e.byte);
    return Result<Json>::Fail("not valid JSON at line " + std::to_string(pos.line) + ", column " +
                              std::to_string(pos.column) + ": " + ParseDetail(e.what()));
  } catch (const nlohmann::json::exception& e) {
    // For instance a number too large for a double: nlohmann gives no position for these.
    return Result<Json>::Fail("not valid JSON: " + JsonErrorDetail(e));
  }
}

std::string JsonErrorDetail(const std::exception& error) {
  std::string what = error.what();
  if (what.rfind("[json.exception.", 0) == 0) {
    auto end = what.find("] ");
    if (end != std::string::npos) return what.substr(end + 2);
  }
  return what;
}

namespace json_detail {

FieldError::FieldError(std::string path, std::string problem)
    : nlohmann::json::exception(302, (path.empty() ? problem : "field '" + path + "': " + problem).c_str()),
      path_(std::move(path)),
      problem_(std::move(problem)) {}

void ThrowTypeMismatch(const char* expected, const Json& found) {
  throw FieldError("", std::string("expected ") + expected + ", got " + Describe(found));
}

void ThrowOutOfRange(const Json& found) { throw FieldError("", "number " + found.dump() + " is out of range"); }

std::string JoinPath(const std::string& outer, const std::string& inner) {
  if (inner.empty()) return outer;
  if (inner.front() == '[') return outer + inner;
  return outer + "." + inner;
}

void RequireObject(const Json& j) {
  if (!j.is_object()) ThrowTypeMismatch("an object", j);
}

}  // namespace json_detail
}  // namespace engine
