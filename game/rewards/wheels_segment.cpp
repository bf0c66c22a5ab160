/*
 * Holds one prize and keeps its look in step with the won mark: SetUp stores and shows it, Open
 * delivers it and marks it won.
 */
#include "game/rewards/wheels_segment.h"

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/rewards/prize.h"

void WheelsSegment::SetUp(std::shared_ptr<IPrize> prize) {
  _holdedPrize = std::move(prize);
  // Comes after the prize is stored, because the glow depends on the new prize.
  wasOpened(false);
  if (_holdedPrize) _holdedPrize->SetUp(_spriteHolder, _valueHolder);
}

void WheelsSegment::Open() {
  if (!_holdedPrize) {
    engine::Log::Error(ToString() + ": won with no prize in it");
  } else {
    _holdedPrize->PickUp(transform()->position());
  }
  // Marked won even without a prize, so that it is not chosen again.
  wasOpened(true);
}

void WheelsSegment::wasOpened(bool value) {
  _wasOpened = value;
  if (_spriteHolder) _spriteHolder->color.a = value ? kWonAlpha : kOpenAlpha;
  if (_valueHolder) _valueHolder->color.a = value ? kWonAlpha : kOpenAlpha;
  if (_itemGlow) _itemGlow->SetActive(!value && _holdedPrize && _holdedPrize->HasItem());
}
