#include "game/scenes/beard_layout.h"

#include <cstdint>

#include "engine/graphics/sprite.h"
#include "game/mechanics/shaving_foam.h"
#include "game/scenes/character_template.h"

namespace beard_layout {
namespace {
using Layout = character_template::CharacterLayout;
}  // namespace

glm::vec3 BeardPosition() {
  const glm::vec3 hair = Layout::kSeat + Layout::HairCentre();
  return {hair.x, hair.y, Layout::kSeat.z + Layout::kFaceCentre.z + kBeardDepth};
}

glm::vec3 FoamPosition() {
  const glm::vec3 beard = BeardPosition();
  return {beard.x, beard.y, Layout::kSeat.z + Layout::kFaceCentre.z + kFoamDepth};
}

float BeardScale() { return Layout::kHairSize * engine::Sprite::kDefaultPixelsPerUnit / Layout::kHairPicturePixels; }

std::vector<glm::vec3> CellPositions() {
  // Behind the foam's depth by the lift the foam can gives its blobs.
  const float depth = Layout::kSeat.z + Layout::kFaceCentre.z + kFoamDepth - ShavingFoam::kFoamLift.z;
  // A repeatable scatter of each cell about its place, so the blobs do not line up in rows.
  uint32_t scatter = kJitterSeed;
  auto next = [&scatter] {
    scatter = scatter * 1664525u + 1013904223u;
    return static_cast<float>(scatter >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
  };
  std::vector<glm::vec3> cells;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      const glm::vec2 jitter(next(), next());
      cells.emplace_back(kFirstCell + (glm::vec2(column, row) + jitter * kJitter) * kCellSpacing, depth);
    }
  return cells;
}

beard_coverage::Placement Placement() { return {glm::vec2(BeardPosition()), BeardScale()}; }

std::vector<glm::vec2> CellPoints() {
  std::vector<glm::vec2> points;
  for (const glm::vec3& cell : CellPositions()) points.emplace_back(cell);
  return points;
}

}  // namespace beard_layout
