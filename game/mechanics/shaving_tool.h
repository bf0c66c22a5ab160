#pragma once
// ShavingTool: the razor of the shaving stage. When it comes out it hides the beard (the scene's
// BeardHolder), so what is left on the face is the foam; its blade is a kill zone of the foam
// particles (the foam system's kill zones, scene data), so the foam goes where the blade passes.
// In the first frame in which the foam system (ShavingFoam::_particleSystem) has no particle left,
// FinishedShaving is raised, once per coming out; the in-level window then offers the next stage.
// Before the foam can has been shown there is no foam system, and the razor never reports an end
// (the content check refuses a Shaving stage without a Foam stage before it).
//
// Departure from the design: "finished shaving" is an ordinary log line (the design writes it as
// an error, which here would keep a fault recording of every bearded level).
//
// Warning: coupled to the tool template. The razor's template is made switched off (its stage
// switches it on), so that coming out means the shaving stage has begun: a tool made switched on
// would hide the beard as the level makes its tools.
//
// Lifetime: the event does not own its subscribers (see engine/core/event.h) and is cleared
// between tests (static registry).
#include "engine/core/behaviour.h"
#include "engine/core/event.h"

class ShavingTool : public engine::Behaviour {
 public:
  bool _finished = false;  // the end has been raised since the razor came out

  // The razor has cleared the last foam of the customer.
  static engine::Event<> FinishedShaving;

  // --- lifecycle
  void OnEnable() override;
  void Update() override;

 private:
  static const bool resetRegistered;
};
