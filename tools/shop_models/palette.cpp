/*
 * Holds the fixed table of named colours and turns it into the material library text that the OBJ
 * files refer to. Packed RGB values become float channels once, when the table is first asked for,
 * and the text is generated from that same table in table order. Renaming, recolouring or
 * reordering an entry therefore changes the library text, and StaleFiles reports the committed
 * copy until it is written again.
 */
#include "tools/shop_models/palette.h"

#include <cstdio>

namespace shop_models {

namespace {
// Each byte is divided by 255 with no gamma conversion: 0x3E7C7B gives 62, 124 and 123, so about
// 0.2431, 0.4863 and 0.4824.
glm::vec3 Hex(unsigned rgb) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f};
}
}  // namespace

const std::vector<PaletteColour>& Palette() {
  static const std::vector<PaletteColour> palette{
      // the house
      {"WallCream", Hex(0xF1E6D3)},
      {"WallTeal", Hex(0x3E7C7B)},
      {"WallOutside", Hex(0xD9C7A8)},
      {"Trim", Hex(0x6E4728)},
      {"TileLight", Hex(0xE9E6E0)},
      {"TileDark", Hex(0x3A3D42)},
      {"Foundation", Hex(0x8A7B6A)},
      {"Grass", Hex(0x7DBA5A)},
      {"GrassDark", Hex(0x5E9A44)},
      {"Stone", Hex(0xBFB8AC)},
      {"Glass", Hex(0xA9D6F0)},
      {"PoleRed", Hex(0xD64545)},
      {"PoleBlue", Hex(0x2F5EA8)},
      // furniture
      {"White", Hex(0xF4F4F2)},
      {"Wood", Hex(0x9C6B43)},
      {"WoodDark", Hex(0x6E4728)},
      {"WoodLight", Hex(0xC89B6A)},
      {"Chrome", Hex(0xC9CED6)},
      {"Steel", Hex(0x5C636C)},
      {"Black", Hex(0x2A2B30)},
      {"LeatherRed", Hex(0xB8322F)},
      {"LeatherTeal", Hex(0x2C8C8A)},
      {"Purple", Hex(0x6C3A8C)},
      {"Gold", Hex(0xE8B64C)},
      {"Ceramic", Hex(0xEDEFF2)},
      {"CeramicBlue", Hex(0x6FA3D8)},
      {"Mirror", Hex(0xCFE8F5)},
      {"Bulb", Hex(0xFFF2B0)},
      {"TowelWhite", Hex(0xFAFAFA)},
      {"TowelBlue", Hex(0x7FB8E6)},
      {"TowelPink", Hex(0xF2A0B0)},
      {"Leaf", Hex(0x4E9A3A)},
      {"LeafDark", Hex(0x2F6E2A)},
      {"Cactus", Hex(0x6BA548)},
      {"Terracotta", Hex(0xC8643C)},
      {"Petal", Hex(0xF06C9B)},
      {"Sand", Hex(0xE3CF9A)},
      {"Orange", Hex(0xE8873A)},
      {"Green", Hex(0x4F9A6A)},
      {"Cream", Hex(0xF3E3C3)},
      {"RugRed", Hex(0xA8322E)},
      {"RugBlue", Hex(0x35508C)},
      {"Bottle1", Hex(0x3FA6A0)},
      {"Bottle2", Hex(0xE0A33C)},
      {"Bottle3", Hex(0xB0486E)},
      {"Dry", Hex(0x9A8052)},
  };
  return palette;
}

std::string MaterialLibrary() {
  std::string out = "# made by barber_shop_models (tools/shop_models/palette.cpp)\n";
  for (const PaletteColour& c : Palette()) {
    // A record takes 32 characters besides the name, so names up to 63 characters fit. snprintf
    // would cut a longer one short, losing colour values without an error.
    char line[96];
    std::snprintf(line, sizeof(line), "newmtl %s\nKd %.4f %.4f %.4f\n", c.name.c_str(), static_cast<double>(c.rgb.r),
                  static_cast<double>(c.rgb.g), static_cast<double>(c.rgb.b));
    out += line;
  }
  return out;
}

}  // namespace shop_models
