#include "game/level/work_sequence_level_controller.h"

#include <algorithm>

void WorkSequenceLevelController::SetupWorkSequence(std::vector<WorkType> _worksType) {
  worksType = std::move(_worksType);
  currentWorkType = worksType.empty() ? WorkType::None : worksType.front();
}

void WorkSequenceLevelController::MarkWorkEnded() {
  const auto current = std::find(worksType.begin(), worksType.end(), currentWorkType);
  // An empty sequence has no stage to move to: it is over at once.
  if (current == worksType.end() || std::next(current) == worksType.end()) {
    if (!OnAllWorksEnded.Empty()) OnAllWorksEnded();
    return;
  }
  const WorkType previous = currentWorkType;
  currentWorkType = *std::next(current);
  if (!OnWorkEnded.Empty()) OnWorkEnded(previous);
}
