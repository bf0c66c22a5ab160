#pragma once
// Stand-in accessory icons: a coloured disc each. Coordinates are normalised to the picture.
#include <string>
#include <vector>

#include "engine/graphics/color.h"

struct IconDescription {
  std::string path;  // resource path without extension
  engine::Color color;
  float radius = 0.4f;
};

const std::vector<IconDescription>& AccessoryIcons();

constexpr int kIconSize = 64;
