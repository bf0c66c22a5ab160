/*
 * Ties one object's lifetime to another's; a link already gone is skipped.
 */
#include "game/effects/vendeta.h"

#include "engine/core/world.h"

void Vendeta::OnDestroy() {
  if (engine::GameObject* traitor = _traitor.get()) engine::Destroy(traitor);
}
