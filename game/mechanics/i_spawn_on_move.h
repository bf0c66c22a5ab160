#pragma once
// ISpawnOnMove: what a tool drags along its path (the trail; hair scraps and effects). The tool's
// spawn sweep (ToolController) calls Spawn once per point of the path it travelled this frame,
// spaced spawnCheckStep apart; a component of the tool's `spawners` list that does not implement
// this interface is skipped.
#include <glm/vec3.hpp>

class ISpawnOnMove {
 public:
  virtual ~ISpawnOnMove() = default;

  // True: called only while trimming is being detected (TrimmEventsManager::trimming). A trail
  // must not set it: trimming is detected from the trail's own effect on the picture.
  virtual bool SpawnOnTrim() const = 0;
  // The spawner's own spacing value; the tool does not use it.
  virtual float SpawnDelta() const = 0;
  // One point of the path: `direction` is the offset from the tool's current position back along
  // this frame's path to the point, so the point is the spawner's own reference position minus
  // `direction`; `delta` is the tool's spawnCheckStep.
  virtual void Spawn(glm::vec3 direction, float delta) = 0;
};
