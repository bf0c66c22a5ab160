#pragma once
// How the hair is drawn: three material composers (engine::MaterialComposers) that build, on the
// CPU, the picture SDL draws for a hair material from its hair picture and the cut mask.
//
//   hair       "Hair/Masked"     the hair ("mainTexture") where the cut mask is opaque white,
//                                transparent elsewhere: the tool's trail removes hair.
//   paint      "Hair/Paint"      the colour stage (Character._paintMaterial): the hair where the
//                                frozen cut ("_TrimmedZone") is white, dyed with the cut mask's
//                                colour where the mask is not white.
//   extension  "Hair/Extension"  the hair where the cut mask is not white: the tool lays hair.
//
// Warning: coupled to data. The hair material assets name their composer (assets/Materials/Hair/
// *.json, key "composer", written by the hair baker); the customer template and TrimmingManager
// give the hair, paint and extension materials the textures named below:
//   "_CutMask"     TrimmingManager.renderTexture: the core camera clears it to opaque white and
//                  draws the trail particles into it (a RenderTexture).
//   "_TrimmedZone" TrimmingManager.TrimmedZone: the cut mask frozen when the colour stage starts
//                  (a Texture2D; white means "not cut"). Paint material only.
// A texture that is not set reads as all white (nothing cut, nothing painted, nothing laid).
//
// The flicker hint (FlickerController): the float "fliker" (0..1, 0 when unset) adds the colour
// "_EmissionColor" (white when unset) times that value to every hair texel, as a glow would; the
// hair renderer's own material carries it, the matching area's does not.
//
// Sizes: the output has the size of "mainTexture". The mask and the frozen cut may have other
// sizes; a hair texel reads the mask pixel at the same normalised position (the core camera sees
// exactly the hair's rectangle), so equal sizes meet one to one.
//
// Work per frame: only the hair texels under the mask's (and the frozen cut's) changed rectangle
// are recomposed, row by row; the whole picture only on the first run and when the material or
// its hair picture changed. Each material keeps its own CPU copy of the mask and reads back only
// the block that changed.
#include "engine/graphics/color.h"

struct HairComposers {
  // --- composer names (the "composer" key of material assets)
  static constexpr const char* kHair = "Hair/Masked";
  static constexpr const char* kPaint = "Hair/Paint";
  static constexpr const char* kExtension = "Hair/Extension";

  // --- texture properties the composers read besides "mainTexture"
  static constexpr const char* kCutMask = "_CutMask";
  static constexpr const char* kTrimmedZone = "_TrimmedZone";
  // --- the flicker hint's float and colour
  static constexpr const char* kFlicker = "fliker";
  static constexpr const char* kFlickerColor = "_EmissionColor";

  // --- the dye: the dye colour times the hair's shade, shade = floor + (1 - floor) * sqrt(luminance),
  // so dark hair still shows the dye and the strands keep their light and dark; alpha is the hair's.
  static engine::Color32 Dye(engine::Color32 hair, engine::Color32 dye);
};

// Registers the three composers by name (idempotent). The game calls it at start; tests call it
// after the test world reset the registry.
void RegisterHairComposers();
