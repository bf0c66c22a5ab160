/*
 * Mirrors rigidbody and collider components into a Box2D world and steps it. Add and Remove keep
 * one record per component; the Box2D objects follow later, in Sync. Step runs Sync to carry
 * component changes over, feeds in pending forces and moves, advances Box2D, then has WriteBack
 * copy the resulting poses to the transforms. Contact callbacks count touching fixtures per
 * collider pair in pairs_, so that a pair queues one enter and one exit event. Bodies and fixtures
 * point back at records by plain address, so a record must outlast its Box2D objects.
 */
#include "engine/physics/detail/world2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/detail/physics_events.h"
#include "engine/physics/detail/pose2d.h"
#include "engine/physics/detail/settings.h"
#include "engine/physics/rigidbody2d.h"

namespace engine::detail {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 ToB2(glm::vec2 v) { return {v.x, v.y}; }
glm::vec2 ToGlm(const b2Vec2& v) { return {v.x, v.y}; }

// Valid only for fixtures whose user data holds the address of a ColliderRecord; the cast checks
// nothing.
ColliderRecord* RecordOf(const b2Fixture* fixture) {
  return reinterpret_cast<ColliderRecord*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

b2BodyType ToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Dynamic:
      return b2_dynamicBody;
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
  }
  return b2_dynamicBody;
}

// The 2D engine refuses degenerate polygons, so weld, hull and measure the points first.
}  // namespace

// ---------------------------------------------------------------- engine callbacks

class World2D::Callbacks final : public b2ContactListener, public b2ContactFilter {
 public:
  explicit Callbacks(World2D& owner) : owner_(owner) {}

  void BeginContact(b2Contact* contact) override {
    std::vector<ContactPoint2D> points;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // Box2D gives sensor contacts no points, so triggers pass on an empty list and the world
    // manifold, which is then not filled in, is not read.
    int count = contact->GetManifold()->pointCount;
    for (int i = 0; i < count; ++i) {
      points.push_back({ToGlm(manifold.points[i]), ToGlm(manifold.normal), manifold.separations[i]});
    }
    owner_.OnBeginContact(contact->GetFixtureA(), contact->GetFixtureB(), points);
  }
  void EndContact(b2Contact* contact) override { owner_.OnEndContact(contact->GetFixtureA(), contact->GetFixtureB()); }
  // Overriding this replaces Box2D's own category and mask filter, leaving the layer matrix to
  // decide.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return owner_.ShouldCollide(a, b); }

 private:
  World2D& owner_;
};

World2D::World2D(EventQueue& events)
    : events_(events),
      callbacks_(std::make_unique<Callbacks>(*this)),
      world_(std::make_unique<b2World>(ToB2(Physics2D::gravity))) {
  world_->SetContactListener(callbacks_.get());
  world_->SetContactFilter(callbacks_.get());
  // Starting from the current version spares the first Sync a needless refilter.
  matrixVersion_ = LayerMatrix2D().version();
}

World2D::~World2D() {
  // Components release their records before the system goes; clear any link left all the same.
  for (auto& r : colliders_) r->component->record_ = nullptr;
  for (auto& r : bodies_) r->component->record_ = nullptr;
  // Ends the Box2D world while the callbacks object it points to still exists.
  world_.reset();
}

// ---------------------------------------------------------------- membership

void World2D::Add(Collider2D& collider) {
  if (collider.record_) return;
  auto record = std::make_unique<ColliderRecord>();
  record->component = &collider;
  record->ref = &collider;
  // Numbers only grow, so a collider that is removed and added again gets a later one.
  record->order = nextOrder_++;
  collider.record_ = record.get();
  colliders_.push_back(std::move(record));
}

void World2D::Remove(Collider2D& collider) {
  ColliderRecord* record = collider.record_;
  if (!record) return;
  // Destroying a touching fixture makes Box2D call EndContact, which reads this record and its
  // entry in pairs_ to queue the exit event. Both must therefore still exist here; the clean-up
  // comes after.
  DestroyFixtures(*record);
  if (record->ownBody) world_->DestroyBody(record->ownBody);
  record->ownBody = nullptr;
  // Pairs are keyed by record address, so no entry may outlive the record.
  std::erase_if(pairs_, [&](const auto& entry) { return entry.first.first == record || entry.first.second == record; });
  collider.record_ = nullptr;
  std::erase_if(colliders_, [&](const std::unique_ptr<ColliderRecord>& r) { return r.get() == record; });
}

void World2D::Add(Rigidbody2D& body) {
  if (body.record_) return;
  auto record = std::make_unique<BodyRecord>();
  record->component = &body;
  body.record_ = record.get();
  bodies_.push_back(std::move(record));
  // Any collider may now belong to this body, so the next Sync goes through all of them again.
  bodiesChanged_ = true;
}

void World2D::Remove(Rigidbody2D& body) {
  BodyRecord* record = body.record_;
  if (!record) return;
  if (record->body) {
    // Keep the motion, so the component still answers and a re-enabled body goes on moving.
    body.velocity_ = ToGlm(record->body->GetLinearVelocity());
    // The component holds degrees per second and Box2D radians; CreateBody converts back.
    body.angularVelocity_ = glm::degrees(record->body->GetAngularVelocity());
    // DestroyBody also frees the fixtures still on the body, so they are taken off first;
    // otherwise collider records would keep pointers to freed fixtures.
    for (auto& c : colliders_) {
      if (c->attachedTo == record) DestroyFixtures(*c);  // rebuilt as static colliders on the next sync
    }
    world_->DestroyBody(record->body);
  }
  bodiesChanged_ = true;
  body.record_ = nullptr;
  std::erase_if(bodies_, [&](const std::unique_ptr<BodyRecord>& r) { return r.get() == record; });
}

// ---------------------------------------------------------------- bodies

void World2D::CreateBody(BodyRecord& record) {
  Rigidbody2D& c = *record.component;
  Pose2D pose = ReadPose(*c.transform());
  b2BodyDef def;
  def.type = ToB2(c.bodyType_);
  def.position = ToB2(pose.position);
  def.angle = pose.angle;
  def.linearVelocity = ToB2(c.velocity_);
  def.angularVelocity = glm::radians(c.angularVelocity_);
  def.linearDamping = c.drag_;
  def.angularDamping = c.angularDrag_;
  def.fixedRotation = c.freezeRotation_;
  def.gravityScale = c.gravityScale_;
  def.enabled = c.simulated_;
  // Records are held by unique_ptr, so this address stays good when bodies_ grows.
  def.userData.pointer = reinterpret_cast<uintptr_t>(&record);
  record.body = world_->CreateBody(&def);
  record.syncedPose = pose;
  // The body has no fixtures yet, so its mass waits for the end of Sync, after the colliders.
  record.massDirty = true;
}

void World2D::ApplySettings(Rigidbody2D& c) {
  BodyRecord* record = c.record_;
  // Without a Box2D body there is nothing to update: CreateBody reads the same fields when it
  // makes one.
  if (!record || !record->body) return;
  b2Body* body = record->body;
  body->SetType(ToB2(c.bodyType_));
  body->SetGravityScale(c.gravityScale_);
  body->SetLinearDamping(c.drag_);
  body->SetAngularDamping(c.angularDrag_);
  body->SetFixedRotation(c.freezeRotation_);
  body->SetEnabled(c.simulated_);
  // Comes last because SetType and SetFixedRotation can make Box2D recompute the mass from the
  // fixtures.
  ApplyMass(*record);
}

void World2D::ApplyMass(BodyRecord& record) {
  record.massDirty = false;
  b2Body* body = record.body;
  if (!body || body->GetType() != b2_dynamicBody) return;
  body->ResetMassData();
  b2MassData data;
  body->GetMassData(&data);
  float mass = record.component->mass_;
  // Box2D's inertia is scaled along with the mass, which keeps the shape's mass distribution: a
  // computed mass of 2 with inertia 0.5 becomes 1.5 when the component asks for mass 6. A computed
  // mass of 0 gives inertia 0 instead of a division by zero.
  data.I = data.mass > 0.0f ? data.I * (mass / data.mass) : 0.0f;
  data.mass = mass;
  body->SetMassData(&data);
}

// A rigidbody without a record, not yet added or already removed, counts as no body at all.
BodyRecord* World2D::DesiredBody(const ColliderRecord& record) const {
  Rigidbody2D* rb = record.component->attachedRigidbody();
  return rb ? rb->record_ : nullptr;
}

// ---------------------------------------------------------------- stepping

void World2D::Sync() {
  world_->SetGravity(ToB2(Physics2D::gravity));
  bool refilter = LayerMatrix2D().version() != matrixVersion_;
  matrixVersion_ = LayerMatrix2D().version();
  for (auto& r : bodies_) {
    const Transform& t = *r->component->transform();
    if (!r->body) {
      CreateBody(*r);
      r->stamp.Capture(t);
      continue;
    }
    if (r->stamp.Matches(t)) continue;
    Pose2D pose = ReadPose(t);
    // The stamp also changes for edits that leave the plane pose alone, such as a move in z. Those
    // only renew the stamp and do not disturb the body.
    if (!Near(pose, r->syncedPose)) {  // moved by game code: teleport
      r->body->SetTransform(ToB2(pose.position), pose.angle);
      r->body->SetAwake(true);
      r->syncedPose = pose;
    }
    r->stamp.Capture(t);
  }
  // An added or removed body can change which body a collider belongs to, and neither the
  // collider's version nor its stamp would show that.
  bool everything = bodiesChanged_;
  bodiesChanged_ = false;
  for (auto& c : colliders_) {
    const Collider2D& component = *c->component;
    bool unchanged = !everything && c->built && c->shapeVersion == component.shapeVersion_ &&
                     c->trigger == component.isTrigger() && c->stamp.Matches(*component.transform());
    if (unchanged) {
      if (component.gameObject()->layer() != c->layer) {
        // ShouldCollide reads the layer kept in the record, so a layer change needs only this copy
        // and a refilter, not new fixtures.
        c->layer = component.gameObject()->layer();
        for (b2Fixture* f : c->fixtures) f->Refilter();
      }
    } else {
      SyncCollider(*c);
      c->stamp.Capture(*component.transform());
    }
    if (refilter) {
      // Box2D does not ask the filter again about existing contacts by itself, so a changed matrix
      // would otherwise leave them as they were.
      for (b2Fixture* f : c->fixtures) f->Refilter();
    }
  }
  for (auto& r : bodies_) {
    if (r->massDirty) ApplyMass(*r);
  }
}

void World2D::Step(float dt) {
  Sync();
  struct Move {
    b2Body* body;
    b2Vec2 velocityAfter;
  };
  std::vector<Move> moves;
  for (auto& r : bodies_) {
    Rigidbody2D& c = *r->component;
    b2Body* body = r->body;
    // Sync has just run, so the body pointer is set. Input given to a disabled body is dropped
    // rather than saved for when it is enabled.
    if (!body->IsEnabled()) {
      c.pendingForce_ = c.pendingImpulse_ = glm::vec2(0.0f);
      c.moveTarget_.reset();
      continue;
    }
    // Zero input is skipped because the calls wake the body, and a resting one would never sleep.
    if (c.pendingForce_ != glm::vec2(0.0f)) body->ApplyForceToCenter(ToB2(c.pendingForce_), true);
    if (c.pendingImpulse_ != glm::vec2(0.0f)) body->ApplyLinearImpulseToCenter(ToB2(c.pendingImpulse_), true);
    c.pendingForce_ = c.pendingImpulse_ = glm::vec2(0.0f);
    if (c.moveTarget_ && dt > 0.0f) {
      glm::vec2 travel = *c.moveTarget_ - ToGlm(body->GetPosition());
      if (glm::length(travel) < b2_maxTranslation) {  // swept: meets what lies on the way
        // The velocity is borrowed for one step: a travel of 0.5 with dt 0.02 is driven at 25,
        // then the saved value returns. It is saved after the impulse above and so includes it.
        moves.push_back({body, body->GetLinearVelocity()});
        body->SetLinearVelocity(ToB2(travel / dt));
      } else {  // farther than the engine moves a body in one step: jump
        body->SetTransform(ToB2(*c.moveTarget_), body->GetAngle());
      }
      body->SetAwake(true);
    }
    c.moveTarget_.reset();
  }
  // Contact callbacks run inside this call, while Box2D forbids changes to its world. They only
  // queue events, which PhysicsSystem::FixedStep delivers once the step is over.
  world_->Step(dt, kVelocityIterations, kPositionIterations);
  for (const Move& m : moves) m.body->SetLinearVelocity(m.velocityAfter);
  WriteBack();
}

void World2D::WriteBack() {
  for (auto& r : bodies_) {
    b2Body* body = r->body;
    if (!body || body->GetType() == b2_staticBody || !body->IsEnabled()) continue;
    Pose2D pose{ToGlm(body->GetPosition()), body->GetAngle()};
    // A body that has not really moved leaves its transform untouched, so its stamp still matches
    // and the next Sync skips it.
    if (Near(pose, r->syncedPose)) continue;
    Transform& t = *r->component->transform();
    WritePose(t, pose);
    // Reads the pose back instead of keeping the body's, so that the next comparison is with what
    // the transform itself reports after rounding. With the fresh stamp, this keeps the write from
    // looking like a move by game code.
    r->syncedPose = ReadPose(t);
    r->stamp.Capture(t);
  }
}

// ---------------------------------------------------------------- contacts

bool World2D::ShouldCollide(b2Fixture* a, b2Fixture* b) const {
  return LayerMatrix2D().Collides(RecordOf(a)->layer, RecordOf(b)->layer);
}

void World2D::OnBeginContact(b2Fixture* fa, b2Fixture* fb, const std::vector<ContactPoint2D>& points) {
  ColliderRecord* a = RecordOf(fa);
  ColliderRecord* b = RecordOf(fb);
  // Box2D may name the two fixtures in either order, so the key is sorted to give one entry per
  // pair. std::less orders unrelated pointers reliably, which plain < does not promise.
  PairKey key = std::less<const ColliderRecord*>()(a, b) ? PairKey{a, b} : PairKey{b, a};
  PairState& state = pairs_[key];
  // A collider can have several fixtures. Three touching fixture pairs count up to 3 and only the
  // first queues the enter event; as they part, only the one that brings the count to 0 queues the
  // exit.
  if (state.touching++ > 0) return;
  // Kept with the pair so that the exit event has the same kind as the enter event.
  state.trigger = fa->IsSensor() || fb->IsSensor();
  // Without contact points, as for triggers, both velocities are taken at the centre of mass of
  // fa's body.
  b2Vec2 at = points.empty() ? fa->GetBody()->GetWorldCenter() : ToB2(points[0].point);
  QueuePairEvent(true, state.trigger, *a, *b, points, ToGlm(fa->GetBody()->GetLinearVelocityFromWorldPoint(at)),
                 ToGlm(fb->GetBody()->GetLinearVelocityFromWorldPoint(at)));
}

void World2D::OnEndContact(b2Fixture* fa, b2Fixture* fb) {
  ColliderRecord* a = RecordOf(fa);
  ColliderRecord* b = RecordOf(fb);
  PairKey key = std::less<const ColliderRecord*>()(a, b) ? PairKey{a, b} : PairKey{b, a};
  auto it = pairs_.find(key);
  if (it == pairs_.end() || --it->second.touching > 0) return;
  // Copied out first, because erasing the entry invalidates the iterator.
  bool trigger = it->second.trigger;
  pairs_.erase(it);
  QueuePairEvent(false, trigger, *a, *b, {}, ToGlm(fa->GetBody()->GetLinearVelocity()),
                 ToGlm(fb->GetBody()->GetLinearVelocity()));
}

void World2D::QueuePairEvent(bool enter, bool trigger, const ColliderRecord& a, const ColliderRecord& b,
                             const std::vector<ContactPoint2D>& points, glm::vec2 velocityA, glm::vec2 velocityB) {
  using Kind = PhysicsEvent::Kind;
  PhysicsEvent event;
  event.kind = trigger ? (enter ? Kind::TriggerEnter2D : Kind::TriggerExit2D)
                       : (enter ? Kind::CollisionEnter2D : Kind::CollisionExit2D);
  event.colliderA2D = a.ref;
  event.colliderB2D = b.ref;
  // A collider attached to no rigidbody leaves its body field at the event's default.
  if (a.attachedTo) event.bodyA = a.attachedTo->component;
  if (b.attachedTo) event.bodyB = b.attachedTo->component;
  event.contacts = points;
  event.velocityA = velocityA;
  event.velocityB = velocityB;
  events_.Push(std::move(event));
}
}  // namespace engine::detail
