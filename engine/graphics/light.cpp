/*
 * Sums what the enabled lights give a surface with a certain normal. Lights join a shared list
 * when enabled and leave it when disabled; entries whose light is gone are pruned before the list
 * is counted or summed.
 */
#include "engine/graphics/light.h"

#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/base/static_registry.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

namespace {

std::vector<Ref<Light>>& Enabled() {
  static std::vector<Ref<Light>> lights;
  static const bool registered = StaticRegistry::Register("engine.Light", [] { lights.clear(); });
  (void)registered;
  return lights;
}

void Prune() {
  auto& lights = Enabled();
  lights.erase(std::remove_if(lights.begin(), lights.end(), [](const Ref<Light>& light) { return !light; }),
               lights.end());
}

}  // namespace

void Light::OnEnable() {
  Prune();
  Enabled().emplace_back(this);
}

void Light::OnDisable() {
  auto& lights = Enabled();
  lights.erase(std::remove_if(lights.begin(), lights.end(),
                              [this](const Ref<Light>& light) { return !light || light.get() == this; }),
               lights.end());
}

int Light::EnabledCount() {
  Prune();
  return static_cast<int>(Enabled().size());
}

Color Light::Contribution(const glm::vec3& worldNormal) const {
  // Light travels along forward, so a unit normal pointing against it gives 1; one turned away is
  // held at 0 instead of taking light off.
  const float facing = std::max(0.0f, glm::dot(worldNormal, -transform()->forward()));
  // With ambient 0.2 and facing 0.5 the share is 0.6.
  const float share = ambient + (1.0f - ambient) * facing;
  const float k = intensity * share;
  return {color.r * k, color.g * k, color.b * k, 1.0f};
}

Color Light::Lighting(const glm::vec3& worldNormal) {
  // Dead entries must go first, as the loop calls through each reference unchecked.
  Prune();
  Color sum{0.0f, 0.0f, 0.0f, 1.0f};
  for (const Ref<Light>& light : Enabled()) {
    const Color c = light->Contribution(worldNormal);
    sum.r += c.r;
    sum.g += c.g;
    sum.b += c.b;
  }
  return sum;
}

}  // namespace engine
