/*
 * Paints a row of level markers around the player's position. ShowCurrentLevel finds the current
 * slot, colours each slot by whether it lies before, at or after it, and decides its bonus; Mark
 * then shows either the small plain picture or the big one with a pointer.
 */
#include "game/ui/future_levels_preview.h"

#include "engine/core/game_object.h"
#include "game/config/player_statistics.h"

namespace {

void SetShown(const engine::Ref<engine::Image>& image, bool shown) {
  if (image) image->gameObject()->SetActive(shown);
}

void Tint(const engine::Ref<engine::Image>& image, const engine::Color& color) {
  if (image) image->color = color;
}

}  // namespace

void FutureLevelsPreview::ShowCurrentLevel() {
  const int count = static_cast<int>(_items.size());
  // With an empty row the remainder in the next line would divide by zero.
  if (count == 0) return;
  // The row repeats: with 10 items, level 23 is index 3 and level 10 is index 0.
  const int current = PlayerStatistics::Level() % count;
  Bonus currentBonus = Bonus::None;
  if (PlayerStatistics::IsBonusHairCutLevel()) currentBonus = Bonus::HairCut;
  if (PlayerStatistics::IsBonusHairExtensionLevel()) currentBonus = Bonus::HairExtension;

  for (int i = 0; i < count; ++i) {
    LevelsPreviewItem* item = _items[i].get();
    if (!item) continue;
    // The current slot takes its bonus from PlayerStatistics, the others from their place in the
    // row.
    if (i == current) {
      Mark(*item, _currentLevelColor, currentBonus);
      continue;
    }
    // The haircut bonus marker is tested before the last one (the hair-extension bonus).
    const Bonus bonus = i == _bonusLevelRepeat - 1 ? Bonus::HairCut
                        : i == count - 1           ? Bonus::HairExtension
                                                   : Bonus::None;
    // With 10 items and _bonusLevelRepeat 5, index 4 is the haircut bonus and index 9 the
    // hair-extension one.
    Mark(*item, i < current ? _previousLevelColor : _baseColor, bonus);
  }
}

void FutureLevelsPreview::Mark(LevelsPreviewItem& item, const engine::Color& color, Bonus bonus) const {
  // The plain and bonus looks each hide what the other shows, so a slot can change kind on a later
  // call.
  if (bonus == Bonus::None) {
    SetShown(item.pointer, false);
    SetShown(item.big, false);
    Tint(item.small, color);
    SetShown(item.small, true);
    return;
  }
  const bool hairCut = bonus == Bonus::HairCut;
  SetShown(item.small, false);
  Tint(item.big, color);
  SetShown(item.big, true);
  Tint(item.pointer, hairCut ? _hairCutBonusLevelColor : _hairExtensionBonusLevelColor);
  if (item.pointerImage) item.pointerImage->sprite = hairCut ? _hairCutBonusLevelImage : _hairExtensionBonusLevelImage;
  SetShown(item.pointer, true);
}
