#pragma once
// Wires the baked looks into the level and bonus assets that name their materials: a head whose
// "HairMaterial" is a baked look's material gets that look's numOfPixels and VFXColor, a level
// its EvalData.Starting_32, the hair-extension bonus its "hairs" (one laid picture per head).
// Heads with other materials are left as they are.
//
// Warning: coupled to the asset format of game/config (LevelSettings, BonusLevelSettings,
// HeadData keys); the files are rewritten in the same layout (two-space JSON, fields in order).
#include <string>
#include <vector>

#include "engine/base/result.h"
#include "engine/graphics/color.h"
#include "tools/hair_baker/bake.h"

struct LookWiring {
  std::string look;
  StyleKind kind = StyleKind::Haircut;
  int numOfPixels = 0;
  engine::Color color;
};

// The folders (under the assets root) whose *.json files are wired.
inline const std::vector<std::string>& WiredFolders() {
  static const std::vector<std::string> folders{"Levels", "Bonus"};
  return folders;
}

// The effect colours of a look: its hair colour fading to a lighter tone.
engine::Json VfxGradient(const engine::Color& hair);

// The wired text of every level and bonus asset that wears a baked look (changed or not).
engine::Result<std::vector<BakedText>> WireAssets(const std::vector<LookWiring>& looks, const std::string& assetsRoot);
