#pragma once
// How well the automatic player plays, and its own random numbers (the game's are left alone,
// so a run with the player consumes the same game randomness as one without it).
#include <cstdint>
#include <optional>
#include <string>

namespace app::autoplay {

enum class Skill {
  Perfect,   // works the whole order and never touches what must stay
  Careless,  // wobbles over the edges and stops early
};
std::optional<Skill> SkillNamed(const std::string& name);
const char* SkillName(Skill skill);

// A small fixed generator (xorshift*): the same seed plays the same way on every platform.
class Dice {
 public:
  explicit Dice(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  uint64_t Next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
  }
  // In [0, 1).
  float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }
  float Between(float low, float high) { return low + (high - low) * Unit(); }
  bool Chance(float share) { return Unit() < share; }

 private:
  uint64_t state_;
};

}  // namespace app::autoplay
