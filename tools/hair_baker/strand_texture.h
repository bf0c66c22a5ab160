#pragma once
// The strands of a hair picture: seeded noise smeared along the hair's flow (line integral
// convolution), so every pixel knows how light its strand is and how long its tip runs.
#include <cstdint>
#include <vector>

#include "tools/hair_baker/style_description.h"

struct StrandTexture {
  int size = 0;
  std::vector<float> shade;  // 0..1 per pixel, row by row from the bottom: dark to light strands
  std::vector<float> tip;    // 0..1 per pixel: how far this strand's tip reaches past the shape
  std::vector<float> tone;   // 0..1 per pixel: slow variation of the whole lock's colour

  float Shade(int x, int y) const { return shade[Index(x, y)]; }
  float Tip(int x, int y) const { return tip[Index(x, y)]; }
  float Tone(int x, int y) const { return tone[Index(x, y)]; }
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * size + x; }
};

// Weaves strands over the pixels where `wanted` is true (elsewhere the values are 0.5).
StrandTexture WeaveStrands(const StrandDescription& strands, int size, uint32_t seed, const std::vector<bool>& wanted);
