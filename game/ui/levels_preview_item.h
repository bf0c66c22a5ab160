#pragma once
// LevelsPreviewItem: one marker of the level strip (FutureLevelsPreview). Data only: the strip
// shows either the small marker (an ordinary level) or the big one with its pointer above it (a
// bonus level), and tints them.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

class LevelsPreviewItem : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> big;           // the marker of a bonus level
  engine::Ref<engine::Image> small;         // the marker of an ordinary level
  engine::Ref<engine::Image> pointer;       // the badge above a bonus marker
  engine::Ref<engine::Image> pointerImage;  // the bonus icon inside the badge
};
