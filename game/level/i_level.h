#pragma once
// ILevel: something the level runner can play. Level is the one implementation.
#include <functional>

#include "game/level/level_result.h"

class ILevel {
 public:
  virtual ~ILevel() = default;
  // Starts the level; onHided receives its result when it ends.
  virtual void ShowLevel(std::function<void(LevelResultData)> onHided, std::function<void()> onShowed) = 0;
};
