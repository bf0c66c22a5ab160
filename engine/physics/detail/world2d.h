#pragma once
// The 2D physics world behind Rigidbody2D and the 2D colliders (engine-internal).
//
// Each enabled component has a record here; the engine bodies and fixtures behind a record are
// made lazily by Sync() and removed with the record. A collider without a body of its own gets a
// static engine body at its transform. Records are owned here and pointed to by their component
// (record_) while it is enabled; components remove their record in OnDisable (or, failing that,
// in their destructor), so neither side dangles.
//
// Contacts are counted per collider pair (a polygon or an edge chain has several fixtures); the
// pair's enter event is queued when its first fixture contact begins and its exit event when the
// last one ends, including contacts ended by removing fixtures or bodies.
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/detail/pose2d.h"
#include "engine/physics/detail/transform_stamp.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics2d.h"

class b2World;
class b2Body;
class b2Fixture;

namespace engine::detail {

class EventQueue;

struct BodyRecord {
  Rigidbody2D* component = nullptr;
  b2Body* body = nullptr;
  Pose2D syncedPose;     // the transform's pose when body and transform last agreed
  TransformStamp stamp;  // the transform as last synced
  bool massDirty = false;
};

struct ColliderRecord {
  Collider2D* component = nullptr;
  Ref<Collider2D> ref;
  uint64_t order = 0;  // registration order, for deterministic query answers
  bool built = false;
  b2Body* ownBody = nullptr;         // the static body of a collider without a rigidbody
  BodyRecord* attachedTo = nullptr;  // the rigidbody's record otherwise
  std::vector<b2Fixture*> fixtures;
  uint64_t shapeVersion = 0;
  Affine2D relative;  // collider space -> body space, as the fixtures were made
  bool trigger = false;
  int layer = 0;
  bool warnedAboutLayer = false;
  Pose2D syncedPose;     // own body only
  TransformStamp stamp;  // the collider's transform as last synced
};

class World2D {
 public:
  explicit World2D(EventQueue& events);
  ~World2D();
  World2D(const World2D&) = delete;
  World2D& operator=(const World2D&) = delete;

  // --- membership of enabled components
  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);
  void Add(Rigidbody2D& body);
  void Remove(Rigidbody2D& body);

  // --- simulation
  // Makes pending bodies and fixtures, rebuilds changed ones, writes moved transforms in. Records
  // whose transforms and settings stayed put since the last sync cost next to nothing.
  void Sync();
  // Sync, pending forces and moves, one engine step, then moved bodies written to transforms.
  void Step(float dt);
  // Pushes a rigidbody's settings into its engine body (if it has one yet).
  void ApplySettings(Rigidbody2D& body);

  // --- queries (Sync first)
  RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction, float distance, LayerMask mask);
  std::vector<Collider2D*> OverlapPoint(glm::vec2 point, LayerMask mask, bool firstOnly);
  std::vector<Collider2D*> OverlapCircle(glm::vec2 center, float radius, LayerMask mask, bool firstOnly);

  // --- engine callbacks (called by the listener and filter in world2d.cpp)
  void OnBeginContact(b2Fixture* a, b2Fixture* b, const std::vector<ContactPoint2D>& points);
  void OnEndContact(b2Fixture* a, b2Fixture* b);
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) const;

 private:
  class Callbacks;
  struct PairState {
    int touching = 0;  // fixture contacts now touching
    bool trigger = false;
  };
  using PairKey = std::pair<const ColliderRecord*, const ColliderRecord*>;

  BodyRecord* DesiredBody(const ColliderRecord& record) const;
  void CreateBody(BodyRecord& record);
  void SyncCollider(ColliderRecord& record);
  void BuildFixtures(ColliderRecord& record, BodyRecord* attachTo, const Affine2D& relative);
  void DestroyFixtures(ColliderRecord& record);
  void ApplyMass(BodyRecord& record);
  void WriteBack();
  void QueuePairEvent(bool enter, bool trigger, const ColliderRecord& a, const ColliderRecord& b,
                      const std::vector<ContactPoint2D>& points, glm::vec2 velocityA, glm::vec2 velocityB);
  bool PassesQuery(const b2Fixture* fixture, LayerMask mask) const;

  EventQueue& events_;
  std::unique_ptr<Callbacks> callbacks_;
  std::unique_ptr<b2World> world_;
  std::vector<std::unique_ptr<BodyRecord>> bodies_;         // registration order
  std::vector<std::unique_ptr<ColliderRecord>> colliders_;  // registration order
  std::map<PairKey, PairState> pairs_;
  uint64_t nextOrder_ = 0;
  uint64_t matrixVersion_ = 0;
  bool bodiesChanged_ = false;  // a rigidbody came or went: colliders look for theirs again
};

}  // namespace engine::detail
