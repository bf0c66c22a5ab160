#include "app/autoplay/coverage_planner.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace app::autoplay {
namespace {

// A careless hand drifts this many brush radii off its row and overshoots its run by as much.
constexpr float kCarelessWobble = 1.2f;
// Rows a stroke is planned on are this share of the radius apart when the whole grid is scanned.
constexpr float kRowStepShare = 0.5f;
// The share of its radius at which a brush still works a cell.
constexpr float kReachShare = 1.0f;
// How far past its radius a perfect brush keeps from forbidden cells (cells).
constexpr float kSafetyCells = 0.25f;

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
  if (skill == Skill::Careless) return allowed;
  const std::vector<float> fromForbidden = DistanceTo(grid.forbidden, grid.size);
  for (size_t i = 0; i < allowed.size(); ++i) allowed[i] = allowed[i] && fromForbidden[i] > radius + kSafetyCells;
  return allowed;
}

// Target cells some allowed brush position covers.
std::vector<bool> Workable(const CoverageGrid& grid, const std::vector<bool>& allowed, float radius) {
  const std::vector<float> fromAllowed = DistanceTo(allowed, grid.size);
  std::vector<bool> out(grid.target.size());
  for (size_t i = 0; i < out.size(); ++i) out[i] = grid.target[i] && fromAllowed[i] <= radius * kReachShare;
  return out;
}

// Workable cells under a brush at (x, y): a box inside the brush's circle.
class BoxCounter {
 public:
  BoxCounter(const std::vector<bool>& cells, int n) : n_(n), sum_(static_cast<size_t>((n + 1) * (n + 1)), 0) {
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x)
        sum_[Idx(x + 1, y + 1)] = (cells[static_cast<size_t>(y * n + x)] ? 1 : 0) + sum_[Idx(x, y + 1)] +
                                  sum_[Idx(x + 1, y)] - sum_[Idx(x, y)];
  }
  int Count(int x, int y, int half) const {
    const int x0 = std::clamp(x - half, 0, n_), x1 = std::clamp(x + half + 1, 0, n_);
    const int y0 = std::clamp(y - half, 0, n_), y1 = std::clamp(y + half + 1, 0, n_);
    return sum_[Idx(x1, y1)] - sum_[Idx(x0, y1)] - sum_[Idx(x1, y0)] + sum_[Idx(x0, y0)];
  }

 private:
  size_t Idx(int x, int y) const { return static_cast<size_t>(y * (n_ + 1) + x); }
  int n_;
  std::vector<int> sum_;
};

}  // namespace

CoverageStatus Measure(const CoverageGrid& grid, float radius, Skill skill) {
  CoverageStatus status;
  const std::vector<bool> workable = Workable(grid, AllowedMiddles(grid, radius, skill), radius);
  for (size_t i = 0; i < workable.size(); ++i) {
    status.target += grid.target[i] ? 1 : 0;
    status.workable += workable[i] ? 1 : 0;
  }
  return status;
}

std::optional<CellStroke> PlanStroke(const CoverageGrid& grid, float radius, Skill skill, Dice& dice) {
  const int n = grid.size;
  const std::vector<bool> allowed = AllowedMiddles(grid, radius, skill);
  const std::vector<bool> workable = Workable(grid, allowed, radius);
  const BoxCounter counter(workable, n);
  // The box a brush surely covers: its inscribed square.
  const int half = std::max(0, static_cast<int>(radius * 0.7f));
  // Runs along a row of brush positions that each work something; gaps the brush can cross
  // (allowed, shorter than its width) join two runs.
  struct Run {
    int y = 0, x0 = 0, x1 = 0, work = 0;
  };
  std::optional<Run> best;
  const int rowStep = std::max(1, static_cast<int>(radius * kRowStepShare));
  for (int y = 0; y < n; y += rowStep) {
    std::optional<Run> run;
    int gap = 0;
    auto close = [&] {
      if (run && (!best || run->work > best->work)) best = run;
      run.reset();
    };
    for (int x = 0; x < n; ++x) {
      const bool may = allowed[grid.Index(x, y)];
      const int work = may ? counter.Count(x, y, half) : 0;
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
