/*
 * Finds which 3D trigger volumes overlap and answers ray casts, by brute force over the list of
 * registered colliders. Each trigger update computes the current overlapping pairs, compares them
 * with the pairs kept from the previous update, and queues an enter or exit event for each
 * difference. Removing a collider ends its pairs at once, so its exits do not wait for the next
 * update. Registration order carries meaning: it fixes which collider comes first in a pair and
 * settles ties between equally distant ray hits.
 */
#include "engine/physics/detail/world3d.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/physics/detail/physics_events.h"
#include "engine/physics/detail/settings.h"
#include "engine/physics/rigidbody.h"

namespace engine::detail {
namespace {

// Keeps the separating-axis test sound when two box edges are parallel.
constexpr float kParallelTolerance = 1e-6f;

bool SphereSphere(const ColliderVolume& a, const ColliderVolume& b) {
  return glm::length(a.center - b.center) <= a.radius + b.radius;
}

// Clamps the sphere's centre to the box along each box axis to get the closest point; the axes
// must be unit length and perpendicular. With half extents 1, a centre at x = 3 clamps to 1, so a
// radius of 2 just touches. A centre inside the box is its own closest point and overlaps.
bool BoxSphere(const ColliderVolume& box, const ColliderVolume& sphere) {
  glm::vec3 d = sphere.center - box.center;
  glm::vec3 closest = box.center;
  for (int i = 0; i < 3; ++i) {
    float along = glm::clamp(glm::dot(d, box.axes[i]), -box.halfExtents[i], box.halfExtents[i]);
    closest += box.axes[i] * along;
  }
  return glm::length(sphere.center - closest) <= sphere.radius;
}

// Separating axes of two oriented boxes (the 15-axis test).
bool BoxBox(const ColliderVolume& a, const ColliderVolume& b) {
  glm::mat3 r, absR;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      // The dot products express b's axes in a's frame, so the tests below need no further
      // world-space vectors.
      r[i][j] = glm::dot(a.axes[i], b.axes[j]);
      // For parallel edges the cross product is near zero and both sides of the edge test shrink
      // to rounding noise. The added tolerance tips such cases towards overlapping.
      absR[i][j] = std::abs(r[i][j]) + kParallelTolerance;
    }
  }
  glm::vec3 d = b.center - a.center;
  glm::vec3 t(glm::dot(d, a.axes[0]), glm::dot(d, a.axes[1]), glm::dot(d, a.axes[2]));
  const glm::vec3& ea = a.halfExtents;
  const glm::vec3& eb = b.halfExtents;
  // Face normals of a. For aligned boxes with half extents 1 whose centres are 3 apart on x, 3 > 1
  // + 1 separates them here.
  for (int i = 0; i < 3; ++i) {
    float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
    if (std::abs(t[i]) > ea[i] + rb) return false;
  }
  // Face normals of b, with the centre offset projected through the same matrix.
  for (int j = 0; j < 3; ++j) {
    float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
    float along = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
    if (std::abs(along) > ra + eb[j]) return false;
  }
  // Cross products of one edge from each box. These catch boxes that pass edge to edge, where no
  // face normal separates them.
  for (int i = 0; i < 3; ++i) {
    int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
      float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
      // The cross axis is not normalised. Its length scales the offset and both radii alike, so
      // the comparison still holds.
      float along = t[i2] * r[i1][j] - t[i1] * r[i2][j];
      if (std::abs(along) > ra + rb) return false;
    }
  }
  return true;
}

// Index in the high half, generation in the low half: index 3 with generation 7 gives
// 0x0000000300000007. Handles that share an index but differ in generation therefore get different
// keys.
uint64_t KeyOf(Handle h) { return (static_cast<uint64_t>(h.index) << 32) | h.generation; }

}  // namespace

bool VolumesOverlap(const ColliderVolume& a, const ColliderVolume& b) {
  using Kind = ColliderVolume::Kind;
  if (a.kind == Kind::Sphere && b.kind == Kind::Sphere) return SphereSphere(a, b);
  if (a.kind == Kind::Box && b.kind == Kind::Box) return BoxBox(a, b);
  // One of each kind remains, and BoxSphere needs the box first.
  return a.kind == Kind::Box ? BoxSphere(a, b) : BoxSphere(b, a);
}

// ---------------------------------------------------------------- membership

void World3D::Add(Collider& collider) {
  // Adding a collider twice has no effect and keeps its original place in the order.
  if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end()) colliders_.push_back(&collider);
}

void World3D::Remove(Collider& collider) {
  std::erase(colliders_, &collider);
  // Pairs leave overlaps_ here as their exits are collected, so the next UpdateTriggers does not
  // see them and cannot report the same exit again.
  std::vector<Overlap> ended;
  std::erase_if(overlaps_, [&](const Overlap& o) {
    if (o.a.get() != &collider && o.b.get() != &collider) return false;
    ended.push_back(o);
    return true;
  });
  for (const Overlap& o : ended) QueueEvent(false, o);
}

// ---------------------------------------------------------------- triggers

void World3D::UpdateTriggers() {
  // What each pair test needs, gathered once per collider; the body and the volume only for
  // colliders in a pair with a trigger (most steps have few triggers, or none).
  struct Entry {
    Collider* collider;
    GameObject* object;
    bool trigger;
    int layer;
    bool known = false;
    Rigidbody* rigidbody = nullptr;
    ColliderVolume volume;
  };
  std::vector<Entry> entries;
  entries.reserve(colliders_.size());
  bool anyTrigger = false;
  for (Collider* c : colliders_) {
    entries.push_back({c, c->gameObject(), c->isTrigger(), c->gameObject()->layer()});
    anyTrigger = anyTrigger || entries.back().trigger;
  }
  // Fills in the costly fields on first use and reuses them for the rest of this update.
  auto known = [](Entry& e) -> Entry& {
    if (!e.known) {
      e.rigidbody = e.collider->attachedRigidbody();
      e.volume = e.collider->WorldVolume();
      e.known = true;
    }
    return e;
  };
  const LayerCollisionMatrix& layers = LayerMatrix3D();
  // Cheap rejections come first. A pair needs a trigger, two different objects, at least one
  // rigidbody, not the same rigidbody on both sides, and layers that collide.
  auto mayTrigger = [&](Entry& a, Entry& b) {
    if (!a.trigger && !b.trigger) return false;
    if (a.object == b.object) return false;
    known(a);
    known(b);
    if (!a.rigidbody && !b.rigidbody) return false;
    if (a.rigidbody && a.rigidbody == b.rigidbody) return false;  // parts of one mover
    return layers.Collides(a.layer, b.layer);
  };
  std::vector<Overlap> now;
  // Without a trigger the search is skipped and now stays empty, so pairs left from the last
  // update still get their exit events below.
  for (size_t i = 0; anyTrigger && i < entries.size(); ++i) {
    for (size_t j = i + 1; j < entries.size(); ++j) {
      // The order matters: mayTrigger fills in the volumes that VolumesOverlap reads.
      if (mayTrigger(entries[i], entries[j]) && VolumesOverlap(entries[i].volume, entries[j].volume)) {
        now.push_back({entries[i].collider, entries[j].collider});
      }
    }
  }
  // Compares handles instead of resolved pointers. The key is ordered, which works because pairs
  // are always stored with the earlier registered collider first.
  auto key = [](const Overlap& o) { return std::make_pair(KeyOf(o.a.handle()), KeyOf(o.b.handle())); };
  std::set<std::pair<uint64_t, uint64_t>> before, after;
  for (const Overlap& o : overlaps_) before.insert(key(o));
  for (const Overlap& o : now) after.insert(key(o));
  // Exits are queued before enters within one update.
  for (const Overlap& o : overlaps_) {
    if (!after.count(key(o))) QueueEvent(false, o);
  }
  for (const Overlap& o : now) {
    if (!before.count(key(o))) QueueEvent(true, o);
  }
  // Replaced only after both comparisons, which need the old list.
  overlaps_ = std::move(now);
}

void World3D::QueueEvent(bool enter, const Overlap& overlap) {
  PhysicsEvent event;
  event.kind = enter ? PhysicsEvent::Kind::TriggerEnter : PhysicsEvent::Kind::TriggerExit;
  event.colliderA = overlap.a;
  event.colliderB = overlap.b;
  events_.Push(std::move(event));
}

// ---------------------------------------------------------------- rays

std::vector<Collider*> World3D::CollidersOn(LayerMask mask) const {
  // Triggers are included whatever queriesHitTriggers says; callers that care must filter them.
  std::vector<Collider*> found;
  for (Collider* c : colliders_)
    if (mask.Contains(c->gameObject()->layer())) found.push_back(c);
  return found;
}

std::vector<RaycastHit> World3D::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask mask,
                                         bool nearestOnly) const {
  std::vector<RaycastHit> hits;
  float length = glm::length(direction);
  // Written so that NaN in the direction or the distance gives no hits; an infinite distance is
  // accepted.
  if (!(length > 0.0f) || !std::isfinite(length) || !(maxDistance >= 0.0f)) return hits;
  glm::vec3 dir = direction / length;
  for (Collider* c : colliders_) {
    if (!mask.Contains(c->gameObject()->layer())) continue;
    if (c->isTrigger() && !Physics::queriesHitTriggers) continue;
    RaycastHit hit;
    // Once something is hit, later colliders are tested only up to that distance: after a hit at 4
    // with a limit of 10, the reach is 4.
    float reach = nearestOnly && !hits.empty() ? std::min(maxDistance, hits.front().distance) : maxDistance;
    if (!c->Raycast(origin, dir, reach, hit)) continue;
    if (nearestOnly) {
      if (hits.empty()) {
        hits.push_back(hit);
      } else if (hit.distance < hits.front().distance) {
        // Replaced only by a strictly nearer hit, so on a tie the earlier registered collider
        // stays.
        hits.front() = hit;
      }
    } else {
      hits.push_back(hit);
    }
  }
  // The stable sort keeps registration order among equal distances.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

}  // namespace engine::detail
