// The committed barbershop models and icons against a fresh make of tools/shop_models, and every
// committed model loading in the game's loader.
#include <gtest/gtest.h>

#include "engine/graphics/obj_mesh.h"
#include "tests/support/test_world.h"
#include "tools/shop_models/models.h"
#include "tools/shop_models/shop_files.h"

namespace {

TEST(CommittedShopModels, MatchAFreshMake) {
  const auto stale = shop_models::StaleFiles(shop_models::ModelFiles(), shop_models::IconFiles(), BARBER_ASSETS_DIR);
  std::string list;
  for (const auto& file : stale) list += "\n  " + file;
  EXPECT_TRUE(stale.empty()) << "stale shop models (run barber_shop_models):" << list;
}

TEST(CommittedShopModels, EveryModelLoadsWithColouredLitFaces) {
  testing_support::TestWorld world;
  for (const auto& description : shop_models::Models()) {
    SCOPED_TRACE(description.name);
    auto mesh = engine::ObjMeshes::Load(shop_models::kModelFolder + "/" + description.name);
    ASSERT_TRUE(mesh) << mesh.error();
    EXPECT_EQ(mesh.value()->normals.size(), mesh.value()->vertices.size());
    for (const engine::Color& colour : mesh.value()->colors)
      ASSERT_NE(colour, engine::Color::white()) << "a face whose colour is not in Shop.mtl";
  }
}

}  // namespace
