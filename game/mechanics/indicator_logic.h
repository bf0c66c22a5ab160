#pragma once
// IndicatorLogic: the ring around a tool that holds cutting back until the finger has rested.
// The ring's material draws the share of a full turn given by its int "_Arc1" (degrees, clockwise
// from the top; ring_composer.h), so it reads as a countdown.
//
//   at creation   on a bonus level the ring is full and that is all (cutting is never held back);
//                 otherwise the tool's spawners go off.
//   every frame   with the delay switch on (ABTestingTriggers::UseDelay) on an ordinary level: a
//                 release puts the spawners off, fills the ring and stops the countdown's
//                 routine; a press restarts it. In any other case, the first time only: spawners
//                 on, ring full.
//   the countdown (delayBeforeTrimm): ring full, then emptied from 360 to 0 degrees over _delay
//                 seconds; after _delay, ring full again and spawners on. So a touch cuts only
//                 once the finger has been down for _delay seconds, and a release stops at once.
//
// The emptying tween belongs to the tween system, not to the routine: a release leaves it running
// (the lifted tool is out of sight). Mends of the design: a new press replaces a countdown still
// running, and the end of the delay ends it, so the ring is full while the tool cuts (a countdown
// that outlived the wait would leave it empty, two would write it in turns).
//
// Lifetime: the tool and the ring's renderer are this tool's own objects, held weakly; the
// material is the ring renderer's own instance. Routine and tween stop with this component.
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/tween/tween.h"

namespace engine {
class Material;
class SpriteRenderer;
}  // namespace engine
class ToolController;

class IndicatorLogic : public engine::Behaviour {
 public:
  static constexpr const char* arc = "_Arc1";
  static constexpr int kFullArc = 360;

  // --- scene content (the tool template)
  engine::Ref<ToolController> _toolController;
  float _delay = 0.0f;  // seconds the finger rests before cutting starts
  engine::Ref<engine::SpriteRenderer> SR;

  // --- state
  std::shared_ptr<engine::Material> _mat;
  engine::RoutineHandle _routine;
  engine::Tween _seq;  // the running countdown
  bool _once = true;

  int Arc() const;

  // --- lifecycle
  void Awake() override;
  void Update() override;
  void OnDestroy() override { _seq.Kill(); }

 private:
  engine::Routine delayBeforeTrimm();
  void SetArc(int degrees);
  void UseSpawners(bool on);
};
