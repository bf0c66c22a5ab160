#pragma once
// Seeded noise for the baker: the same seed gives the same pictures on every run and machine
// (integer hashing, no library random generator).
#include <cstdint>

namespace noise {

// A well-mixed 32-bit hash of a seed and a lattice point.
uint32_t Hash(uint32_t seed, int x, int y);
// The hash as a float in [0, 1).
float Unit(uint32_t seed, int x, int y);
// Smooth value noise in [0, 1]: lattice values one unit apart, blended with a smoothstep.
float Value(uint32_t seed, float x, float y);

}  // namespace noise
