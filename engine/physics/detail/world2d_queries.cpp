// Ray casts and overlap queries of the 2D world.
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/physics/collider2d.h"
#include "engine/physics/detail/world2d.h"

namespace engine::detail {
namespace {

// An unlimited ray is cast this far; the hit is then measured again on a short ray, so the
// length costs no precision.
constexpr float kUnlimitedRayLength = 1.0e5f;
constexpr float kRefineMargin = 1.0e-2f;
// Half size of the box that finds the fixtures around a point.
constexpr float kPointQueryHalfSize = 0.5f * b2_linearSlop;

b2Vec2 ToB2(glm::vec2 v) { return {v.x, v.y}; }
glm::vec2 ToGlm(const b2Vec2& v) { return {v.x, v.y}; }

// Reverses the tagging done in BuildFixtures; it is valid only for fixtures made there.
ColliderRecord* RecordOf(const b2Fixture* fixture) {
  return reinterpret_cast<ColliderRecord*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

// Gathers candidates by bounding box only. Box2D keeps enlarged boxes in its tree, so callers
// still need an exact shape test. Returning true keeps the search going.
class FixtureCollector final : public b2QueryCallback {
 public:
  bool ReportFixture(b2Fixture* fixture) override {
    fixtures.push_back(fixture);
    return true;
  }
  std::vector<b2Fixture*> fixtures;
};

// Box2D reports fixtures in no useful order. Returning the hit's fraction shortens the ray, so
// after a hit at 0.6 only nearer ones are reported and the last one stored is the closest.
class ClosestRayHit final : public b2RayCastCallback {
 public:
  explicit ClosestRayHit(std::function<bool(const b2Fixture*)> accept) : accept_(std::move(accept)) {}
  float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
    if (!accept_(f)) return -1.0f;  // filtered: carry on as if it were not there
    fixture = f;
    point = p;
    normal = n;
    this->fraction = fraction;
    return fraction;  // only nearer hits from now on
  }
  b2Fixture* fixture = nullptr;
  b2Vec2 point, normal;
  float fraction = 1.0f;

 private:
  std::function<bool(const b2Fixture*)> accept_;
};

// Colliders of the fixtures, each once, in registration order.
std::vector<Collider2D*> CollidersOf(const std::vector<b2Fixture*>& fixtures, bool firstOnly) {
  // A collider with several fixtures appears several times here. Sorting by order puts its repeats
  // side by side, which unique needs to remove them.
  std::vector<ColliderRecord*> records;
  for (b2Fixture* f : fixtures) records.push_back(RecordOf(f));
  std::sort(records.begin(), records.end(),
            [](const ColliderRecord* a, const ColliderRecord* b) { return a->order < b->order; });
  records.erase(std::unique(records.begin(), records.end()), records.end());
  // The first is the earliest registered collider, not the nearest or the topmost.
  if (firstOnly && records.size() > 1) records.erase(records.begin() + 1, records.end());
  std::vector<Collider2D*> out;
  for (ColliderRecord* r : records) out.push_back(r->component);
  return out;
}

}  // namespace

// Uses the layer stored at the last sync rather than the component's current one, which is one
// reason queries sync first.
bool World2D::PassesQuery(const b2Fixture* fixture, LayerMask mask) const {
  const ColliderRecord* record = RecordOf(fixture);
  return mask.Contains(record->layer) && (Physics2D::queriesHitTriggers || !fixture->IsSensor());
}

std::vector<Collider2D*> World2D::OverlapPoint(glm::vec2 point, LayerMask mask, bool firstOnly) {
  // Runs before the argument check, so the world is synced even when the point is rejected.
  // Raycast depends on this call for its own sync.
  Sync();
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) return {};
  b2AABB box;
  box.lowerBound = ToB2(point - glm::vec2(kPointQueryHalfSize));
  box.upperBound = ToB2(point + glm::vec2(kPointQueryHalfSize));
  FixtureCollector near;
  world_->QueryAABB(&near, box);
  std::vector<b2Fixture*> inside;
  for (b2Fixture* f : near.fixtures) {
    // Box2D's edge shapes contain no points, so segment pieces are not found here.
    if (PassesQuery(f, mask) && f->TestPoint(ToB2(point))) inside.push_back(f);
  }
  return CollidersOf(inside, firstOnly);
}

std::vector<Collider2D*> World2D::OverlapCircle(glm::vec2 center, float radius, LayerMask mask, bool firstOnly) {
  Sync();
  // A radius of zero is allowed and acts as a point test that can also find edges.
  if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(radius) || radius < 0.0f) return {};
  b2CircleShape circle;
  circle.m_p = ToB2(center);
  circle.m_radius = radius;
  b2AABB box;
  // The small margin keeps the search box from collapsing to nothing at radius zero.
  box.lowerBound = ToB2(center - glm::vec2(radius + kPointQueryHalfSize));
  box.upperBound = ToB2(center + glm::vec2(radius + kPointQueryHalfSize));
  FixtureCollector near;
  world_->QueryAABB(&near, box);
  b2Transform identity;
  identity.SetIdentity();
  std::vector<b2Fixture*> overlapping;
  for (b2Fixture* f : near.fixtures) {
    if (!PassesQuery(f, mask)) continue;
    for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
      // The circle is already in world coordinates, hence the identity transform. Shape radii
      // count in this test, including the thin skin Box2D puts around polygons and edges.
      if (b2TestOverlap(&circle, 0, f->GetShape(), child, identity, f->GetBody()->GetTransform())) {
        overlapping.push_back(f);
        // One overlapping child is enough; going on would only add the fixture again.
        break;
      }
    }
  }
  return CollidersOf(overlapping, firstOnly);
}

// Works in three stages: colliders containing the origin, then a long cast for the closest
// fixture, then a short cast against that fixture alone for an exact point and normal.
RaycastHit2D World2D::Raycast(glm::vec2 origin, glm::vec2 direction, float distance, LayerMask mask) {
  RaycastHit2D hit;
  float length = glm::length(direction);
  // The comparisons are negated so that NaN fails them too. An infinite distance passes and is
  // capped further down.
  if (!(length > 0.0f) || !std::isfinite(length) || !(distance >= 0.0f) || !std::isfinite(origin.x) ||
      !std::isfinite(origin.y)) {
    return hit;
  }
  glm::vec2 dir = direction / length;
  // The 2D engine does not report a ray that starts inside a shape: look for that first.
  std::vector<Collider2D*> inside = OverlapPoint(origin, mask, true);  // syncs
  if (!inside.empty()) {
    // Distance and fraction keep their defaults, and the normal points back along the ray because
    // there is no surface crossing to take one from.
    hit.collider = inside.front();
    hit.point = origin;
    hit.normal = -dir;
    return hit;
  }
  float reach = std::min(distance, kUnlimitedRayLength);
  // With zero distance only the containment test above can give a hit.
  if (reach <= 0.0f) return hit;
  ClosestRayHit closest([&](const b2Fixture* f) { return PassesQuery(f, mask); });
  world_->RayCast(&closest, ToB2(origin), ToB2(origin + dir * reach));
  if (!closest.fixture) return hit;

  float along = closest.fraction * reach;
  glm::vec2 point = ToGlm(closest.point), normal = ToGlm(closest.normal);
  b2RayCastInput input;
  // Ends the second ray just past the first hit, but not past the original reach. A hit at 10
  // gives 10 + 0.01 * 11 = 10.11, so the fraction is now taken of about 10 units instead of up to
  // 100000.
  float shortReach = std::min(reach, along + kRefineMargin * (1.0f + along));
  input.p1 = ToB2(origin);
  input.p2 = ToB2(origin + dir * shortReach);
  input.maxFraction = 1.0f;
  // Valid fractions end at 1, so 2 means no hit yet. If the short ray misses through rounding, the
  // values of the long cast stand.
  float best = 2.0f;
  for (int32 child = 0; child < closest.fixture->GetShape()->GetChildCount(); ++child) {
    b2RayCastOutput output;
    if (closest.fixture->RayCast(&output, input, child) && output.fraction < best) {
      best = output.fraction;
      normal = ToGlm(output.normal);
    }
  }
  if (best <= 1.0f) {
    along = best * shortReach;
    point = origin + dir * along;
  }
  hit.collider = RecordOf(closest.fixture)->component;
  hit.point = point;
  hit.normal = normal;
  hit.distance = along;
  // Measured against the capped reach: an unlimited ray that hits at 10 reports 0.0001.
  hit.fraction = along / reach;
  return hit;
}

}  // namespace engine::detail
