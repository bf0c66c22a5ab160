#pragma once
// The regular score: how a finished head (the result picture) is measured against the ordered
// picture, as pure functions of the pictures, for Evaluate and the content check.
//
// Hair is any colour but opaque white. Every column is scanned upward (rows 0 to H-1) and
// downward (rows H-1 to 1), each scan with two run counters: k, the length of the current run of
// ordered hair, and l, that of ordered bare pixels. At each pixel: starting hair adds to the base
// count; ordered hair adds to the ordered count and to k, and is either done perfectly (still
// hair) or a fail (cut that should have stayed); an ordered bare pixel adds to l and is a fail when
// hair was left there. A fail is minor while its run is shorter than borderWidth, else major. So
// the band applies on both sides of every horizontal edge, and a lone pixel in row 0 is seen once.
// Then every count is halved (integer division).
//
// From the halved counts: multiplier = base / ordered (integer quotient), or 1 when either is 0;
// the listed level numbers lower the major fails by their allowance (not below 0);
// score = (helpDelta + 1) - (major * 1.5 + minor / multiplier) / ordered; below 0.4 it is 0; on
// levels without an allowance, 10 to 40 major fails add 0.2 (or, on level number 12, 10 to 130
// add 0.28); above 0.9 it is 1.
//
// Where that divides by zero (no ordered hair after halving, or a multiplier of 0 when the order
// has more hair than the starting picture) the same rule is followed to its limit: a count over
// nothing is endless, nothing over nothing is nothing. So such a head scores 1 when nothing is
// wrong with it and 0 (plus any addition) otherwise. The content check refuses levels whose
// pictures lead there (HalvedHair).
#include "engine/graphics/texture2d.h"

namespace regular_score {

// The halved counts of the two scans.
struct Counts {
  int PerfectPixels = 0;      // ordered hair
  int BasePerfectPixels = 0;  // starting hair
  int minorFails = 0;
  int majorFails = 0;
  int donePerfectly = 0;  // ordered hair still there
  bool operator==(const Counts&) const = default;
};

// What the final evaluation made of the counts.
struct Sheet {
  Counts counts;  // majorFails after the allowance
  float multiplier = 1.0f;
  int allowance = 0;   // 0: the level has none
  float score = 0.0f;  // 0..1
};

// Hair at (x, y); outside the picture there is none.
bool IsHair(const engine::Texture2D& picture, int x, int y);
// Hair pixels of a picture within width x height (the set-up's count of the starting picture).
int CountHair(const engine::Texture2D& picture, int width, int height);

// The scans over width x height (the result picture's size); `started` may be null (no base).
Counts Scan(const engine::Texture2D& result, const engine::Texture2D& ordered, const engine::Texture2D* started,
            int borderWidth);
// The major fails a level number forgives; 0 for the levels without an allowance.
int Allowance(int levelNumber);
// Everything after the scans.
Sheet Score(const Counts& counts, int levelNumber, float helpDelta);

// The two halved counts the score divides by (ordered and starting hair), for a check of content.
struct Divisors {
  int PerfectPixels = 0;
  int BasePerfectPixels = 0;
};
Divisors HalvedHair(const engine::Texture2D& ordered, const engine::Texture2D& started, int width, int height);

}  // namespace regular_score
