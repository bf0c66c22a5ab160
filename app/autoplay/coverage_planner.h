#pragma once
// Plans the strokes that cover an area with a round brush, one stroke at a time, on a square grid
// of cells: the cells to work (`target`), the cells the brush must never touch (`forbidden`) and
// the cells a finger can reach (on the screen, not under a button).
//
// A perfect hand keeps the brush's middle farther than its radius from every forbidden cell and
// works every target cell such a brush can reach; what lies closer to a forbidden cell than that
// is left, as a careful barber would. A careless hand ignores the forbidden cells, wobbles across
// its line and stops once most of the area is done.
//
// Strokes run along rows: the row with the most work left, its longest run of brush positions
// that do work.
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "app/autoplay/skill.h"

namespace app::autoplay {

struct CoverageGrid {
  int size = 0;  // cells per side
  std::vector<bool> target, forbidden, reachable;
  explicit CoverageGrid(int n = 0)
      : size(n),
        target(static_cast<size_t>(n * n), false),
        forbidden(static_cast<size_t>(n * n), false),
        reachable(static_cast<size_t>(n * n), true) {}
  size_t Index(int x, int y) const { return static_cast<size_t>(y * size + x); }
};

struct CellStroke {
  glm::vec2 from{0.0f}, to{0.0f};  // brush middles, in cells
};

struct CoverageStatus {
  int workable = 0;  // target cells this hand would still work
  int target = 0;    // target cells in all
};

// What measuring and planning both work out from a grid: where this hand may put the brush's
// middle, and the target cells it can work from there.
struct CoverageFields {
  std::vector<bool> allowed, workable;
};

// The fields of a grid for a brush of `radius` cells and a hand. Within a stage only the target
// changes (as the hair goes), so the distance work behind `allowed` is kept while the forbidden and
// reachable cells, the radius and the hand stay the same; the answers are those worked out afresh.
class CoverageFieldsCache {
 public:
  const CoverageFields& For(const CoverageGrid& grid, float radius, Skill skill);

 private:
  bool known_ = false;
  std::vector<bool> forbidden_, reachable_;
  float radius_ = 0.0f;
  Skill skill_ = Skill::Perfect;
  std::vector<float> fromAllowed_;
  CoverageFields fields_;
};

// Target cells a brush of `radius` cells can work without coming within `radius` of a forbidden
// cell (perfect), or all reachable ones (careless).
CoverageStatus Measure(const CoverageGrid& grid, float radius, Skill skill);
CoverageStatus Measure(const CoverageGrid& grid, const CoverageFields& fields);

// The next stroke, or none when nothing this hand would work is left.
std::optional<CellStroke> PlanStroke(const CoverageGrid& grid, float radius, Skill skill, Dice& dice);
std::optional<CellStroke> PlanStroke(const CoverageGrid& grid, const CoverageFields& fields, float radius, Skill skill,
                                     Dice& dice);

}  // namespace app::autoplay
