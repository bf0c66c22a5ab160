#pragma once
// MetaView: the barbershop's 3D picture as an interface element. The barbershop's camera draws
// into a picture of the screen's size once per frame while the screen is drawn (copying its last
// picture while nothing changed), and this element shows it at the bottom of the barbershop's canvas. So the barbershop
// covers the level's interface underneath (and takes every touch that misses its own controls),
// and its windows draw over the house.
#include "engine/core/object.h"
#include "engine/graphics/camera.h"
#include "engine/ui/graphic.h"

class MetaView : public engine::Graphic {
 public:
  // --- scene content
  engine::Ref<engine::Camera> _camera;  // perspective; its target is made here

  void LateUpdate() override;
  void PopulateMesh(engine::DrawItem& item, float pixelsPerUnit) override;
};
