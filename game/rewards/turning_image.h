#pragma once
// TurningImage: an interface picture drawn through its transform's world rotation, about its
// rect's centre. Interface elements are laid out as upright rectangles and ignore rotation; the
// wheel's disc turns (about z) and tips back while it spins (about x), so its picture is drawn as
// the rotated rectangle seen straight on.
//
// WheelSegmentsLayout places the children of its object (the segments) on a circle that turns
// with that object's world rotation, segment i at i x (360 / count) degrees counterclockwise
// from the top; the segments' own pictures stay upright, so their prizes stay readable.
#include "engine/core/behaviour.h"
#include "engine/ui/image.h"

// The world rotation of a transform as the screen shows it: a point of its plane, from its
// centre, to where the rotation takes it (x and y of the rotated point).
glm::vec2 TurnedOnScreen(const engine::Transform& transform, glm::vec2 fromCentre);

class TurningImage : public engine::Image {
 public:
  void PopulateMesh(engine::DrawItem& item, float pixelsPerUnit) override;
};

class WheelSegmentsLayout : public engine::Behaviour {
 public:
  float _radius = 300.0f;  // canvas units from the disc's centre to a segment's centre
  void LateUpdate() override { LayOut(); }
  void OnEnable() override { LayOut(); }
  void LayOut();
};
