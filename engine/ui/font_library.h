#pragma once
// The interface's door to SDL_ttf: opened fonts are cached by file (sized per render) until the
// static reset (between tests) or program end closes them. No SDL type leaves this pair of files.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/result.h"
#include "engine/graphics/color.h"

namespace engine::font_library {

enum class LineAlign { Left, Center, Right };

// RGBA bytes, top row first.
struct RasterisedText {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

// Renders `text` (UTF-8) at `pixelSize`; lines wrap at `wrapPixels` when it is > 0 and are
// aligned within the block. The error names the font file when it cannot be opened.
Result<RasterisedText> Render(const std::string& fontPath, int pixelSize, const std::string& text, Color32 color,
                              int wrapPixels, LineAlign align);

// Closes every cached font (the static reset does this).
void CloseAll();

}  // namespace engine::font_library
