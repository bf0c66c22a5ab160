/*
 * Counts haptic requests per kind and routes the static entry point to the installed provider.
 */
#include "engine/services/haptics.h"

#include "engine/base/log.h"
#include "engine/services/services.h"

namespace engine {

void LoggingHaptics::Play(const std::string& kind) {
  // The postfix increment tests the old count: a new kind starts at 0, logs, and becomes 1.
  if (played_[kind]++ == 0) Log::Info("haptic " + kind + " (not felt here; later ones of this kind are not logged)");
}

int LoggingHaptics::played(const std::string& kind) const {
  auto it = played_.find(kind);
  return it == played_.end() ? 0 : it->second;
}

void Haptics::Play(const std::string& kind) { Services::Haptics().Play(kind); }

}  // namespace engine
