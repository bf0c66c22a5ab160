// The collider side of the 2D world: engine fixtures made from collider shapes.
#include <box2d/box2d.h>
#include "engine/physics/detail/world2d.h"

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

constexpr float kDefaultFriction = 0.4f;
constexpr float kDefaultRestitution = 0.0f;
constexpr float kFixtureDensity = 1.0f;  // the body's mass is set from Rigidbody2D::mass afterwards
// Points closer than this are one point to the 2D engine; smaller shapes are dropped.
constexpr float kWeldDistance = 0.5f * b2_linearSlop;
// The smallest hull area worth a fixture, in squared length units. It catches slivers whose
// corners are far enough apart to survive welding but which enclose almost nothing.
constexpr float kMinimumPolygonArea = b2_linearSlop * b2_linearSlop;

b2Vec2 ToB2(glm::vec2 v) { return {v.x, v.y}; }

bool Finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Builds the convex hull of the input, so point order and winding do not matter and a concave
// outline is filled in. On false the shape has not been written to and the caller must not use it.
bool MakePolygon(const std::vector<glm::vec2>& input, b2PolygonShape& shape) {
  std::vector<glm::vec2> points;
  for (glm::vec2 p : input) {
    // One bad coordinate rejects the whole polygon. A NaN let through would also break the
    // ordering that the sort below relies on.
    if (!Finite(p)) return false;
    bool repeated =
        std::any_of(points.begin(), points.end(), [&](glm::vec2 q) { return glm::length(p - q) <= kWeldDistance; });
    // Each point is compared with the points already kept, not just its neighbour, so the first of
    // a close group stays and the rest go.
    if (!repeated) points.push_back(p);
  }
  if (points.size() < 3) return false;
  // Monotone chain hull, counter-clockwise, collinear points dropped.
  std::sort(points.begin(), points.end(),
            [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // Twice the signed area of triangle o, a, b: positive for a left turn, zero when collinear. For
  // (0,0), (1,0), (1,1) it is 1*1 - 0*1 = 1.
  auto turn = [](glm::vec2 o, glm::vec2 a, glm::vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  // Room for both passes: the lower one holds at most n points and the upper one adds at most n -
  // 1.
  std::vector<glm::vec2> hull(points.size() * 2);
  size_t k = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && turn(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // The upper chain walks back from the second-last point. The bound k + 1 stops it from popping
  // the lower chain's end, and its last step pushes the starting point again.
  for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // Drops that repeated starting point. A unit square reaches k = 5 here and keeps 4 corners;
  // collinear input keeps 2 and fails the next test.
  hull.resize(k - 1);
  // A hull with more corners than Box2D's limit is refused, not simplified.
  if (hull.size() < 3 || hull.size() > static_cast<size_t>(b2_maxPolygonVertices)) return false;
  float twiceArea = 0.0f;
  for (size_t i = 0; i < hull.size(); ++i) {
    glm::vec2 a = hull[i], b = hull[(i + 1) % hull.size()];
    twiceArea += a.x * b.y - a.y * b.x;
  }
  // The hull runs counter-clockwise, so the shoelace sum is positive and needs no absolute value.
  if (twiceArea * 0.5f <= kMinimumPolygonArea) return false;
  std::vector<b2Vec2> vertices;
  for (glm::vec2 p : hull) vertices.push_back(ToB2(p));
  shape.Set(vertices.data(), static_cast<int32>(vertices.size()));
  return true;
}

}  // namespace

// ---------------------------------------------------------------- fixtures

void World2D::DestroyFixtures(ColliderRecord& record) {
  // Picks the body the fixtures were made on, so it has to be read before attachedTo is cleared
  // below. The collider's own static body is left alive; SyncCollider decides what becomes of it.
  b2Body* body = record.attachedTo ? record.attachedTo->body : record.ownBody;
  if (body) {
    for (b2Fixture* f : record.fixtures) body->DestroyFixture(f);  // ends its contacts: exit events
  }
  record.fixtures.clear();
  // Box2D recomputes a body's mass from fixture densities when a fixture goes, which overwrites
  // the mass set from the component. The flag asks for it to be applied again.
  if (record.attachedTo) record.attachedTo->massDirty = true;
  record.attachedTo = nullptr;
  record.built = false;
}

// Appends to record.fixtures, so DestroyFixtures must have emptied it first. The attachment and
// the mass flag are set even if the body does not exist yet; marking the record built is left to
// the caller.
void World2D::BuildFixtures(ColliderRecord& record, BodyRecord* attachTo, const Affine2D& relative) {
  b2Body* body = attachTo ? attachTo->body : record.ownBody;
  record.attachedTo = attachTo;
  if (attachTo) attachTo->massDirty = true;
  if (!body) return;
  // Circles stay round: a scaled circle takes the larger scale.
  float radiusScale = std::max(glm::length(relative.linear[0]), glm::length(relative.linear[1]));
  b2FixtureDef def;
  def.density = kFixtureDensity;
  def.friction = kDefaultFriction;
  def.restitution = kDefaultRestitution;
  def.isSensor = record.trigger;
  // Lets contact and query code get from a fixture back to its record. The record must keep its
  // address while the fixtures live, which holds because World2D owns each one through a
  // unique_ptr.
  def.userData.pointer = reinterpret_cast<uintptr_t>(&record);
  for (const ColliderShape2D& piece : record.component->LocalShapes()) {
    switch (piece.kind) {
      case ColliderShape2D::Kind::Circle: {
        if (piece.points.empty()) break;
        b2CircleShape circle;
        glm::vec2 center = relative.Apply(piece.points[0]);
        circle.m_p = ToB2(center);
        // With column lengths 2 and 3, a radius of 0.5 becomes 1.5. The absolute value makes a
        // negative radius count by its size.
        circle.m_radius = std::abs(piece.radius) * radiusScale;
        // Leaves the switch only: an unusable piece is skipped and the collider's other pieces are
        // still built.
        if (!Finite(center) || !std::isfinite(circle.m_radius) || circle.m_radius <= kWeldDistance) break;
        // CreateFixture clones the shape, so pointing the definition at a local is fine.
        def.shape = &circle;
        record.fixtures.push_back(body->CreateFixture(&def));
        break;
      }
      case ColliderShape2D::Kind::Polygon: {
        std::vector<glm::vec2> points;
        // Transforming before the hull is built means a mirroring scale, which reverses the
        // winding, needs no special case.
        for (glm::vec2 p : piece.points) points.push_back(relative.Apply(p));
        b2PolygonShape polygon;
        if (!MakePolygon(points, polygon)) break;
        def.shape = &polygon;
        record.fixtures.push_back(body->CreateFixture(&def));
        break;
      }
      case ColliderShape2D::Kind::Segment: {
        if (piece.points.size() < 2) break;
        glm::vec2 a = relative.Apply(piece.points[0]), b = relative.Apply(piece.points[1]);
        if (!Finite(a) || !Finite(b) || glm::length(b - a) <= b2_linearSlop) break;
        b2EdgeShape edge;
        edge.SetTwoSided(ToB2(a), ToB2(b));
        def.shape = &edge;
        record.fixtures.push_back(body->CreateFixture(&def));
        break;
      }
    }
  }
}

// Brings one record in line with its component. Fixtures are rebuilt only when something baked
// into them changed; a moved static collider or a new layer is handled by the cheaper steps at the
// end.
void World2D::SyncCollider(ColliderRecord& record) {
  Collider2D& c = *record.component;
  int layer = c.gameObject()->layer();
  if (!LayerMask::IsValidLayer(layer) && !record.warnedAboutLayer) {
    record.warnedAboutLayer = true;
    Log::Warning(c.ToString() + " is on layer " + std::to_string(layer) +
                 ", outside 0..31: it touches nothing and no query finds it");
  }
  BodyRecord* want = DesiredBody(record);
  Pose2D bodyPose = want ? ReadPose(*want->component->transform()) : ReadPose(*c.transform());
  // When a collider and its body move together this stays the same, so plain motion causes no
  // rebuild. A change of scale or of offset from the body does.
  Affine2D relative = Relative(bodyPose, WorldAffine(*c.transform()));
  bool stale = !record.built || want != record.attachedTo || record.shapeVersion != c.shapeVersion_ ||
               record.trigger != c.isTrigger() || !Near(relative, record.relative);
  if (stale) {
    // Must come before the own body is destroyed, since the old fixtures may sit on it and are
    // removed through it.
    DestroyFixtures(record);
    if (want && record.ownBody) {
      world_->DestroyBody(record.ownBody);
      record.ownBody = nullptr;
    }
    if (!want && !record.ownBody) {
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position = ToB2(bodyPose.position);
      def.angle = bodyPose.angle;
      record.ownBody = world_->CreateBody(&def);
      record.syncedPose = bodyPose;
    }
    // Layer and trigger are stored first because BuildFixtures reads the trigger flag, and because
    // an up-to-date layer keeps the refilter below from running on fresh fixtures.
    record.layer = layer;
    record.trigger = c.isTrigger();
    BuildFixtures(record, want, relative);
    record.built = true;
    record.shapeVersion = c.shapeVersion_;
    record.relative = relative;
  }
  if (record.ownBody && !Near(bodyPose, record.syncedPose)) {
    record.ownBody->SetTransform(ToB2(bodyPose.position), bodyPose.angle);
    record.syncedPose = bodyPose;
  }
  if (layer != record.layer) {
    record.layer = layer;
    // Makes Box2D ask the contact filter again for existing contacts and look for pairs that the
    // old layer had ruled out.
    for (b2Fixture* f : record.fixtures) f->Refilter();
  }
}

}  // namespace engine::detail
