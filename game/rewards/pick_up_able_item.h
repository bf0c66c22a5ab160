#pragma once
// IPickUpAbleItem: the base of things the player picks up on the screen by touching them (keys).
// A spawner of a kind is an IPickUpAbleItem too: PickUpAbleManager asks its items to Spawn copies
// and sends the touches it casts to the items under the finger (CheckPicked).
//
// Lifetime: the render camera is a weak reference; the base keeps no subscriptions.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/graphics/camera.h"

class IPickUpAbleItem : public engine::Behaviour {
 public:
  enum class PickUpAbleTypes { Keys = 0 };

  PickUpAbleTypes type = PickUpAbleTypes::Keys;
  engine::Ref<engine::Camera> _renderCamera;  // places items on the screen

  void SetUpCamera(engine::Camera* camera) { _renderCamera = camera; }
  bool pickedUp() const { return _pickedUp; }

  // --- what a kind does (the base versions only log)
  virtual void PickUp();
  virtual void Spawn(int n);
  virtual void CheckPicked();
  virtual void DeSpawn();

 protected:
  bool _pickedUp = false;
};
