/*
 * Counts hair scraps towards ending the stage. OnEnable fixes the target from the pool and zeroes
 * the count; a trigger hit on a scrap centre then marks, destroys and counts the scrap, reports
 * the new total to the evaluation and asks CheckWin.
 */
#include "game/mechanics/vacuum_counter.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/effects/vfx_controller.h"
#include "game/framework/game_manager.h"
#include "game/level/level.h"
#include "game/mechanics/destroy_after_fall.h"
#include "game/mechanics/evaluate.h"

namespace {

engine::Transform* Pool(const std::string& tag) {
  engine::GameObject* pool = engine::GameObject::FindWithTag(tag);
  return pool ? pool->transform() : nullptr;
}

}  // namespace

void VacuumCounter::Awake() { _vfxController = engine::FindObjectOfType<VFXController>(); }

void VacuumCounter::OnEnable() {
  collectedStars = 0;
  engine::Transform* pool = Pool(poolTag);
  // Taken once: scraps leaving the pool later do not lower the target.
  allHairCuts = pool ? pool->childCount() : 0;
  if (!_eval) _eval = engine::FindObjectOfType<Evaluate>();
  if (Evaluate* evaluate = _eval.get()) evaluate->CalculateBonusScore(0);
}

void VacuumCounter::OnDisable() {
  engine::Transform* pool = Pool(poolTag);
  if (!pool) return;
  for (DestroyAfterFall* scrap : pool->gameObject()->GetComponentsInChildren<DestroyAfterFall>(true))
    engine::Destroy(scrap->gameObject());
}

void VacuumCounter::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject()->tag() != _hairScrapCentreTag) return;
  // The scrap the centre belongs to, whole: its body, or the centre's own object without one.
  engine::Rigidbody2D* body = other.attachedRigidbody();
  engine::GameObject* scrap = body ? body->gameObject() : other.gameObject();
  if (auto* fall = scrap->GetComponent<DestroyAfterFall>()) {
    if (!fall->enabled()) return;  // already counted
    // The disabled component is the mark that the check above reads, so a scrap touched twice
    // counts once.
    fall->enabled(false);
  }
  if (VFXController* effects = _vfxController.get())
    effects->SetVFX(other.transform()->position(), VFXtypes::VFXTypes::plusOne);
  engine::Destroy(scrap);
  ++collectedStars;
  if (Evaluate* evaluate = _eval.get()) evaluate->CalculateBonusScore(collectedStars);
  CheckWin();
}

void VacuumCounter::CheckWin() {
  // With 12 scraps the 12th collected one passes; the test lets a higher count pass too, and with
  // an empty pool the target is 0, so a call passes at once.
  if (collectedStars < allHairCuts) return;
  if (GameManager* manager = engine::FindObjectOfType<GameManager>())
    if (Level* level = manager->GetLevel()) level->MarkWorkEnded();
}
