#pragma once
// VacuumCounter: on the vacuum tool. Its 2D trigger takes every scrap whose centre (a collider on
// an object tagged _hairScrapCentreTag, a child of the scrap) it touches: a +1 effect there, the
// scrap destroyed, one more collected, the bonus score and its bar updated, and the stage ends
// (Level::MarkWorkEnded) once every scrap the pool held when the tool came out is collected.
// Scraps that fall out of their band count as collected too (DestroyAfterFall).
//
//   enabled   counting starts from zero: allHairCuts = the pool's scraps (direct children of the
//             object tagged poolTag), the bonus score 0;
//   disabled  every scrap left under the pool is destroyed.
//
// The scrap is destroyed whole: the design destroys the centre's own object, which would leave
// the tuft lying there.
//
// Lifetime: the effect module and the evaluation are weak references found in the scene; the
// scraps belong to the pool.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "game/mechanics/hair_scrap_spawner.h"

class Evaluate;
class VFXController;

class VacuumCounter : public engine::Behaviour {
 public:
  static constexpr const char* kDefaultCentreTag = "HairScrapCentre";

  // --- scene content (the tool template)
  std::string poolTag = HairScrapSpawner::kDefaultPoolTag;
  std::string _hairScrapCentreTag = kDefaultCentreTag;

  // --- state
  int collectedStars = 0;
  int allHairCuts = 0;
  engine::Ref<VFXController> _vfxController;
  engine::Ref<Evaluate> _eval;

  // Ends the stage once every scrap is collected.
  void CheckWin();

  // --- lifecycle
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
