/*
 * Checks that Prefs works on the store last given to Use, that a static reset or a null store puts
 * a different, empty one in its place, and that every TestWorld brings its own. The installed
 * store is shared by the whole process, so tests that call Use end with ResetAll.
 */
#include <gtest/gtest.h>

#include "engine/base/static_registry.h"
#include "engine/store/store.h"
#include "tests/support/test_world.h"

namespace {

using engine::Prefs;

TEST(Prefs, ReadsAndWritesTheInstalledStore) {
  auto store = engine::MakeMemoryStore();
  Prefs::Use(store);
  Prefs::SetInt("coins", 10);
  Prefs::SetString("name", "Bo");
  EXPECT_EQ(store->GetInt("coins"), 10);
  EXPECT_EQ(Prefs::GetString("name"), "Bo");
  EXPECT_EQ(&Prefs::Current(), store.get());
  engine::StaticRegistry::ResetAll();
}

TEST(Prefs, AStaticResetInstallsAFreshMemoryStore) {
  auto store = engine::MakeMemoryStore();
  Prefs::Use(store);
  Prefs::SetInt("coins", 10);
  engine::StaticRegistry::ResetAll();
  EXPECT_NE(&Prefs::Current(), store.get());
  EXPECT_FALSE(Prefs::HasKey("coins"));
  Prefs::Use(nullptr);  // a null store is replaced, not dereferenced
  EXPECT_EQ(Prefs::GetInt("coins", 5), 5);
  engine::StaticRegistry::ResetAll();
}

TEST(Prefs, EachTestWorldStartsWithAnEmptyStoreThatItExposes) {
  {
    testing_support::TestWorld world;
    Prefs::SetInt("coins", 10);
    EXPECT_EQ(world.store().GetInt("coins"), 10);
  }
  // The first world is destroyed by now, so a leftover key would show here.
  testing_support::TestWorld world;
  EXPECT_FALSE(world.store().HasKey("coins"));
}

}  // namespace
