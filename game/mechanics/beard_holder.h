#pragma once
// BeardHolder: the beard on the customer's face for the foam and shaving stages. When a customer of
// a level with a beard sits down, SetUp shows the beard picture and makes its 2D trigger, shaped
// like the picture's opaque part (split into convex pieces), on the beard's layer; then the grid of
// cells over the face (_grid, GridCell) is switched on for one frame, and every cell on the beard
// leaves a foam target. The razor hides the beard when it comes out (StartShaving): the foam on it
// is what the player shaves off.
//
//   SetUp(beard)   frame 0: the old collider is destroyed, the old targets and foam go; frame 1:
//                  the new collider; frame 2: the grid shown (the cells probe); frame 3: hidden.
//
// Departures from the design, each a mend: a new beard removes the foam targets and the foam left
// from the one before and counts from zero (the design kept them, counted); a second SetUp while
// the first is under way starts over instead of running beside it; a beard whose picture has no
// opaque pixel gets a collider that covers nothing (an empty picture would have kept the
// collider's default square) and a message naming it.
//
// Lifetime: the fields name objects of the holder's own scene object (the builder fills them in)
// through weak references; the set-up is a routine of this component and stops with it.
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/polygon_collider2d.h"

class BeardHolder : public engine::Behaviour {
 public:
  // --- scene content
  engine::Ref<engine::GameObject> _grid;      // holds the GridCells, hidden but for the probe
  engine::Ref<engine::GameObject> _beardObj;  // shows the beard; on the beard's layer
  engine::Ref<engine::SpriteRenderer> _beard;

  // --- state
  engine::Ref<engine::PolygonCollider2D> _collider;  // remade for every beard

  // --- calls from other parts
  // A customer of a level with a beard sits down (the level); none: the beard is hidden.
  void SetUp(std::shared_ptr<engine::Sprite> beard);
  // The razor comes out: the beard goes, its foam stays.
  void StartShaving();

 private:
  engine::Routine ReplaceCollider();

  engine::RoutineHandle setUp;
};
