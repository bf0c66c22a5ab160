// The regular score: hand-made small pictures scanned up and down their columns, and the score's
// steps after the scans (multiplier, allowances, additions, clamps), with hand-computed results.
#include "game/mechanics/regular_score.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/texture2d.h"

namespace {

using regular_score::Counts;

// A picture from rows written top first: '#' hair (a brown), '.' no hair (opaque white).
std::shared_ptr<engine::Texture2D> Picture(const std::vector<std::string>& rows) {
  // The width is taken from the first row, so a picture needs at least one row and all its rows
  // must be equally long.
  const int height = static_cast<int>(rows.size()), width = static_cast<int>(rows[0].size());
  auto picture = engine::Texture2D::Create(width, height, engine::TextureFormat::RGBA32, "Picture");
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      picture->SetPixel(x, y,
                        rows[height - 1 - y][x] == '#' ? engine::Color32{90, 60, 30, 255} : engine::Color32::white());
  // Texture row 0 is the last string, which is why the lowest character of a column is the one
  // that counts as row 0 in the cases below.
  return picture;
}

// Turns a string into a picture one pixel wide, with its first character at the top.
std::vector<std::string> Column(const std::string& topFirst) {
  std::vector<std::string> rows;
  for (char c : topFirst) rows.emplace_back(1, c);
  return rows;
}

TEST(RegularScoreTest, PicturesScannedBothWaysGiveTheirHandCountedScore) {
  struct Case {
    const char* what;
    std::vector<std::string> result, ordered, started;
    int borderWidth;
    Counts counts;  // halved
    float multiplier, score;
  };
  const auto column = Column;
  // The up and down scans together see row 0 once and each other row twice, and the sums are
  // halved rounding down. In the first case the 6 ordered hair pixels give 2 * 5 + 1 = 11, so 5,
  // and the 8 starting ones give 15, so 7. The halving comes after all columns are summed: two
  // full columns of 8 give 30 / 2 = 15, not 7 + 7.
  const Case cases[] = {
      {"identical pictures: no fails, 1.15 limited to 1",
       column("##..####"),
       column("##..####"),
       column("########"),
       3,
       {5, 7, 0, 0, 5},
       1.0f,
       1.0f},
      // Hair left in a bare run of 2 between ordered hair: within the band from either side.
      {"the border band's minor mismatches",
       column("########"),
       column("###..###"),
       column("########"),
       3,
       {5, 7, 2, 0, 5},
       1.0f,
       1.15f - 2.0f / 5.0f},
      // A bare run of 6 with hair left: 2 in the band and 4 beyond it, from each side.
      {"major mismatches beyond the band",
       column("##########"),
       column("##......##"),
       column("##########"),
       3,
       {3, 9, 2, 4, 3},
       3.0f,
       0.0f},
      {"a lone mismatch in row 0 is seen once and halves to 0",
       column("###."),
       column("####"),
       column("####"),
       1,
       {3, 3, 0, 0, 3},
       1.0f,
       1.0f},
      {"the same mismatch in row 2 is seen twice and counts 1",
       column("#.##"),
       column("####"),
       column("####"),
       1,
       {3, 3, 0, 1, 2},
       1.0f,
       1.15f - 1.5f / 3.0f},
      // Twice as much starting hair as ordered hair: the minor fails count half.
      {"multiplier 2",
       {"##", "##", "##", "##", "##", "##", "##", "##"},
       {"#.", "#.", "#.", ".#", ".#", "#.", "#.", "#."},
       {"##", "##", "##", "##", "##", "##", "##", "##"},
       3,
       {7, 15, 6, 1, 7},
       2.0f,
       1.15f - (1.5f + 6.0f / 2.0f) / 7.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto result = Picture(c.result), ordered = Picture(c.ordered), started = Picture(c.started);
    const Counts counts = regular_score::Scan(*result, *ordered, started.get(), c.borderWidth);
    EXPECT_EQ(counts, c.counts);
    // The score is 1 + 0.15 - (1.5 * major + minor / multiplier) / ordered hair, before the
    // limits. The multiplier is the whole part of starting over ordered hair: 15 / 7 gives 2, so 6
    // minor fails weigh 3 and the last case ends near 0.51. Level number 0 keeps the special
    // allowances out of these cases.
    const regular_score::Sheet sheet = regular_score::Score(counts, 0, 0.15f);
    EXPECT_FLOAT_EQ(sheet.multiplier, c.multiplier);
    EXPECT_NEAR(sheet.score, c.score, 1e-5f);
  }
}

TEST(RegularScoreTest, TheStepsAfterTheScansFollowTheLevelNumber) {
  struct Case {
    const char* what;
    Counts counts;  // ordered, starting, minor, major
    int level;
    float score;
    int majorAfter;
  };
  // The order of the steps shows in the low scores. 20 major fails over 20 ordered hair give 1.15
  // - 1.5 = -0.35, which becomes 0 and then gains 0.2. That 0.2 stays although a score under 0.4
  // is set to 0, so the addition has to come after that limit. For level number 3 the allowance is
  // taken off first: 210 - 190 leaves 20, which cost 1.5 * 20 = 30.
  const Case cases[] = {
      {"1000 base over 600 ordered: multiplier 1", {600, 1000, 360, 0, 0}, 0, 1.15f - 360.0f / 600.0f, 0},
      {"1300 base over 600 ordered: multiplier 2", {600, 1300, 360, 0, 0}, 0, 1.15f - 180.0f / 600.0f, 0},
      {"level number 3 forgives 190 major fails", {600, 600, 360, 150, 0}, 3, 1.15f - 360.0f / 600.0f, 0},
      {"and gets no addition for the 20 left", {600, 600, 360, 210, 0}, 3, 1.15f - (30.0f + 360.0f) / 600.0f, 20},
      {"20 major fails on an ordinary level: 0 plus 0.2", {20, 20, 0, 20, 0}, 0, 0.2f, 20},
      {"100 major fails on level number 12: 0 plus 0.28", {100, 100, 0, 100, 0}, 12, 0.28f, 100},
      {"and on another level nothing", {100, 100, 0, 100, 0}, 0, 0.0f, 100},
      {"a score under 0.4 is 0", {100, 100, 80, 0, 0}, 0, 0.0f, 0},
      {"a score over 0.9 is 1", {100, 100, 20, 0, 0}, 0, 1.0f, 0},
      // The limits where the rule would divide by zero.
      {"no ordered hair and nothing wrong: 1", {0, 0, 0, 0, 0}, 0, 1.0f, 0},
      {"no ordered hair and hair left: 0", {0, 100, 3, 0, 0}, 0, 0.0f, 0},
      {"more ordered than starting hair (multiplier 0) with minor fails: 0", {600, 300, 10, 0, 0}, 0, 0.0f, 0},
      {"the same without fails: 1", {600, 300, 0, 0, 0}, 0, 1.0f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const regular_score::Sheet sheet = regular_score::Score(c.counts, c.level, 0.15f);
    EXPECT_NEAR(sheet.score, c.score, 1e-5f);
    // The sheet returns the counts after the allowance, so 150 major fails read back as 0 on level
    // number 3, while an addition to the score leaves them as they were.
    EXPECT_EQ(sheet.counts.majorFails, c.majorAfter);
  }
}

// HalvedHair must agree with Scan on both divisors, so its count has to treat row 0 the way the
// two scans do.
TEST(RegularScoreTest, TheHalvedDivisorsOfAPairOfPicturesAreThoseTheScansFind) {
  // Here the bottom row is all hair, so a plain count would show: the 6 ordered pixels are seen 5
  // + 3 + 1 = 9 times and halve to 4, and the 9 starting ones are seen 15 times and halve to 7.
  const auto ordered = Picture({"#..", "##.", "###"});
  const auto started = Picture({"###", "###", "###"});
  const Counts counts = regular_score::Scan(*started, *ordered, started.get(), 2);
  const regular_score::Divisors divisors = regular_score::HalvedHair(*ordered, *started, 3, 3);
  EXPECT_EQ(divisors.PerfectPixels, counts.PerfectPixels);
  EXPECT_EQ(divisors.BasePerfectPixels, counts.BasePerfectPixels);
}

}  // namespace
