#include "app/autoplay/coverage_planner.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace app::autoplay {
namespace {

// A careless hand drifts this many brush radii off its row and overshoots its run by as much.
constexpr float kCarelessWobble = 1.2f;
// It keeps the brush's middle only this many radii from what must stay (a perfect hand keeps a
// whole radius), so its edge bites into the order wherever it works close to it.
constexpr float kCarelessMargin = 0.3f;
// Rows a stroke is planned on are this share of the radius apart when the whole grid is scanned.
constexpr float kRowStepShare = 0.5f;
// The share of its radius at which a brush still works a cell.
constexpr float kReachShare = 1.0f;
// How far past its radius a perfect brush keeps its middle from forbidden cells (cells): none, its
// edge may reach the rim of a cell that must stay, never its middle.
constexpr float kSafetyCells = 0.0f;

// Chamfer distance, in cells, from every cell to the nearest cell where `from` is true
// (infinity when there is none).
std::vector<float> DistanceTo(const std::vector<bool>& from, int n) {
  constexpr float kStraight = 1.0f, kDiagonal = 1.41421356f;
  const float far = std::numeric_limits<float>::infinity();
  std::vector<float> d(from.size());
  for (size_t i = 0; i < from.size(); ++i) d[i] = from[i] ? 0.0f : far;
  auto at = [&](int x, int y) -> float& { return d[static_cast<size_t>(y * n + x)]; };
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      float& v = at(x, y);
      if (x > 0) v = std::min(v, at(x - 1, y) + kStraight);
      if (y > 0) v = std::min(v, at(x, y - 1) + kStraight);
      if (x > 0 && y > 0) v = std::min(v, at(x - 1, y - 1) + kDiagonal);
      if (x + 1 < n && y > 0) v = std::min(v, at(x + 1, y - 1) + kDiagonal);
    }
  for (int y = n - 1; y >= 0; --y)
    for (int x = n - 1; x >= 0; --x) {
      float& v = at(x, y);
      if (x + 1 < n) v = std::min(v, at(x + 1, y) + kStraight);
      if (y + 1 < n) v = std::min(v, at(x, y + 1) + kStraight);
      if (x + 1 < n && y + 1 < n) v = std::min(v, at(x + 1, y + 1) + kDiagonal);
      if (x > 0 && y + 1 < n) v = std::min(v, at(x - 1, y + 1) + kDiagonal);
    }
  return d;
}

// Where this hand may put the brush's middle.
std::vector<bool> AllowedMiddles(const CoverageGrid& grid, float radius, Skill skill) {
  std::vector<bool> allowed = grid.reachable;
  const float margin = skill == Skill::Careless ? radius * kCarelessMargin : radius + kSafetyCells;
  const std::vector<float> fromForbidden = DistanceTo(grid.forbidden, grid.size);
  for (size_t i = 0; i < allowed.size(); ++i) allowed[i] = allowed[i] && fromForbidden[i] > margin;
  return allowed;
}

// Target cells some allowed brush position covers, from the distance to the allowed ones.
std::vector<bool> Workable(const CoverageGrid& grid, const std::vector<float>& fromAllowed, float radius) {
  std::vector<bool> out(grid.target.size());
  for (size_t i = 0; i < out.size(); ++i) out[i] = grid.target[i] && fromAllowed[i] <= radius * kReachShare;
  return out;
}

CoverageFields FieldsOf(const CoverageGrid& grid, float radius, Skill skill) {
  CoverageFields fields;
  fields.allowed = AllowedMiddles(grid, radius, skill);
  fields.workable = Workable(grid, DistanceTo(fields.allowed, grid.size), radius);
  return fields;
}

// Workable cells under a brush at (x, y): the cells of its disc. The disc is a run of cells on
// each row it spans, so a count is one difference of running row sums per row of the disc.
class DiscCounter {
 public:
  DiscCounter(const std::vector<bool>& cells, int n, float radius)
      : n_(n), sums_(static_cast<size_t>(n * (n + 1)), 0), rowHasCells_(static_cast<size_t>(n), false) {
    const int reach = static_cast<int>(std::ceil(radius));
    for (int dy = -reach; dy <= reach; ++dy) {
      int half = -1;
      for (int dx = 0; dx <= reach; ++dx)
        if (static_cast<float>(dx * dx + dy * dy) <= radius * radius) half = dx;
      if (half >= 0) spans_.push_back({dy, half});
    }
    for (int y = 0; y < n; ++y) {
      int* row = &sums_[static_cast<size_t>(y * (n + 1))];
      for (int x = 0; x < n; ++x) row[x + 1] = row[x] + (cells[static_cast<size_t>(y * n + x)] ? 1 : 0);
      rowHasCells_[static_cast<size_t>(y)] = row[n] > 0;
    }
  }
  // Whether a brush anywhere along row y has a cell under it.
  bool RowWorks(int y) const {
    for (const Span s : spans_) {
      const int cy = y + s.dy;
      if (cy >= 0 && cy < n_ && rowHasCells_[static_cast<size_t>(cy)]) return true;
    }
    return false;
  }
  int Count(int x, int y) const {
    int count = 0;
    for (const Span s : spans_) {
      const int cy = y + s.dy;
      if (cy < 0 || cy >= n_) continue;
      const int from = std::max(0, x - s.half), to = std::min(n_, x + s.half + 1);
      if (from >= to) continue;
      const int* row = &sums_[static_cast<size_t>(cy * (n_ + 1))];
      count += row[to] - row[from];
    }
    return count;
  }

 private:
  struct Span {
    int dy, half;  // the disc's row dy cells off its middle reaches `half` cells either side
  };
  int n_;
  std::vector<int> sums_;  // per row: n + 1 running sums, cells before each x
  std::vector<bool> rowHasCells_;
  std::vector<Span> spans_;
};

}  // namespace

const CoverageFields& CoverageFieldsCache::For(const CoverageGrid& grid, float radius, Skill skill) {
  if (!known_ || radius != radius_ || skill != skill_ || grid.forbidden != forbidden_ || grid.reachable != reachable_) {
    known_ = true;
    forbidden_ = grid.forbidden;
    reachable_ = grid.reachable;
    radius_ = radius;
    skill_ = skill;
    fields_.allowed = AllowedMiddles(grid, radius, skill);
    fromAllowed_ = DistanceTo(fields_.allowed, grid.size);
  }
  fields_.workable = Workable(grid, fromAllowed_, radius);
  return fields_;
}

CoverageStatus Measure(const CoverageGrid& grid, float radius, Skill skill) {
  return Measure(grid, FieldsOf(grid, radius, skill));
}

CoverageStatus Measure(const CoverageGrid& grid, const CoverageFields& fields) {
  CoverageStatus status;
  const std::vector<bool>& workable = fields.workable;
  for (size_t i = 0; i < workable.size(); ++i) {
    status.target += grid.target[i] ? 1 : 0;
    status.workable += workable[i] ? 1 : 0;
  }
  return status;
}

std::optional<CellStroke> PlanStroke(const CoverageGrid& grid, float radius, Skill skill, Dice& dice) {
  return PlanStroke(grid, FieldsOf(grid, radius, skill), radius, skill, dice);
}

std::optional<CellStroke> PlanStroke(const CoverageGrid& grid, const CoverageFields& fields, float radius, Skill skill,
                                     Dice& dice) {
  const int n = grid.size;
  const std::vector<bool>& allowed = fields.allowed;
  const std::vector<bool>& workable = fields.workable;
  const DiscCounter counter(workable, n, radius * kReachShare);
  // Runs along a row of brush positions that each work something; gaps the brush can cross
  // (allowed, shorter than its width) join two runs.
  struct Run {
    int y = 0, x0 = 0, x1 = 0, work = 0;
  };
  std::optional<Run> best;
  const int rowStep = std::max(1, static_cast<int>(radius * kRowStepShare));
  for (int y = 0; y < n; y += rowStep) {
    if (!counter.RowWorks(y)) continue;  // no brush on this row works anything: it has no run
    std::optional<Run> run;
    int gap = 0;
    auto close = [&] {
      if (run && (!best || run->work > best->work)) best = run;
      run.reset();
    };
    for (int x = 0; x < n; ++x) {
      const bool may = allowed[grid.Index(x, y)];
      const int work = may ? counter.Count(x, y) : 0;
      if (work > 0) {
        if (!run) run = Run{y, x, x, 0};
        run->x1 = x;
        run->work += work;
        gap = 0;
      } else if (run && may && ++gap <= static_cast<int>(2 * radius)) {
        continue;
      } else {
        close();
        gap = 0;
      }
    }
    close();
  }
  if (!best) return std::nullopt;
  CellStroke stroke{{static_cast<float>(best->x0), static_cast<float>(best->y)},
                    {static_cast<float>(best->x1), static_cast<float>(best->y)}};
  if (skill == Skill::Careless) {
    const float wobble = radius * kCarelessWobble;
    stroke.from += glm::vec2(-dice.Between(0.0f, wobble), dice.Between(-wobble, wobble));
    stroke.to += glm::vec2(dice.Between(0.0f, wobble), dice.Between(-wobble, wobble));
  }
  return stroke;
}

}  // namespace app::autoplay
