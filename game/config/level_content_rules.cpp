#include "game/config/level_content_rules.h"

#include <algorithm>

namespace level_content_rules {

std::vector<std::string> CheckRegularLevel(const std::string& file, const std::vector<WorkType>& sequence) {
  std::vector<std::string> faults;
  if (std::find(sequence.begin(), sequence.end(), WorkType::Vacuum) != sequence.end())
    faults.push_back(file +
                     ": a regular level must not have a Vacuum stage (vacuuming removes the customer, and hair "
                     "scraps fall only on bonus levels)");
  return faults;
}

std::vector<std::string> CheckBonusLevel(const std::string& file, const std::vector<WorkType>& sequence) {
  const bool workThenVacuum = sequence.size() == 2 && sequence[0] != WorkType::Vacuum &&
                              sequence[0] != WorkType::None && sequence[1] == WorkType::Vacuum;
  if (workThenVacuum) return {};
  return {file + ": a bonus level's stages must be its one work stage followed by Vacuum"};
}

}  // namespace level_content_rules
