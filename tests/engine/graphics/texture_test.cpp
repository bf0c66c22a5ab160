// Texture2D pixels, read-back of render targets, PNG files and GPU copies across devices.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/graphics/graphics_device.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture2d.h"
#include "tests/engine/graphics/graphics_fixture.h"
#include "tests/support/test_world.h"

using namespace engine;
using namespace graphics_test;

namespace {

// GoogleTest builds a fresh fixture for each test, so `world` is set up before the test body runs
// and taken down after it has returned; no pixels or textures are carried from one test to the
// next.
class TextureTest : public ::testing::Test {
 protected:
  testing_support::TestWorld world;

  // The process id in the folder name keeps test programs that run at the same time from writing
  // over each other's files. Within one process the same `name` gives the same path, and an
  // existing folder is fine, so calls can be repeated.
  std::string TempFile(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("barber_graphics_tests_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return (dir / name).string();
  }
};

// A quad covering target pixels [x, x + w) x [y, y + h) showing all of `texture`.
DrawItem PixelQuad(int x, int y, int w, int h, std::shared_ptr<Texture> texture) {
  DrawItem item;
  item.texture = std::move(texture);
  const auto x0 = float(x), y0 = float(y), x1 = float(x + w), y1 = float(y + h);
  // The corners run lower left, lower right, upper right, upper left, and the texture coordinates
  // follow in the same order, which puts the texture upright. The far edges are exclusive:
  // PixelQuad(1, 2, 2, 1, ...) spans x 1..3 and y 2..3 and so covers the pixels (1, 2) and (2, 2).
  item.AddQuad({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
               Color32::white());
  return item;
}

// Draws `picture` over the whole of a new render target of its size.
std::shared_ptr<RenderTexture> TargetShowing(const std::shared_ptr<Texture2D>& picture) {
  auto target = RenderTexture::Create(picture->width(), picture->height());
  Painter paint(target);
  paint.Clear(Color::clear());
  DrawItem item = PixelQuad(0, 0, picture->width(), picture->height(), picture);
  // Opaque writes the picture's alpha along with its colour. With a blending mode the
  // half-transparent pixels would mix with the cleared target, and tests that compare alpha after
  // a read-back would fail.
  item.blend = BlendMode::Opaque;
  paint.Draw(item);
  return target;
}

}  // namespace

TEST_F(TextureTest, PixelsAreStoredFromTheLowerLeftCornerInBothFormats) {
  auto rgba = Texture2D::Create(3, 2);
  auto rgb = Texture2D::Create(3, 2, TextureFormat::RGB24);
  for (Texture2D* t : {rgba.get(), rgb.get()}) {
    t->SetPixel(0, 0, Color32(1, 2, 3, 40));
    // The far corner of the 3 x 2 texture. The float 0.5 scales to 127.5 and is stored rounded up,
    // which is why 128 is expected below.
    t->SetPixel(2, 1, Color(1.0f, 0.0f, 0.5f, 0.0f));
    t->SetPixel(5, 5, Color32(9, 9, 9, 9));  // outside: ignored
  }
  EXPECT_EQ(rgba->GetPixel32(0, 0), Color32(1, 2, 3, 40));
  EXPECT_EQ(rgba->GetPixel32(2, 1), Color32(255, 0, 128, 0));
  EXPECT_EQ(rgb->GetPixel32(0, 0), Color32(1, 2, 3, 255)) << "RGB24 alpha reads as 1";
  EXPECT_EQ(rgb->GetPixel(2, 1).a, 1.0f);
  EXPECT_EQ(rgba->GetPixel32(7, -3), rgba->GetPixel32(2, 0)) << "reads clamp to the edge";

  // Blocks run row by row from the block's lower left corner.
  std::vector<Color32> block = rgba->GetPixels32(1, 0, 2, 2);
  ASSERT_EQ(block.size(), 4u);
  EXPECT_EQ(block[3], Color32(255, 0, 128, 0));
  // Two pixels of the bottom row, x 0 and x 1. In the list of the full texture they are the
  // entries 0 and 1, so entry 1 must now be the eights.
  rgba->SetPixels32(0, 0, 2, 1, {Color32(7, 7, 7, 7), Color32(8, 8, 8, 8)});
  EXPECT_EQ(rgba->GetPixels32()[1], Color32(8, 8, 8, 8));
  EXPECT_EQ(rgba->GetPixels()[1], Color32(8, 8, 8, 8).ToColor());
}

TEST_F(TextureTest, ReadPixelsCopiesASubRectangleOfTheActiveTargetToAnOffset) {
  auto picture = PatternTexture(8, 8);
  // ReadPixels on a Texture2D names no source: it takes its pixels from the active render texture,
  // so this has to be set before the loop.
  RenderTexture::active(TargetShowing(picture));
  const Color32 untouched(1, 2, 3, 4);

  for (TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGB24}) {
    auto dest = Texture2D::Create(10, 10, format);
    // A known fill makes a stray write visible: what lies outside the copied block must still hold
    // it afterwards.
    dest->Fill(untouched);
    ASSERT_TRUE(dest->ReadPixels(RectInt(2, 3, 5, 4), 4, 1));
    // RGB24 drops the alpha 4 and reads it back as 255, so comparing with `untouched` itself would
    // fail in the second pass.
    const Color32 kept = dest->GetPixel32(0, 0);  // what `untouched` is in this format
    // The offset (4, 1) is taken off and the source corner (2, 3) added: dest pixel (4, 1) shows
    // picture pixel (2, 3), and the block's last pixel (8, 4) shows (6, 6).
    EXPECT_TRUE(PixelsMatch(*dest, [&](int x, int y) {
      return InBlock(x, y, 4, 1, 5, 4) ? picture->GetPixel32(x - 4 + 2, y - 1 + 3) : kept;
    }));
  }

  // A block reaching past either texture copies only the overlapping part.
  auto small = Texture2D::Create(4, 4);
  small->Fill(untouched);
  ASSERT_TRUE(small->ReadPixels(RectInt(6, -2, 4, 4), 1, 1));
  // Clipping must not shift the block: the missing rows below the source still count, so source
  // row 0 lands two rows above the offset. Pixel (1, 3) shows source (1 - 1 + 6, 3 - 1 - 2) = (6,
  // 0), and (2, 3) shows (7, 0).
  EXPECT_TRUE(PixelsMatch(*small, [&](int x, int y) {
    // Source x 6..7 (8, 9 are outside), y 0..1 (-2, -1 are outside) land at x 1..2, y 3 (y 4 is outside).
    return InBlock(x, y, 1, 3, 2, 1) ? picture->GetPixel32(x - 1 + 6, y - 1 - 2) : untouched;
  }));
}

TEST_F(TextureTest, ReadBackOfARenderTextureIsExactIncludingAlpha) {
  // Sixteen pixels whose alpha climbs in steps of 17 from 0 to 255. The first has alpha 0 but
  // green 255, so a path that multiplies colour by alpha, or drops the colour of clear pixels,
  // would be noticed.
  auto picture = Texture2D::Create(4, 4);
  for (int i = 0; i < 16; ++i)
    picture->SetPixel(i % 4, i / 4, Color32(uint8_t(i * 16), uint8_t(255 - i), 9, uint8_t(i * 17)));
  // Drawing uses the GPU copy, so the pixels set above must be uploaded before TargetShowing draws
  // the picture.
  picture->Apply();
  auto target = TargetShowing(picture);
  EXPECT_TRUE(PixelsMatch(*target->Snapshot(), [&](int x, int y) { return picture->GetPixel32(x, y); }));
}

TEST_F(TextureTest, PngSaveAndLoadRoundTripExactly) {
  // Saving works on the pixels in memory, so neither picture needs Apply. The largest products, 4
  // * 60 = 240 and 2 * 90 = 180, still fit in a byte.
  auto rgba = Texture2D::Create(5, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) rgba->SetPixel(x, y, Color32(uint8_t(x * 50), uint8_t(y * 90), 7, uint8_t(x * 60)));
  // Five RGB24 pixels take 15 bytes, not a multiple of four, so any padding at row ends in the
  // saving or loading would shift the later rows.
  auto rgb = Texture2D::Create(5, 3, TextureFormat::RGB24);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) rgb->SetPixel(x, y, Color32(uint8_t(x * 50), uint8_t(y * 90), 200));

  for (auto& [original, file] : {std::pair{rgba, TempFile("rgba.png")}, std::pair{rgb, TempFile("rgb.png")}}) {
    ASSERT_TRUE(original->SavePNG(file));
    auto loaded = Texture2D::LoadPNG(file);
    ASSERT_TRUE(loaded) << loaded.error();
    // The format is checked as well as the bytes: a picture without alpha must not come back
    // widened to RGBA32.
    EXPECT_EQ(loaded.value()->format(), original->format());
    EXPECT_EQ(loaded.value()->rawData(), original->rawData());
  }
}

TEST_F(TextureTest, FailedFileOperationsNameTheFile) {
  // TempFile creates the folder but not the file, so what is missing here is the picture alone.
  const std::string missing = TempFile("no_such_picture.png");
  auto loaded = Texture2D::LoadPNG(missing);
  ASSERT_FALSE(loaded);
  EXPECT_NE(loaded.error().find(missing), std::string::npos) << loaded.error();

  // The folder itself does not exist. SavePNG is expected to report that in its Status, with the
  // path in the message, not to create the folder.
  const std::string unwritable = "/nonexistent-folder/shot.png";
  Status saved = Texture2D::Create(2, 2)->SavePNG(unwritable);
  ASSERT_FALSE(saved);
  EXPECT_NE(saved.error().find(unwritable), std::string::npos) << saved.error();
}

TEST_F(TextureTest, ChangesReachTheDrawnPictureOnlyAfterApply) {
  auto picture = SolidTexture(3, 3, Red());
  auto target = RenderTexture::Create(3, 3);
  // The painter lives for one call, so each draw is finished before the target is read. No clear
  // is needed, since the quad covers all nine pixels.
  auto draw = [&] {
    Painter paint(target);
    paint.Draw(PixelQuad(0, 0, 3, 3, picture));
  };
  draw();
  // Asserted, not just expected: if the first draw did not show red, the stale red looked for
  // below would prove nothing.
  ASSERT_TRUE(PixelsMatch(*target->Snapshot(), [](int, int) { return Red(); }));
  picture->SetPixel(2, 0, Blue());
  draw();
  EXPECT_TRUE(PixelsMatch(*target->Snapshot(), [](int, int) { return Red(); })) << "the GPU copy is stale until Apply";
  picture->Apply();  // uploads just the changed pixel
  draw();
  EXPECT_TRUE(PixelsMatch(*target->Snapshot(), [](int x, int y) { return x == 2 && y == 0 ? Blue() : Red(); }));
}

TEST_F(TextureTest, TexturesOutliveTheDeviceAndRenderTexturesComeBackCleared) {
  auto picture = PatternTexture(4, 4);
  auto shown = TargetShowing(picture);
  ASSERT_TRUE(PixelsMatch(*shown->Snapshot(), [&](int x, int y) { return picture->GetPixel32(x, y); }));

  // Closing the device ends the GPU copies while `picture` and `shown` stay alive through their
  // shared pointers. The picture's pixels are also held in memory and can be uploaded again; what
  // was drawn into `shown` existed on the GPU alone, so it comes back as clear pixels.
  GraphicsDevice::Close();
  ASSERT_TRUE(GraphicsDevice::Open({WindowMode::None, 64, 64, {}}));
  EXPECT_TRUE(PixelsMatch(*shown->Snapshot(), [](int, int) { return Color32(0, 0, 0, 0); }));
  auto again = TargetShowing(picture);  // the picture uploads again to the new device
  EXPECT_TRUE(PixelsMatch(*again->Snapshot(), [&](int x, int y) { return picture->GetPixel32(x, y); }));
}

TEST_F(TextureTest, ACopyKeepsThePixelsOfTheMomentItWasRead) {
  auto target = RenderTexture::Create(4, 4);
  target->Clear(Color::red());
  std::shared_ptr<Texture2D> first = target->Snapshot();
  target->Clear(Color::blue());
  std::shared_ptr<Texture2D> second = target->Snapshot();
  target->Clear(Color::green());
  auto third = Texture2D::Create(4, 4);
  // The other way to read back: into a texture the caller already owns, where Snapshot hands out a
  // new one.
  ASSERT_TRUE(target->ReadPixels(target->pixelRect(), *third));
  // One more draw after the last read and before any comparison. A copy that shared the target's
  // storage, or was read late, would now be white.
  target->Clear(Color::white());

  EXPECT_TRUE(PixelsMatch(*first, [](int, int) { return Red(); })) << "later draws never reach an earlier copy";
  EXPECT_TRUE(PixelsMatch(*second, [](int, int) { return Blue(); }));
  EXPECT_TRUE(PixelsMatch(*third, [](int, int) { return Green(); }));
  third->Apply();
  // Asking about the version just before the current one yields the block of the latest change,
  // here all 4 x 4 pixels.
  EXPECT_EQ(third->ChangedSince(third->version() - 1), third->pixelRect()) << "the read is recorded as a write";
}

TEST_F(TextureTest, ChangedSinceNamesTheBlockDrawnSinceAVersion) {
  auto target = RenderTexture::Create(4, 4);
  target->Clear(Color::red());
  target->Snapshot();
  // Noted after the clear, so that the clear belongs to the past and the next line can expect an
  // empty rectangle.
  const uint64_t version = target->version();
  EXPECT_EQ(target->ChangedSince(version), RectInt());

  {
    Painter paint(target);
    DrawItem dot = PixelQuad(1, 2, 2, 1, nullptr);
    // With a null texture the quad has no picture of its own, so its colour comes from the
    // vertices.
    for (DrawVertex& v : dot.vertices) v.color = Blue();
    paint.Draw(dot);
  }
  // Only a difference is required; callers must not count on how far one draw moves the version.
  EXPECT_NE(target->version(), version);
  EXPECT_EQ(target->ChangedSince(version), RectInt(1, 2, 2, 1)) << "the exact block that changed";
  EXPECT_EQ(target->ChangedSince(0), target->pixelRect()) << "unknown history: everything";
}

TEST_F(TextureTest, AMirrorReadsBackOnlyWhatChanged) {
  auto target = RenderTexture::Create(8, 8);
  target->Clear(Color::white());
  RenderTextureMirror mirror;
  EXPECT_TRUE(PixelsMatch(mirror.Sync(target), [](int, int) { return White(); }));
  EXPECT_EQ(mirror.lastRead(), target->pixelRect()) << "the first sync reads everything";

  // Clearing a block is a draw limited to that rectangle, so the changed area is known to the
  // pixel.
  auto paintDot = [&](RectInt block, Color32 color) {
    Painter paint(target);
    paint.Clear(color.ToColor(), block);
  };
  paintDot(RectInt(5, 1, 2, 3), Red());
  EXPECT_TRUE(
      PixelsMatch(mirror.Sync(target), [](int x, int y) { return InBlock(x, y, 5, 1, 2, 3) ? Red() : White(); }));
  EXPECT_EQ(mirror.lastRead(), RectInt(5, 1, 2, 3));
  // A sync with nothing to read must also reset lastRead; otherwise it would still name the block
  // of the sync before.
  mirror.Sync(target);
  EXPECT_EQ(mirror.lastRead(), RectInt()) << "nothing drawn, nothing read";

  // The new source differs in size too, so the mirror has to give up its 8 x 8 picture and not
  // merely refresh it.
  auto other = RenderTexture::Create(2, 2);
  other->Clear(Color::blue());
  EXPECT_TRUE(PixelsMatch(mirror.Sync(other), [](int, int) { return Blue(); })) << "another texture starts over";
}

TEST_F(TextureTest, AKeptSnapshotIsTakenAgainOnlyWhenTheTextureChanged) {
  auto target = RenderTexture::Create(4, 4);
  target->Clear(Color::white());
  SnapshotKeeper keeper;
  const std::shared_ptr<Texture2D> first = keeper.Take(target);
  EXPECT_TRUE(PixelsMatch(*first, [](int, int) { return White(); }));
  // Compares pointers, not pixels: an unchanged texture must cost no second read-back.
  EXPECT_EQ(keeper.Take(target), first) << "unchanged: the same picture";
  {
    Painter paint(target);
    paint.Clear(Color::red(), RectInt(1, 1, 1, 1));
  }
  const std::shared_ptr<Texture2D> second = keeper.Take(target);
  EXPECT_NE(second, first);
  EXPECT_TRUE(PixelsMatch(*second, [](int x, int y) { return InBlock(x, y, 1, 1, 1, 1) ? Red() : White(); }));
  EXPECT_TRUE(PixelsMatch(*first, [](int, int) { return White(); })) << "a picture handed out stays as it was";

  // Same size as the first target, so the keeper cannot tell the two apart by their dimensions.
  auto other = RenderTexture::Create(4, 4);
  other->Clear(Color::blue());
  EXPECT_TRUE(PixelsMatch(*keeper.Take(other), [](int, int) { return Blue(); })) << "another texture starts over";
  EXPECT_EQ(keeper.Take(nullptr), nullptr);
}

TEST_F(TextureTest, RowsCopyRunsOfPixelsAndIgnoreWhatLiesOutside) {
  for (TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGB24}) {
    SCOPED_TRACE(format == TextureFormat::RGBA32 ? "RGBA32" : "RGB24");
    auto t = Texture2D::Create(4, 3, format);
    t->Fill(Color32(9, 9, 9, 9));
    // Puts the fill into an earlier version. Without this the ChangedSince check after the row
    // writes would report the full texture.
    t->Apply();
    const std::vector<Color32> run{Color32(1, 2, 3, 4), Color32(5, 6, 7, 8), Color32(10, 11, 12, 13)};
    // Entry i of the run goes to x = -1 + i: the first is dropped, the second lands at x 0 and the
    // third at x 1. Pixel (2, 1) keeps its 9.
    t->WriteRow(-1, 1, run);  // the first pixel falls off the left edge
    t->WriteRow(0, 5, run);   // no such row
    const uint8_t alpha = format == TextureFormat::RGBA32 ? 8 : 255;
    EXPECT_EQ(t->GetPixel32(0, 1), Color32(5, 6, 7, alpha));
    EXPECT_EQ(t->GetPixel32(1, 1).r, 10);
    EXPECT_EQ(t->GetPixel32(2, 1).r, 9);
    t->Apply();
    EXPECT_EQ(t->ChangedSince(t->version() - 1), RectInt(0, 1, 2, 1)) << "only what the row wrote";

    // Preset to zeros, so the entry that matches no pixel can be recognised. Reading from x 2 in a
    // texture 4 wide fills the entries 0 and 1 and leaves entry 2.
    std::vector<Color32> read(3, Color32(0, 0, 0, 0));
    t->ReadRow(2, 1, read);  // the last entry lies past the right edge
    EXPECT_EQ(read[0].r, 9);
    EXPECT_EQ(read[2], Color32(0, 0, 0, 0)) << "left as it was";
    EXPECT_EQ(t->RowBytes(2).size(), size_t(4 * t->bytesPerPixel()));
    EXPECT_TRUE(t->RowBytes(3).empty());

    // RowBytes gives direct access to the stored bytes, so the texture does not notice this write.
    // MarkChanged has to name the block before Apply.
    t->RowBytes(0)[0] = 77;
    t->MarkChanged(RectInt(0, 0, 1, 1));
    t->Apply();
    EXPECT_EQ(t->ChangedSince(t->version() - 1), RectInt(0, 0, 1, 1));
  }
}
