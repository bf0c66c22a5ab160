#pragma once
// Notices the first fault a session logs: an error-level line, or a line the program counts as an
// error by its start (markup stripped), for code that writes its errors at information level.
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"

namespace engine {

class FaultWatch final : public LogSink {
 public:
  explicit FaultWatch(std::vector<std::string> errorPrefixes = {}) : prefixes_(std::move(errorPrefixes)) {}
  void Write(LogLevel level, std::string_view text) override;
  bool faulted() const { return !first_.empty(); }
  // The first fault's line, markup stripped.
  const std::string& firstFault() const { return first_; }

 private:
  std::vector<std::string> prefixes_;
  std::string first_;
};

}  // namespace engine
