#pragma once
// Content rules of the level flow, part of the content check (content_check.h), which calls them
// for every regular level and every bonus settings asset it reads. Each fault names the file.
//
//   - a regular level has no Vacuum stage: the vacuum stage removes the customer (a later stage
//     or the photo would have none) and scraps fall only on bonus levels, so it would never end;
//   - a bonus level's sequence is its one work stage followed by Vacuum: the next-stage button
//     seats a new customer instead of moving on, and the end of the countdown moves to the vacuum
//     stage, which ends the level;
//   - a Shaving stage has a Foam stage before it: the razor reports its end only once the foam
//     can has made the foam (and the foam is gone), so without one the stage never ends;
//   - a bonus level has no Foam or Shaving stage: its customers have no beard, so the foam stage
//     would never end.
#include <string>
#include <vector>

#include "game/config/work_type.h"

namespace level_content_rules {

std::vector<std::string> CheckRegularLevel(const std::string& file, const std::vector<WorkType>& sequence);
std::vector<std::string> CheckBonusLevel(const std::string& file, const std::vector<WorkType>& sequence);

}  // namespace level_content_rules
