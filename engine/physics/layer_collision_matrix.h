#pragma once
// Which pairs of layers may touch. Every pair collides until told otherwise; the matrix is
// symmetric. A version number moves on with every change so worlds know when to refilter.
#include <array>
#include <cstdint>

#include "engine/physics/layer_mask.h"

namespace engine {

class LayerCollisionMatrix {
 public:
  // Layers outside 0..31 are refused with an error message.
  void Ignore(int layerA, int layerB, bool ignore);
  bool IsIgnored(int layerA, int layerB) const;
  // Out-of-range layers collide with nothing.
  bool Collides(int layerA, int layerB) const;
  // The layers that layer collides with.
  LayerMask CollisionMask(int layer) const;
  void Reset();
  uint64_t version() const { return version_; }

 private:
  std::array<uint32_t, LayerMask::kLayerCount> ignored_{};  // row a: bit b set when a and b ignore each other
  uint64_t version_ = 0;
};

}  // namespace engine
