/*
 * Shows a new beard and rebuilds the collider that the grid's cells probe. SetUp clears the
 * previous beard's leftovers, swaps the sprite and starts ReplaceCollider, which spreads the work
 * over several frames. The grid is off while the collider changes and is switched on for one frame
 * at the end. StartShaving then only hides the beard object.
 */
#include "game/mechanics/beard_holder.h"

#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "game/framework/log_messager.h"
#include "game/mechanics/grid_cell.h"
#include "game/mechanics/shaving_foam.h"

namespace {
using QUELM::Logger::LogMessager;
}  // namespace

void BeardHolder::SetUp(std::shared_ptr<engine::Sprite> beard) {
  // Whatever came before goes: its targets, its count and its foam.
  GridCell::RemoveTargets();
  if (engine::ParticleSystem* foam = ShavingFoam::_particleSystem.get()) foam->Clear();
  // An earlier ReplaceCollider still under way would otherwise carry on beside the new one, adding
  // its own collider and switching the grid on at the wrong time.
  if (setUp) StopCoroutine(setUp);
  setUp = {};
  engine::GameObject* shown = _beardObj.get();
  if (!beard) {
    if (shown) shown->SetActive(false);
    return;
  }
  if (!shown || !_beard) {
    LogMessager::Push(
        gameObject()->name() + ": BeardHolder has no beard object (_beardObj, _beard) to show the beard on",
        LogMessager::MessageType::Error);
    return;
  }
  if (engine::GameObject* grid = _grid.get()) grid->SetActive(false);
  shown->SetActive(true);
  // The sprite must be in place before the routine runs, because the collider is traced from the
  // renderer's current sprite.
  _beard->sprite(std::move(beard));
  setUp = StartCoroutine(ReplaceCollider());
}

void BeardHolder::StartShaving() {
  if (engine::GameObject* shown = _beardObj.get()) shown->SetActive(false);
}

engine::Routine BeardHolder::ReplaceCollider() {
  if (engine::PolygonCollider2D* old = _collider.get()) engine::Destroy(old);
  _collider.reset();
  co_await engine::NextFrame{};

  // Read again after the wait, as the object or its picture may have gone during that frame.
  engine::GameObject* shown = _beardObj.get();
  engine::SpriteRenderer* picture = _beard.get();
  if (!shown || !picture || !picture->sprite()) co_return;
  auto* collider = shown->AddComponent<engine::PolygonCollider2D>();
  if (engine::Status traced = collider->CreateFromSprite(*picture->sprite()); !traced) {
    collider->pathCount(0);  // covers nothing, so no cell finds a beard that is not there
    LogMessager::Push(gameObject()->name() + ": the beard picture gives no outline: " + traced.error(),
                      LogMessager::MessageType::Error);
  }
  collider->isTrigger(true);
  _collider = collider;
  co_await engine::NextFrame{};

  // Switched on only now, a frame after the new collider was added, so the cells do not probe
  // before it is in place.
  if (engine::GameObject* grid = _grid.get()) grid->SetActive(true);  // each cell probes as it is enabled
  co_await engine::NextFrame{};
  if (engine::GameObject* grid = _grid.get()) grid->SetActive(false);
  setUp = {};
}
