#pragma once
// FutureLevelsPreview: the strip of markers for the current block of levels in the menu: played
// levels, the current one and the coming ones by colour, and the block's two bonus levels (the
// haircut bonus at _bonusLevelRepeat, the hair-extension bonus at the last marker) as big markers
// with a badge. Marker i stands for level number block * n + i (n markers, ten expected).
//
// The strip is rebuilt whenever the object is enabled, so it follows the level number each time
// the menu is shown.
//
// Lifetime: the markers are weak references into the strip's own hierarchy; missing ones are
// skipped.
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/graphics/color.h"
#include "engine/graphics/sprite.h"
#include "game/ui/levels_preview_item.h"

class FutureLevelsPreview : public engine::Behaviour {
 public:
  // --- scene content
  std::vector<engine::Ref<LevelsPreviewItem>> _items;  // index 0: the block's first level
  int _bonusLevelRepeat = 5;                           // 1-based position of the haircut bonus
  engine::Color _baseColor;                            // coming levels
  engine::Color _currentLevelColor;
  engine::Color _previousLevelColor;                                     // played levels
  engine::Color _hairExtensionBonusLevelColor, _hairCutBonusLevelColor;  // badge tints
  std::shared_ptr<engine::Sprite> _hairExtensionBonusLevelImage, _hairCutBonusLevelImage;

  // Rebuilds the strip for the current level number.
  void ShowCurrentLevel();

  // --- lifecycle
  void OnEnable() override { ShowCurrentLevel(); }

 private:
  enum class Bonus { None, HairCut, HairExtension };
  void Mark(LevelsPreviewItem& item, const engine::Color& color, Bonus bonus) const;
};
