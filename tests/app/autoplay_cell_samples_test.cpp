// Kept samples of the hair's pictures: whatever changed, they must read as a fresh sampling would.
#include <gtest/gtest.h>

#include <vector>

#include "app/autoplay/cell_samples.h"
#include "engine/graphics/texture2d.h"

namespace {

using app::autoplay::CellSamples;
using engine::Color32;
using engine::RectInt;
using engine::Texture2D;

constexpr int kCells = 4;  // on 8 x 8 pictures: cell x reads texel 2x + 1
bool Dark(const Color32& c) { return c.r < 128 && c.a >= 128; }

std::vector<bool> Fresh(const Texture2D* picture) { return CellSamples(kCells, Dark).Of(picture); }

TEST(CellSamples, KeptSamplesOfAPictureFollowEveryPublishedChangeAndEveryOtherPicture) {
  auto a = Texture2D::Create(8, 8), b = Texture2D::Create(8, 8);
  a->Fill(Color32::white());
  a->Apply();
  b->Fill(Color32(0, 0, 0));
  b->Apply();
  ASSERT_EQ(a->version(), b->version());  // only the texture's identity tells them apart
  CellSamples kept(kCells, Dark);
  EXPECT_EQ(kept.Of(a.get()), Fresh(a.get()));
  EXPECT_EQ(kept.Of(b.get()), Fresh(b.get())) << "another picture at the same version";
  EXPECT_NE(Fresh(a.get()), Fresh(b.get()));

  b->SetPixel(3, 5, Color32::white());
  b->Apply();
  EXPECT_FALSE(kept.Of(b.get())[2 * kCells + 1]) << "a published change";
  b->Reinitialize(16, 16);  // a new size moves no version on
  EXPECT_EQ(kept.Of(b.get()), Fresh(b.get())) << "a new size";
  auto rgb = Texture2D::Create(8, 8, engine::TextureFormat::RGB24);
  rgb->Fill(Color32(0, 0, 0, 0));  // no alpha: reads as opaque black
  rgb->Apply();
  EXPECT_EQ(kept.Of(rgb.get()), std::vector<bool>(kCells * kCells, true)) << "a picture without alpha";
  CellSamples clear(kCells, [](const Color32& c) { return c.a == 0; });
  EXPECT_EQ(clear.Of(nullptr), std::vector<bool>(kCells * kCells, false)) << "no picture";
  EXPECT_EQ(clear.Of(Texture2D::Create(0, 0).get()), std::vector<bool>(kCells * kCells, true))
      << "an empty picture reads as transparent black";
}

// A kept copy changes only inside the block it names; the cells whose texel lies there are read
// again, to the block's exclusive edge and not past it.
TEST(CellSamples, UpdatesOfAKeptCopyReadEveryCellInsideTheChangedBlock) {
  struct Change {
    const char* name;
    RectInt block;      // what changed, and what the update is told
    int x, y;           // a texel inside it, made dark
    bool sampledTexel;  // whether that texel is a cell's
  };
  const std::vector<Change> changes = {
      {"one cell's texel", {3, 3, 1, 1}, 3, 3, true},
      {"a block ending just past a cell's texel", {4, 0, 2, 2}, 5, 1, true},
      {"a block with no cell's texel", {0, 0, 1, 8}, 0, 4, false},
      {"the whole picture", {0, 0, 8, 8}, 7, 7, true},
  };
  Texture2D copy(8, 8);
  copy.Fill(Color32::white());
  CellSamples kept(kCells, Dark);
  kept.Update(copy, copy.pixelRect());
  for (const Change& c : changes) {
    copy.SetPixel(c.x, c.y, Color32(0, 0, 0));
    const std::vector<bool>& samples = kept.Update(copy, c.block);
    EXPECT_EQ(samples, Fresh(&copy)) << c.name;
    if (c.sampledTexel) EXPECT_TRUE(samples[static_cast<size_t>((c.y / 2) * kCells + c.x / 2)]) << c.name;
  }
  // A copy of a new size: what a failed read leaves (nothing read) is nothing, not its pixels.
  copy.Reinitialize(4, 4);
  copy.Fill(Color32(0, 0, 0));  // cell x now reads texel x
  EXPECT_EQ(kept.Update(copy, {}), std::vector<bool>(kCells * kCells, false)) << "a new size, not read";
  EXPECT_EQ(kept.Update(copy, copy.pixelRect()), Fresh(&copy)) << "a new size, read whole";
}

}  // namespace
