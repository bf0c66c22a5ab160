#pragma once
// Floats as the shortest text that reads back to the same bits, and that text read back, on every
// standard library the game is built with: libc++ 13 (the web toolchain's) has std::to_chars and
// std::from_chars for integers only.
#include <string>
#include <string_view>

namespace engine {

// The shortest decimal text that FloatFromChars reads back to exactly `value`; "nan" for NaN.
std::string FloatToChars(float value);
// Reads the whole of `text` as a float; false (out untouched) when any of it is not a number.
bool FloatFromChars(std::string_view text, float& out);

}  // namespace engine
