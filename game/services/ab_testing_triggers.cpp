/*
 * Keeps the A/B switches as static values that other code polls instead of being called back. A
 * configuration event passes through OnRemoteConfigsUpdated to Apply, which reads the value by
 * character position: the first sets the delay, the second the brush. The component only carries
 * the subscription, so the switches outlast it until the registered reset restores them.
 */
#include "game/services/ab_testing_triggers.h"

#include "engine/base/static_registry.h"
#include "engine/services/analytics.h"
#include "engine/services/services.h"

bool ABTestingTriggers::profile = true;
bool ABTestingTriggers::UseDelay = true;
bool ABTestingTriggers::initited = false;
float ABTestingTriggers::BrushSizeData::brushSizeIcon = 0.0f;
float ABTestingTriggers::BrushSizeData::brushSize = 0.0f;
const bool ABTestingTriggers::resetRegistered = engine::StaticRegistry::Register("ABTestingTriggers", [] {
  profile = true;
  UseDelay = true;
  initited = false;
  BrushSizeData::brushSizeIcon = 0.0f;
  BrushSizeData::brushSize = 0.0f;
});

namespace {

// The brush variants the second character of "ABTest" picks.
struct BrushVariant {
  char code;
  float icon;
  float size;
};
constexpr BrushVariant kBrushVariants[] = {{'1', 1.0f, 0.8f}, {'2', 1.5f, 1.15f}};
constexpr size_t kBrushCharacter = 1;

}  // namespace

void ABTestingTriggers::Apply(const std::string& abTest) {
  initited = true;
  // The empty test must come first, because front() on an empty string is undefined; an empty
  // value turns the delay off.
  UseDelay = !abTest.empty() && abTest.front() == kDelayOn;
  // A lone "t" stops here. The default "t0" has two characters and goes on, but '0' matches no
  // variant, so the brush values stay as they were; "t2" sets 1.5 and 1.15.
  if (abTest.size() <= kBrushCharacter) return;
  for (const BrushVariant& variant : kBrushVariants) {
    if (abTest[kBrushCharacter] != variant.code) continue;
    BrushSizeData::brushSizeIcon = variant.icon;
    BrushSizeData::brushSize = variant.size;
  }
}

void ABTestingTriggers::Awake() {
  (void)resetRegistered;
  engine::Services::Progression().remoteConfigsUpdated.Add(this, &ABTestingTriggers::OnRemoteConfigsUpdated);
}

void ABTestingTriggers::OnDestroy() {
  engine::Services::Progression().remoteConfigsUpdated.Remove(this, &ABTestingTriggers::OnRemoteConfigsUpdated);
}

void ABTestingTriggers::OnRemoteConfigsUpdated() {
  engine::ProgressionAnalytics& progression = engine::Services::Progression();
  if (!progression.IsRemoteConfigReady()) return;
  Apply(progression.GetRemoteConfigValue(kAbTestKey, kDefaultAbTest));
}
