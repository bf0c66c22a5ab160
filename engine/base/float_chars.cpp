#include "engine/base/float_chars.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace engine {

std::string FloatToChars(float value) {
  if (std::isnan(value)) return "nan";
#if defined(__cpp_lib_to_chars)
  char text[32];
  auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  if (ec == std::errc()) return std::string(text, end);
#endif
  return fmt::format("{}", value);  // also the shortest text that reads back the same
}

bool FloatFromChars(std::string_view text, float& out) {
  if (text.empty()) return false;
#if defined(__cpp_lib_to_chars)
  float value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size()) return false;
  out = value;
  return true;
#else
  // strtof skips leading blanks and takes a '+' that from_chars refuses: refuse them too.
  if (text.front() == ' ' || text.front() == '\t' || text.front() == '+') return false;
  const std::string copy(text);
  char* end = nullptr;
  const float value = std::strtof(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return false;
  out = value;
  return true;
#endif
}

}  // namespace engine
