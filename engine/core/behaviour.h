#pragma once
// A component with a lifecycle. The world calls, in this order for each behaviour:
//   Awake       once, when the object is first active (at creation, or at the end of the build
//               that created it)
//   OnEnable    each time it becomes enabled and active
//   Start       once, before its first Update, in the update phase of the frame after the one
//               in which it was created (or of the first frame, for the scene that starts)
//   FixedUpdate each fixed physics step;  Update, LateUpdate every frame while enabled
//   OnDisable   each time it stops being enabled and active (also before destruction)
//   OnDestroy   once, at the end of the frame in which Destroy was called (if it was awoken)
//   OnApplicationQuit  when the program quits, before the scenes are torn down
// Within one phase behaviours run in creation order.
#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {

class Collider2D;
class Collider;
struct Collision2D;

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void enabled(bool value);
  bool isActiveAndEnabled() const;

  // --- routines (see routine.h)
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

  // --- lifecycle, overridden by behaviours
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The empty defaults note that the behaviour has nothing to do in the phase, so the world
  // stops asking (a scene holds thousands of behaviours, few of them with per-frame work). An
  // override therefore never calls them.
  virtual void FixedUpdate() { emptyPhases_ |= kNoFixedUpdate; }
  virtual void Update() { emptyPhases_ |= kNoUpdate; }
  virtual void LateUpdate() { emptyPhases_ |= kNoLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}

  // --- physics callbacks, raised on every behaviour of both objects
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  bool awoken() const { return awoken_; }
  bool started() const { return started_; }

 private:
  friend class World;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool startQueued_ = false;
  bool inBuild_ = false;  // lifecycle deferred to the end of the build that created it
  static constexpr uint8_t kNoFixedUpdate = 1, kNoUpdate = 2, kNoLateUpdate = 4;
  uint8_t emptyPhases_ = 0;  // phases whose default (empty) method ran
  bool leaving_ = false;     // being freed: the world takes it out of its lists
};

// Marker base for plain components without lifecycle (renderers, colliders, data holders use
// Behaviour when they need callbacks).
using MonoBehaviour = Behaviour;

}  // namespace engine
