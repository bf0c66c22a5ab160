#pragma once
// CustomPair: a reference to one collection item: an accessory or mask template, or a blanket
// texture. Its Name is the item's key in the player's unlocked list.
#include <string>

#include "engine/core/scene.h"

struct CustomPair {
  engine::TemplateRef Accesorie;  // may be none
  std::string Skin;               // blanket texture resource path; may be none

  // The template's name when there is one, else the texture's name (its file name without
  // folder and extension), else "".
  std::string Name() const;
};
