// The committed barbershop art against a fresh paint of tools/meta_art.
#include <gtest/gtest.h>

#include "tools/meta_art/meta_art.h"

namespace {

TEST(CommittedMetaArt, MatchesAFreshPaint) {
  const auto stale = StaleArt(PaintMetaArt(), BARBER_ASSETS_DIR);
  std::string list;
  for (const auto& file : stale) list += "\n  " + file;
  EXPECT_TRUE(stale.empty()) << "stale barbershop art (run barber_meta_art):" << list;
}

}  // namespace
