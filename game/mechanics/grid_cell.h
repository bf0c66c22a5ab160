#pragma once
// GridCell: one cell of the grid laid over the customer's face (the children of
// BeardHolder::_grid). Each time its object is enabled (the one frame the holder shows the grid)
// it probes for the beard: a 2D ray from the cell's position (x, y) along that same vector, 1 unit
// long, against the beard's layer. On a hit it leaves a foam target there (a copy of
// _targetTemplate at the top of the scene, unrotated) and counts it in `grids`: the targets still
// on the face, which the foam can takes one by one.
//
// Departure from the design, a mend: the cells keep the targets they made, so a new beard removes
// those of the one before and counts from zero (RemoveTargets, called by BeardHolder::SetUp). The
// design never resets the count, and a restart during a foam stage (a new customer, a new beard)
// added targets while the old ones stayed in the scene and counted, so the stage could not end.
//
// Lifetime: the targets are held weakly (the foam can destroys them). The statics are reset
// between tests (static registry).
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/layer_mask.h"

class GridCell : public engine::Behaviour {
 public:
  // The probe: physics layer mask 16 (layer 4, the beard), one unit along the cell's position.
  static constexpr engine::LayerMask kBeardMask{1u << 4};
  static constexpr float kProbeLength = 1.0f;

  // --- scene content
  engine::TemplateRef _targetTemplate;  // a foam target

  // --- shared
  static int grids;  // foam targets still on the face
  static void ResetGrids() { grids = 0; }
  // Destroys every target the cells made that is still there, and counts from zero.
  static void RemoveTargets();

  // --- lifecycle
  void OnEnable() override;  // the probe

 private:
  static std::vector<engine::Ref<engine::GameObject>> targets;
  static const bool resetRegistered;
};
