/*
 * Keeps the first log line that counts as a fault.
 */
#include "engine/platform/fault_watch.h"

namespace engine {

void FaultWatch::Write(LogLevel level, std::string_view text) {
  if (faulted()) return;
  std::string plain = Log::StripMarkup(text);
  bool fault = level == LogLevel::Error;
  for (const std::string& prefix : prefixes_) fault = fault || plain.starts_with(prefix);
  if (!fault) return;
  // faulted() tests first_ for emptiness, so an empty line needs a placeholder text.
  first_ = plain.empty() ? "(an empty error line)" : std::move(plain);
}

}  // namespace engine
