#pragma once
// The evaluation's small pictures and their cameras, at the customer's seat under the level:
//   ShavedCamera    -> "Shaved" (TrimmEventsManager): the hair's shape, rendered twice a frame by
//                      the comparison while a level is played;
//   ResultCamera    -> "TrimmedResult" (Evaluate): the same view, rendered once when a level ends;
//   OrderedCamera   -> "OrderedPicture" (Evaluate): the ordered look's flat picture in the
//                      customer's order rig, rendered once per set-up.
// All three are EvaluateData::PictureSize square, see exactly the hair's rectangle and are white
// where there is no hair. The shape cameras see only layers::kHairShape (hair in black, whatever
// its colour), the ordered camera only layers::kOrderSprite.
//
// Warning: coupled to the character template's layout (CharacterLayout: seat, hair centre, order
// rig): the customer is copied under the level at its seat, so these cameras look at its hair.
#include "engine/core/transform.h"

class Evaluate;
class GameplayUI;
class TrimmEventsManager;

namespace scenes {

// Builds the cameras under `level` and hands them and their pictures to the two modules, with
// the evaluation's tuning; `window` carries the bonus bar (may be null).
void BuildEvaluationCameras(engine::Transform* level, Evaluate& evaluate, TrimmEventsManager& events,
                            GameplayUI* window);

}  // namespace scenes
