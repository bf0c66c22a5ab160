#pragma once
// One description per picture set, so the pictures of a hair style (the hair before work, the
// ordered look and their 32-pixel versions) are drawn from the same shapes and never drift apart.
//
// Coordinates are normalised to the picture, (0, 0) the lower left corner.
#include <string>
#include <vector>

#include "engine/graphics/color.h"

// A cap of hair: inside an ellipse around the head's centre, above a line, within a half width.
struct HairShape {
  float radiusY = 0.5f;    // vertical radius of the ellipse (the hair's length on top)
  float minY = 0.35f;      // nothing below this line
  float halfWidth = 0.5f;  // nothing further than this from the middle
  bool Contains(float x, float y) const;
};

struct HairStyleDescription {
  std::string folder;  // under Hair/
  engine::Color color;
  HairShape before;   // mainTexture and Starting_32
  HairShape ordered;  // OrderedHair and Matching
};

struct IconDescription {
  std::string path;  // resource path without extension
  engine::Color color;
  float radius = 0.4f;
};

const std::vector<HairStyleDescription>& HairStyles();
const std::vector<IconDescription>& AccessoryIcons();
const std::vector<IconDescription>& Beards();

constexpr int kHairPictureSize = 256;
constexpr int kSmallPictureSize = 32;  // the evaluation's pictures
constexpr int kIconSize = 64;
constexpr int kBeardSize = 128;
