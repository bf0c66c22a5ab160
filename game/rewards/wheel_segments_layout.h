#pragma once
// WheelSegmentsLayout: carries the wheel's segments round with the disc, upright. The holder it
// sits on is a sibling of the disc (so the disc's turn is not applied to the segments' pictures
// by the interface, which turns an element with everything under it); each frame it places child
// i at i x (360 / count) degrees counterclockwise from the top, turned by the disc's own
// rotation, so the pictures follow the disc while their prizes stay readable. A tilt above both
// (the holder they share) the interface applies to all of them alike.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class Transform;
}

class WheelSegmentsLayout : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> _disc;
  float _radius = 300.0f;  // canvas units from the disc's centre to a segment's centre

  void OnEnable() override { LayOut(); }
  void LateUpdate() override { LayOut(); }
  void LayOut();
};
