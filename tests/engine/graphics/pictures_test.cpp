// Pictures by resource path: cached loads and errors that name the file.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/graphics/pictures.h"
#include "engine/resources/resources.h"
#include "tests/engine/graphics/graphics_fixture.h"
#include "tests/support/test_world.h"

using namespace engine;
using namespace graphics_test;

namespace {

// Runs Pictures against files in a scratch directory that SetUp installs as the resource root and
// TearDown swaps back for the previous one. Each test writes its own files below that root, asks
// for them by a path without root or extension, and checks the returned result together with what
// the cache holds afterwards.
class PicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side apart, and remove_all drops what
    // an earlier process with the same id left behind.
    root = std::filesystem::temp_directory_path() / ("barber_graphics_pictures_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Hair");
    previousRoot = Resources::Root();
    Resources::SetRoot(root.string());
  }
  void TearDown() override { Resources::SetRoot(previousRoot); }

  testing_support::TestWorld world;
  std::filesystem::path root;
  std::string previousRoot;
};

}  // namespace

TEST_F(PicturesTest, LoadsOnceByResourcePathAndSharesTheTexture) {
  auto picture = PatternTexture(3, 2);
  ASSERT_TRUE(picture->SavePNG((root / "Hair" / "Bob.png").string()));

  auto first = Pictures::Load("Hair/Bob");
  ASSERT_TRUE(first) << first.error();
  EXPECT_EQ(first.value()->rawData(), picture->rawData());
  EXPECT_EQ(first.value()->name, "Hair/Bob");
  EXPECT_TRUE(Pictures::IsCached("Hair/Bob"));
  EXPECT_EQ(Pictures::Load("Hair/Bob").value(), first.value());

  auto sprite = Pictures::LoadSprite("Hair/Bob", 50.0f);
  ASSERT_TRUE(sprite) << sprite.error();
  EXPECT_EQ(sprite.value()->texture(), first.value());
  // 3 x 2 pixels at 50 pixels per unit make 0.06 x 0.04 units.
  EXPECT_EQ(sprite.value()->size(), glm::vec2(3.0f / 50.0f, 2.0f / 50.0f));
}

TEST_F(PicturesTest, FailuresNameTheFileAndAreNotCached) {
  const std::string file = Resources::FilePath("Hair/Missing", ".png");
  auto missing = Pictures::Load("Hair/Missing");
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().find(file), std::string::npos) << missing.error();

  std::filesystem::path broken = root / "Hair" / "Broken.png";
  std::ofstream(broken) << "not a png";
  auto unreadable = Pictures::LoadSprite("Hair/Broken");
  ASSERT_FALSE(unreadable);
  EXPECT_NE(unreadable.error().find(broken.string()), std::string::npos) << unreadable.error();
  EXPECT_FALSE(Pictures::IsCached("Hair/Broken"));

  // Writes a valid picture to the very path that failed above; a remembered failure would make the
  // next load fail too.
  ASSERT_TRUE(SolidTexture(1, 1, Red())->SavePNG(file));
  EXPECT_TRUE(Pictures::Load("Hair/Missing")) << "a picture that appears later loads";
}
