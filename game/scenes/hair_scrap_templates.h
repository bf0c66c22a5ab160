#pragma once
// Hair scraps, the tufts a bonus customer's haircut drops: three templates, each a small painted
// tuft on a 2D body that falls and piles on the level's bounds, with a centre (a child tagged
// VacuumCounter::kDefaultCentreTag) that the vacuum's trigger takes it by, and a fall band
// (DestroyAfterFall) that counts a scrap lost off the screen as collected. The scrap pool is the
// object tagged HairScrapSpawner::kDefaultPoolTag under the level, in front of the customer.
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace scenes {

// The scrap templates' names, for HairScrapSpawner::_hairScrapSprites.
const std::vector<std::string>& HairScrapTemplateNames();
// Registers the scrap templates (replacing any of the same names).
void RegisterHairScrapTemplates();
// The pool the scraps lie in, under `level`.
void BuildHairScrapPool(engine::Transform* level);

}  // namespace scenes
