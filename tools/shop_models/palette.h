#pragma once
// The colours every shop model is painted with, written out as the material library Shop.mtl.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace shop_models {

struct PaletteColour {
  std::string name;
  glm::vec3 rgb;
};

const std::vector<PaletteColour>& Palette();
std::string MaterialLibrary();  // the text of Shop.mtl
inline const std::string kMaterialLibraryName = "Shop.mtl";

}  // namespace shop_models
