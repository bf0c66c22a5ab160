#pragma once
// The trail's emitters in the gameplay scene: the object tagged "Trail" (the trail emitter, blue
// and dye particles) and its first child (the order emitter, red particles over the matching
// area). Both hold still, long-lived particles in world space; one renderer on the trail emitter
// draws both, in the order their particles were emitted, on the trail layer, which only the
// customer's core camera sees: it draws them into the cut mask.
//
// Warning: coupled to TrailControll (the tag and the first child) and to layers::kTrail.
#include "engine/core/game_object.h"

namespace scenes {

// Builds both emitters; returns the trail emitter's object.
engine::GameObject* BuildTrailEmitters();

}  // namespace scenes
