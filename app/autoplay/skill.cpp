/*
 * Converts skills to and from their lower-case names; matching is exact, so "Perfect" gives no
 * skill.
 */
#include "app/autoplay/skill.h"

namespace app::autoplay {

std::optional<Skill> SkillNamed(const std::string& name) {
  if (name == "perfect") return Skill::Perfect;
  if (name == "careless") return Skill::Careless;
  return std::nullopt;
}

const char* SkillName(Skill skill) { return skill == Skill::Perfect ? "perfect" : "careless"; }

}  // namespace app::autoplay
