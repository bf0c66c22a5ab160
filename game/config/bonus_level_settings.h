#pragma once
// Bonus-level settings: the stages, countdown, heads and money of a timed bonus level.
// A configuration asset; its "kind" member picks the class (docs/content.md):
//   "BonusLevelSettings", "ShavingOffBonusLevelSettings" (the haircut bonus) or
//   "HairExtensionBonusLevelSettings".
//
// Lifetime: loaded once with GameData and shared; HairExtensionBonusLevelSettings changes its
// previousIndex on every draw, so it is the one settings asset that is not read-only.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/result.h"
#include "engine/json/json.h"
#include "game/config/head_data.h"
#include "game/config/money.h"
#include "game/config/work_type.h"

namespace engine {
class Texture2D;
}

class BonusLevelSettings {
 public:
  static inline const std::string Kind = "BonusLevelSettings";

  std::vector<WorkType> workTypeSequence;
  float durationSeconds = 0.0f;  // length of the bonus countdown
  std::vector<HeadData> characters;
  ::Money Money;

  virtual ~BonusLevelSettings() = default;
  virtual const std::string& kind() const { return Kind; }

  // --- Operations ---
  // A head drawn uniformly at random; a default head (and an error in the log) when there is none.
  virtual HeadData GetRandomCharacter();
  // Authoring computation of numOfPixels; nothing here.
  virtual void CalcPixels() {}

  // --- Loading ---
  static engine::Result<std::shared_ptr<BonusLevelSettings>> Load(const std::string& resourcePath);
  // Reads the members shared by every kind.
  virtual void ReadJson(const engine::Json& j);
};

// The haircut bonus level.
class ShavingOffBonusLevelSettings : public BonusLevelSettings {
 public:
  static inline const std::string Kind = "ShavingOffBonusLevelSettings";
  // numOfPixels from the count of hair pixels (alpha above 0) of a head's "mainTexture".
  static constexpr int PixelsPerCutUnit = 300;
  static constexpr int FullHeadPixelCount = 900300;

  const std::string& kind() const override { return Kind; }
  // Sets every head's numOfPixels from the hair pixels of its hair material's "mainTexture".
  void CalcPixels() override;
  // Pixels whose alpha is above 0.
  static int CountHairPixels(const engine::Texture2D& picture);
  // The rule itself: count / 300, or 3000 from 900300 hair pixels on.
  static int PixelsToCut(int hairPixelCount);
};

// The hair-extension bonus level: the same head never comes twice in a row.
class HairExtensionBonusLevelSettings : public BonusLevelSettings {
 public:
  static inline const std::string Kind = "HairExtensionBonusLevelSettings";

  std::vector<std::string> hairs;  // hair picture resource path per entry of characters, same index
  int previousIndex = 0;           // the index drawn last

  const std::string& kind() const override { return Kind; }
  // Draws an index other than previousIndex (the only head when there is one), remembers it,
  // puts hairs[index] on the head's hair material as "mainTexture" and returns the head.
  HeadData GetRandomCharacter() override;
  void ReadJson(const engine::Json& j) override;
};
