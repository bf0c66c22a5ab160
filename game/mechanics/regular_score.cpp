/*
 * Compares pictures pixel by pixel and turns the tallies into a score from 0 to 1. Scan walks each
 * column up and down, has Visit classify each pixel, and halves the totals; Score works on those
 * halved counts, so its limits are in halved units too. HalvedHair reaches the same two divisors
 * by plain counting, so it has to follow any change to the rows Scan covers.
 */
#include "game/mechanics/regular_score.h"

#include <algorithm>
#include <limits>
#include <map>

namespace regular_score {
namespace {

constexpr float kMajorWeight = 1.5f;
constexpr float kZeroBelow = 0.4f;  // scores under this are 0
constexpr float kFullAbove = 0.9f;  // scores over this are 1
constexpr float kFullScore = 1.0f;
constexpr int kHalves = 2;
// The additions of levels without an allowance, by their range of major fails.
constexpr int kAdditionFrom = 10;
constexpr int kAdditionTo = 40;
constexpr float kAddition = 0.2f;
constexpr int kWideAdditionLevel = 12;
constexpr int kWideAdditionTo = 130;
constexpr float kWideAddition = 0.28f;

// Level number -> major fails forgiven.
const std::map<int, int>& Allowances() {
  static const std::map<int, int> allowances{{3, 190}, {6, 110},  {7, 100},  {8, 190},
                                             {13, 76}, {15, 110}, {17, 145}, {18, 200}};
  return allowances;
}

// a / b, and its limit where b is 0.
float Over(float a, float b) {
  if (b != 0.0f) return a / b;
  // Plain 0 / 0 would give NaN, which fails both threshold comparisons in Score and would come out
  // as the score.
  return a > 0.0f ? std::numeric_limits<float>::infinity() : 0.0f;
}

// Run lengths within one scan of one column. Scan makes a new one for each direction, so a run
// never carries over, and each visit resets one of the two.
struct Runs {
  int ordered = 0;  // k
  int bare = 0;     // l
};

void Visit(const engine::Texture2D& result, const engine::Texture2D& ordered, const engine::Texture2D* started,
           int borderWidth, int x, int y, Runs& runs, Counts& counts) {
  if (started && IsHair(*started, x, y)) ++counts.BasePerfectPixels;
  const bool left = IsHair(result, x, y);
  if (IsHair(ordered, x, y)) {
    ++counts.PerfectPixels;
    // The run is lengthened before it is tested, so it includes this pixel: with borderWidth 3,
    // the first two pixels of a run are minor and the third is major.
    ++runs.ordered;
    if (left)
      ++counts.donePerfectly;
    else
      ++(runs.ordered < borderWidth ? counts.minorFails : counts.majorFails);
    runs.bare = 0;
  } else {
    ++runs.bare;
    if (left) ++(runs.bare < borderWidth ? counts.minorFails : counts.majorFails);
    runs.ordered = 0;
  }
}

}  // namespace

bool IsHair(const engine::Texture2D& picture, int x, int y) {
  if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height()) return false;
  // The match is exact, so even a slightly off-white pixel counts as hair.
  return picture.GetPixel32(x, y) != engine::Color32::white();
}

int CountHair(const engine::Texture2D& picture, int width, int height) {
  int hair = 0;
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y) hair += IsHair(picture, x, y);
  return hair;
}

Counts Scan(const engine::Texture2D& result, const engine::Texture2D& ordered, const engine::Texture2D* started,
            int borderWidth) {
  Counts counts;
  // The result picture sets the area; where another picture is smaller, IsHair reads the pixels
  // beyond it as bare.
  const int width = result.width(), height = result.height();
  for (int x = 0; x < width; ++x) {
    Runs up;
    for (int y = 0; y < height; ++y) Visit(result, ordered, started, borderWidth, x, y, up, counts);
    Runs down;
    for (int y = height - 1; y >= 1; --y) Visit(result, ordered, started, borderWidth, x, y, down, counts);
  }
  // A pixel above row 0 was visited twice, and may have been minor in one scan and major in the
  // other, in which case it weighs half in each.
  counts.donePerfectly /= kHalves;
  counts.minorFails /= kHalves;
  counts.PerfectPixels /= kHalves;
  counts.BasePerfectPixels /= kHalves;
  counts.majorFails /= kHalves;
  return counts;
}

int Allowance(int levelNumber) {
  const auto found = Allowances().find(levelNumber);
  return found == Allowances().end() ? 0 : found->second;
}

Sheet Score(const Counts& counts, int levelNumber, float helpDelta) {
  Sheet sheet{counts};
  Counts& c = sheet.counts;
  // The division is done on integers before the cast: 500 over 200 gives 2, and 100 over 200 gives
  // 0.
  sheet.multiplier = c.BasePerfectPixels == 0 || c.PerfectPixels == 0
                         ? 1.0f
                         : static_cast<float>(c.BasePerfectPixels / c.PerfectPixels);
  sheet.allowance = Allowance(levelNumber);
  if (sheet.allowance > 0) c.majorFails = std::max(0, c.majorFails - sheet.allowance);

  // With 1000 ordered, multiplier 2, 100 major and 200 minor fails, this is 150 + 100 = 250, so
  // the score is 0.75 when helpDelta is 0.
  const float fails =
      static_cast<float>(c.majorFails) * kMajorWeight + Over(static_cast<float>(c.minorFails), sheet.multiplier);
  float score = (helpDelta + 1.0f) - Over(fails, static_cast<float>(c.PerfectPixels));
  if (score < kZeroBelow) score = 0.0f;
  // Additions come after the zeroing and before the rounding up to 1: with 20 major fails, 0.75
  // becomes 0.95 and then 1, while a zeroed score ends at 0.2. On level 12 the narrower range is
  // tested first, so 0.28 applies only from 41 to 130.
  if (sheet.allowance == 0) {
    if (c.majorFails >= kAdditionFrom && c.majorFails <= kAdditionTo)
      score += kAddition;
    else if (levelNumber == kWideAdditionLevel && c.majorFails >= kAdditionFrom && c.majorFails <= kWideAdditionTo)
      score += kWideAddition;
  }
  if (score > kFullAbove) score = kFullScore;
  sheet.score = score;
  return sheet;
}

Divisors HalvedHair(const engine::Texture2D& ordered, const engine::Texture2D& started, int width, int height) {
  // Each scan pair visits every pixel twice except those of row 0, which the downward scan skips.
  auto halved = [width, height](const engine::Texture2D& picture) {
    const int all = CountHair(picture, width, height);
    const int rowZero = CountHair(picture, width, 1);
    // For a 4 x 4 picture full of hair this is (32 - 4) / 2 = 14, matching Scan's 7 visits in each
    // of 4 columns, halved.
    return (all * kHalves - rowZero) / kHalves;
  };
  return {halved(ordered), halved(started)};
}

}  // namespace regular_score
