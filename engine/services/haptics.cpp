#include "engine/services/haptics.h"

#include "engine/base/log.h"
#include "engine/services/services.h"

namespace engine {

void LoggingHaptics::Play(const std::string& kind) { Log::Info("haptic " + kind); }

void Haptics::Play(const std::string& kind) { Services::Haptics().Play(kind); }

}  // namespace engine
