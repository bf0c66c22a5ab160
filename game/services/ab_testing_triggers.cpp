#include "game/services/ab_testing_triggers.h"

#include "engine/base/static_registry.h"

bool ABTestingTriggers::profile = true;
bool ABTestingTriggers::UseDelay = true;
const bool ABTestingTriggers::resetRegistered = engine::StaticRegistry::Register("ABTestingTriggers", [] {
  profile = true;
  UseDelay = true;
});
