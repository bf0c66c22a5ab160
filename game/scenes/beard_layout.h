#pragma once
// Where the beard, the grid of cells over the face and the foam lie, in the world (the customer
// sits at CharacterLayout::kSeat under the level, which stands at the origin). Scene content:
// the beard builder places the objects by it, and the content check counts the foam targets of
// every beard picture by it (beard_coverage.h).
//
// The beard pictures (assets/Beards, baked by tools/hair_baker) cover the hair rectangle exactly,
// as the hair pictures do. The grid covers the lower face, a cell about every kCellSpacing (each
// strays a little from its row, so the lather does not look laid in rows): a cell on the beard
// leaves a foam target, whose blob of foam (kFoamSize across) overlaps its neighbours' so the
// lather closes over the beard. The cells lie behind the head, by ShavingFoam::kFoamLift, so
// the blobs land just in front of the beard.
//
// Warning: coupled to the hair baker's head frame (the beards' place in their pictures) and to the
// customer template's depths (what covers what).
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "game/mechanics/beard_coverage.h"

namespace beard_layout {

// --- depths in front of the head's back plane (see CharacterLayout): the beard over the mask,
// the foam over the beard, both under the hair
inline constexpr float kBeardDepth = -1.52f;
inline constexpr float kFoamDepth = -1.56f;

// --- the grid, in world units
inline constexpr float kCellSpacing = 0.18f;
inline constexpr int kColumns = 19;
inline constexpr int kRows = 10;
inline constexpr glm::vec2 kFirstCell{-1.62f, -1.71f};  // the lower left cell; the grid is centred on the face
inline constexpr float kJitter = 0.3f;                  // each cell strays up to this share of the spacing
inline constexpr uint32_t kJitterSeed = 4242u;

// --- the foam
inline constexpr float kFoamSize = 0.36f;       // a blob's width: two cells
inline constexpr float kTargetRadius = 0.09f;   // a target's sphere: half a cell
inline constexpr float kNozzleWidth = 0.36f;    // what the foam can covers under the finger
inline constexpr float kBladeHeight = 0.22f;    // the razor's edge, across its head's width
inline constexpr float kToolHeadReach = 20.0f;  // how deep the tools' heads reach from the finger's plane

glm::vec3 BeardPosition();
glm::vec3 FoamPosition();  // where the foam system stands: it sorts at the foam's depth
float BeardScale();        // of the beard's object: the picture covers the hair rectangle
std::vector<glm::vec3> CellPositions();
beard_coverage::Placement Placement();
std::vector<glm::vec2> CellPoints();  // the cells' x and y, for the coverage count

}  // namespace beard_layout
