#include "game/services/ads_events.h"

#include <fmt/format.h>

#include "engine/base/log.h"

AdsEvents::ReportEvents& AdsEvents::ReportEvents::Instance() {
  static ReportEvents instance;  // stateless: nothing to reset between tests
  return instance;
}

std::string AdsEvents::ReportEvents::LevelStartLine(int level_number, const std::string& level_name, int level_count,
                                                    int level_loop, bool level_random, const std::string& level_diff) {
  return fmt::format(
      "ReportEvents level_start level_number={} level_name={} level_count={} level_diff={} level_loop={} "
      "level_random={}",
      level_number, level_name, level_count, level_diff, level_loop, level_random);
}

void AdsEvents::ReportEvents::SendLevelStart(int level_number, const std::string& level_name, int level_count,
                                             int level_loop, bool level_random, const std::string& level_diff) {
  engine::Log::Info(LevelStartLine(level_number, level_name, level_count, level_loop, level_random, level_diff));
}
