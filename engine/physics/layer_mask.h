#pragma once
// A set of physics layers, one bit per layer (0..31), as ray casts and overlap queries take it.
// Layers are game object layers (GameObject::layer). Numbers only: the game names its layers itself.
#include <cstdint>
#include <initializer_list>

namespace engine {

struct LayerMask {
  static constexpr int kLayerCount = 32;

  uint32_t value = 0;

  constexpr LayerMask() = default;
  constexpr explicit LayerMask(uint32_t bits) : value(bits) {}

  // --- building
  static constexpr LayerMask Everything() { return LayerMask(~0u); }
  static constexpr LayerMask Nothing() { return LayerMask(0u); }
  // The mask holding exactly these layers; layers outside 0..31 are left out.
  static constexpr LayerMask Of(std::initializer_list<int> layers) {
    LayerMask mask;
    for (int layer : layers) mask = mask.With(layer);
    return mask;
  }
  constexpr LayerMask With(int layer) const { return IsValidLayer(layer) ? LayerMask(value | Bit(layer)) : *this; }
  constexpr LayerMask Without(int layer) const { return IsValidLayer(layer) ? LayerMask(value & ~Bit(layer)) : *this; }

  // --- testing
  constexpr bool Contains(int layer) const { return IsValidLayer(layer) && (value & Bit(layer)) != 0; }
  static constexpr bool IsValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

  constexpr bool operator==(const LayerMask&) const = default;

 private:
  static constexpr uint32_t Bit(int layer) { return 1u << static_cast<uint32_t>(layer); }
};

}  // namespace engine
