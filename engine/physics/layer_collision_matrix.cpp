/*
 * Stores which layer pairs ignore each other as one bit mask per layer, and raises a version
 * number on each accepted change or reset.
 */
#include "engine/physics/layer_collision_matrix.h"

#include <string>

#include "engine/base/log.h"

namespace engine {

void LayerCollisionMatrix::Ignore(int layerA, int layerB, bool ignore) {
  if (!LayerMask::IsValidLayer(layerA) || !LayerMask::IsValidLayer(layerB)) {
    Log::Error("IgnoreLayerCollision: layers must be 0..31, got " + std::to_string(layerA) + " and " +
               std::to_string(layerB));
    return;
  }
  // Both rows are written to keep the table symmetric: ignoring 3 and 5 sets bit 5 in row 3 and
  // bit 3 in row 5.
  uint32_t bitB = 1u << layerB, bitA = 1u << layerA;
  if (ignore) {
    ignored_[layerA] |= bitB;
    ignored_[layerB] |= bitA;
  } else {
    ignored_[layerA] &= ~bitB;
    ignored_[layerB] &= ~bitA;
  }
  ++version_;
}

bool LayerCollisionMatrix::IsIgnored(int layerA, int layerB) const {
  if (!LayerMask::IsValidLayer(layerA) || !LayerMask::IsValidLayer(layerB)) return false;
  return (ignored_[layerA] & (1u << layerB)) != 0;
}

bool LayerCollisionMatrix::Collides(int layerA, int layerB) const {
  // An invalid layer is neither ignored nor colliding, so this is not simply the opposite of
  // IsIgnored.
  if (!LayerMask::IsValidLayer(layerA) || !LayerMask::IsValidLayer(layerB)) return false;
  return !IsIgnored(layerA, layerB);
}

LayerMask LayerCollisionMatrix::CollisionMask(int layer) const {
  if (!LayerMask::IsValidLayer(layer)) return LayerMask::Nothing();
  return LayerMask(~ignored_[layer]);
}

void LayerCollisionMatrix::Reset() {
  ignored_.fill(0);
  ++version_;
}

}  // namespace engine
