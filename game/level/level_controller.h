#pragma once
// LevelController: the base of the stage controllers a level builds for itself (LevelControllers).
// They are plain objects that live for one level: initialised when it starts, deinitialised when
// it ends. Deinitialize must be safe to call more than once, and after it the controller holds no
// subscription to anything that outlives it.
class LevelController {
 public:
  virtual ~LevelController() = default;
  virtual void Initialize() = 0;
  virtual void Deinitialize() = 0;
};
