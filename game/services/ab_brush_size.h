#pragma once
// ABBrushSize: the brush-size A/B switch on the brush. From its start it waits until a remote
// configuration has been received (ABTestingTriggers::initited); then, if the switch names a
// brush (brushSizeIcon is not 0), the icon takes the scale brushSizeIcon and the trail paints
// brushSize wide, in units of brushSizeUnit; otherwise nothing changes. Without a remote
// configuration it keeps waiting.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"

class TrailControll;

class ABBrushSize : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> Image;    // the brush-size icon
  engine::Ref<TrailControll> trailCotrol;  // the brush's painting trail
  float brushSizeUnit = 1.0f;              // world units of one unit of the switch's brush size

  void Start() override;

 private:
  engine::Routine WaitForSwitch();
};
