#pragma once
// The hair baker's work, in memory: every picture, hair material and derived asset number that
// the style descriptions produce, compared with or written over the committed assets.
//
// Outputs, per look (resource paths under assets/):
//   haircut    Hair/<Look>/mainTexture, OrderedHair, Starting_32, Matching   Materials/Hair/<Look>.json
//   extension  Hair/<Look>/mainTexture, Matching                             Materials/Hair/<Look>.json
//   beard      Beards/<Look>
// and, in the level and bonus assets that already name a look's material (Levels/*.json,
// Bonus/*.json): each head's numOfPixels and VFXColor, a level's EvalData.Starting_32 and the
// hair-extension bonus's "hairs". Those files keep their format; only these members change.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/result.h"
#include "engine/graphics/texture2d.h"
#include "tools/hair_baker/style_description.h"

struct BakedPicture {
  std::string resourcePath;  // without ".png"
  std::shared_ptr<engine::Texture2D> picture;
};

struct BakedText {
  std::string file;  // relative to the assets folder, with its extension
  std::string text;  // the whole file
};

// The numbers behind numOfPixels, for the report and the tests.
struct LookNumbers {
  std::string look;
  std::string style;
  StyleKind kind = StyleKind::Haircut;
  int hairPixels = 0;     // small-picture pixels with hair, grown (laid, for an extension)
  int changedPixels = 0;  // small-picture pixels that change from the start to a perfect ordered cut
  int numOfPixels = 0;
};

struct BakedContent {
  std::vector<BakedPicture> pictures;
  std::vector<BakedText> texts;
  std::vector<LookNumbers> numbers;

  const BakedPicture* FindPicture(const std::string& resourcePath) const;
  const LookNumbers* FindNumbers(const std::string& look) const;
};

// --- where things are (warning: resource path conventions the assets and the game rely on)
std::string HairMaterialPath(const std::string& look);                             // "Materials/Hair/<Look>"
std::string HairPicturePath(const std::string& look, const std::string& picture);  // "Hair/<Look>/<picture>"
std::string BeardPath(const std::string& look);                                    // "Beards/<Look>"

// Bakes everything; reads the level and bonus assets under `assetsRoot` to wire the numbers in.
engine::Result<BakedContent> Bake(const std::vector<StyleDescription>& styles, const std::string& assetsRoot);

// One message per committed file that is missing or differs from the baked content (pictures by
// size, format and every pixel byte; text files byte for byte).
std::vector<std::string> StaleContent(const BakedContent& content, const std::string& assetsRoot);

// Writes the files that differ; the message names the first file that could not be written.
engine::Status WriteContent(const BakedContent& content, const std::string& assetsRoot);
