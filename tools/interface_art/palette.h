#pragma once
// The interface art's colours: the shop's warm wood and teal, with bright accents for buttons,
// coins and stars. Every picture takes its colours from here, so the screens stay of a piece.
#include "engine/graphics/color.h"
#include "tools/interface_art/painter.h"

namespace art::palette {

using engine::Color;

// --- the shop
inline const Color kCream = Hex(0xF1E6D3);
inline const Color kCreamStripe = Hex(0xE7D8BF);
inline const Color kTeal = Hex(0x3E7C7B);
inline const Color kTealDark = Hex(0x2F6463);
inline const Color kWood = Hex(0x9C6B43);
inline const Color kWoodDark = Hex(0x6E4728);
inline const Color kWoodLight = Hex(0xC08A5C);
inline const Color kPoleRed = Hex(0xD64545);
inline const Color kPoleBlue = Hex(0x2F5EA8);
// --- metals
inline const Color kGold = Hex(0xE8B64C);
inline const Color kGoldDark = Hex(0xB8862A);
inline const Color kSilver = Hex(0xDDE3E8);
inline const Color kSilverDark = Hex(0x8D99A6);
// --- ink and light
inline const Color kInk = Hex(0x2B3440);
inline const Color kWhite = Color::white();
inline const Color kShadow{0.0f, 0.0f, 0.0f, 0.28f};
// --- accents of the windows
inline const Color kCoinLight = Hex(0xFFE27A);
inline const Color kCoin = Hex(0xF6B928);
inline const Color kCoinDark = Hex(0xC7851A);
inline const Color kStarLight = Hex(0xFFE66B);
inline const Color kStar = Hex(0xFFC21F);
inline const Color kStarDark = Hex(0xE0901A);
inline const Color kSlate = Hex(0xC9D1DC);
inline const Color kSlateDark = Hex(0x9AA6B5);
inline const Color kPaper = Hex(0xFFFDF8);
inline const Color kPaperShade = Hex(0xEDE6DA);
inline const Color kSky = Hex(0x5AA6E6);
inline const Color kSkyDark = Hex(0x2F76BD);
inline const Color kLeaf = Hex(0x6CCB5F);
inline const Color kLeafDark = Hex(0x3E9E45);
inline const Color kBerry = Hex(0xE85C88);
inline const Color kPlum = Hex(0x9C5BD6);
inline const Color kTangerine = Hex(0xF7A13A);

}  // namespace art::palette
