/*
 * Judges a stage sequence purely by the order and kinds of its entries and returns the faults as
 * text, an empty list meaning none. The two checks are independent and keep no state.
 */
#include "game/config/level_content_rules.h"

#include <algorithm>

namespace level_content_rules {

// Both rules are tested, so one level can report two faults: {Shaving, Vacuum} breaks each of
// them.
std::vector<std::string> CheckRegularLevel(const std::string& file, const std::vector<WorkType>& sequence) {
  std::vector<std::string> faults;
  if (std::find(sequence.begin(), sequence.end(), WorkType::Vacuum) != sequence.end())
    faults.push_back(file +
                     ": a regular level must not have a Vacuum stage (vacuuming removes the customer, and hair "
                     "scraps fall only on bonus levels)");
  const auto shaving = std::find(sequence.begin(), sequence.end(), WorkType::Shaving);
  // Searching only up to the first Shaving makes order count: {Foam, Shaving} passes, {Shaving,
  // Foam} does not. A Foam before the first Shaving also precedes any later one.
  if (shaving != sequence.end() && std::find(sequence.begin(), shaving, WorkType::Foam) == shaving)
    faults.push_back(file +
                     ": a Shaving stage needs a Foam stage before it (the razor's stage ends once the foam the "
                     "can laid is gone)");
  return faults;
}

// Reports at most one fault, because the kind of the work stage is judged only once the shape is
// right. {None, Vacuum} fails on shape, {Foam, Vacuum} on kind.
std::vector<std::string> CheckBonusLevel(const std::string& file, const std::vector<WorkType>& sequence) {
  const bool workThenVacuum = sequence.size() == 2 && sequence[0] != WorkType::Vacuum &&
                              sequence[0] != WorkType::None && sequence[1] == WorkType::Vacuum;
  if (!workThenVacuum) return {file + ": a bonus level's stages must be its one work stage followed by Vacuum"};
  if (sequence[0] == WorkType::Foam || sequence[0] == WorkType::Shaving)
    return {file + ": a bonus level cannot have a Foam or Shaving stage (its customers have no beard)"};
  return {};
}

}  // namespace level_content_rules
