// The hair baker on small descriptions in a scratch assets folder: what it writes, what it wires
// into the levels, how it notices stale files, and how it reports a bad description.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "engine/json/json.h"
#include "tools/hair_baker/asset_wiring.h"
#include "tools/hair_baker/bake.h"

namespace {

namespace fs = std::filesystem;

// A small haircut: a cap of hair on the head, ordered as a band across it. The ordered ellipse
// reaches past the grown hair on purpose.
constexpr const char* kTinyStyle = R"({
  "style": "Tiny", "size": 64,
  "grown": {"shape": [{"ellipse": [0.5, 0.6, 0.35, 0.35]}, {"op": "subtract", "face": true}], "raggedPx": 1},
  "ordered": {"shape": [{"ellipse": [0.5, 0.75, 0.5, 0.12]}], "raggedPx": 0},
  "strands": {"flow": "parted", "origin": [0.5, 0.9], "lengthPx": 4},
  "looks": [{"name": "Tiny", "color": "#6B4427", "seed": 7}]
})";

// A level whose head wears the tiny look, and one whose head does not.
constexpr const char* kWornLevel = R"({
  "WorkTypeSequence": ["Haircut"],
  "HeadData": {"SkinMeshRenderer": "Head_Default", "HairMaterial": "Materials/Hair/Tiny", "numOfPixels": 1},
  "EvalData": {"Starting_32": ""},
  "Bread": ""
})";
// Has no EvalData, WorkTypeSequence or Bread, so any member the baker added to it would show in
// the comparison of the text.
constexpr const char* kOtherLevel = R"({"HeadData": {"HairMaterial": "Materials/Hair/Other", "numOfPixels": 5}})";

// A folder under the system's temporary one, removed again at the end of the scope. The process id
// keeps test programs running side by side apart, but every instance in one process has the same
// path. So only one may live at a time: a second would wipe the first one's files.
class ScratchAssets {
 public:
  ScratchAssets() : root_(fs::temp_directory_path() / ("hair_baker_test_" + std::to_string(::getpid()))) {
    // Clears what an earlier process with the same id may have left behind if it ended before its
    // destructor ran.
    fs::remove_all(root_);
    fs::create_directories(root_ / "Levels");
    fs::create_directories(root_ / "Bonus");
    fs::create_directories(root_ / "styles");
  }
  ~ScratchAssets() { fs::remove_all(root_); }
  std::string root() const { return root_.string(); }
  std::string styles() const { return (root_ / "styles").string(); }
  // The stream is a temporary, so the file is flushed and closed at the end of the statement and
  // can be read straight away. Existing text is replaced; the folder must already be there.
  void Write(const std::string& relative, const std::string& text) const { std::ofstream(root_ / relative) << text; }
  // A file that cannot be opened gives an empty string and no error.
  std::string Read(const std::string& relative) const {
    std::ifstream file(root_ / relative);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

 private:
  fs::path root_;
};

// The style file must be in the scratch folder before this is called. The checks are EXPECT
// because ASSERT returns without a value and cannot be used in a function that returns one. The
// content is only returned here; the tests write it out themselves.
BakedContent BakeTiny(const ScratchAssets& assets) {
  auto styles = ReadStyleDescriptions(assets.styles());
  EXPECT_TRUE(styles) << styles.error();
  auto content = Bake(styles.value(), assets.root());
  EXPECT_TRUE(content) << content.error();
  return content.value();
}

TEST(HairBaker, WritesThePicturesMaterialAndWiresOnlyTheHeadsWearingTheLook) {
  ScratchAssets assets;
  assets.Write("styles/Tiny.json", kTinyStyle);
  assets.Write("Levels/Worn.json", kWornLevel);
  assets.Write("Levels/Other.json", kOtherLevel);
  // Kept as text and not as parsed JSON, so even a change of layout in the untouched level would
  // be found.
  const std::string otherBefore = assets.Read("Levels/Other.json");

  const BakedContent content = BakeTiny(assets);
  ASSERT_TRUE(WriteContent(content, assets.root()));
  // Content that has just been written must count as current, or the check for stale files would
  // complain after every bake.
  EXPECT_TRUE(StaleContent(content, assets.root()).empty());

  for (const char* picture : {"mainTexture", "OrderedHair", "Starting_32", "Matching"})
    EXPECT_TRUE(fs::exists(fs::path(assets.root()) / (HairPicturePath("Tiny", picture) + ".png"))) << picture;
  auto material = engine::ParseJson(assets.Read("Materials/Hair/Tiny.json"));
  ASSERT_TRUE(material);
  EXPECT_EQ(material.value()["composer"], "Hair/Masked");
  EXPECT_EQ(material.value()["textures"]["OrderedHair"], "Hair/Tiny/OrderedHair");

  const LookNumbers* numbers = content.FindNumbers("Tiny");
  ASSERT_TRUE(numbers);
  auto worn = engine::ParseJson(assets.Read("Levels/Worn.json"));
  ASSERT_TRUE(worn);
  // The level was written with 1, so the baked number can only have come from the wiring.
  EXPECT_EQ(worn.value()["HeadData"]["numOfPixels"], numbers->numOfPixels);
  EXPECT_EQ(worn.value()["HeadData"]["VFXColor"]["colorKeys"][0]["color"], "#6B4427") << "effects in the hair colour";
  EXPECT_EQ(worn.value()["EvalData"]["Starting_32"], "Hair/Tiny/Starting_32");
  EXPECT_EQ(worn.value()["WorkTypeSequence"][0], "Haircut") << "the other members are kept";
  EXPECT_EQ(assets.Read("Levels/Other.json"), otherBefore) << "a head with another material is not rewritten";
}

TEST(HairBaker, ReportsEachCommittedFileThatNoLongerMatches) {
  ScratchAssets assets;
  assets.Write("styles/Tiny.json", kTinyStyle);
  assets.Write("Levels/Worn.json", kWornLevel);
  const BakedContent content = BakeTiny(assets);
  ASSERT_TRUE(WriteContent(content, assets.root()));

  // One texel of the ordered look edited by hand, the level's number changed, the matching
  // picture removed.
  const std::string ordered = (fs::path(assets.root()) / "Hair/Tiny/OrderedHair.png").string();
  auto picture = engine::Texture2D::LoadPNG(ordered);
  ASSERT_TRUE(picture);
  // At size 64 this texel lies at about (0.5, 0.75), the centre of the ordered ellipse and well
  // inside the grown hair. Flipping the lowest bit of blue changes it by one step, 39 to 38 for
  // instance, so the comparison has to be exact to notice.
  const engine::Color32 texel = picture.value()->GetPixel32(32, 48);
  picture.value()->SetPixel(32, 48, engine::Color32(texel.r, texel.g, uint8_t(texel.b ^ 1), texel.a));
  ASSERT_TRUE(picture.value()->SavePNG(ordered));
  auto level = engine::ParseJson(assets.Read("Levels/Worn.json")).value();
  level["HeadData"]["numOfPixels"] = 3000;
  assets.Write("Levels/Worn.json", level.dump(2) + "\n");
  fs::remove(fs::path(assets.root()) / "Hair/Tiny/Matching.png");

  // The content is the one written above and only the files have changed, so each entry comes from
  // one of the three edits.
  const auto stale = StaleContent(content, assets.root());
  // ASSERT, because the lines below index three entries. They also fix the order of the report.
  ASSERT_EQ(stale.size(), 3u);
  EXPECT_EQ(stale[0], "Hair/Tiny/Matching.png: missing");
  EXPECT_EQ(stale[1], "Hair/Tiny/OrderedHair.png: has other pixels");
  EXPECT_EQ(stale[2], "Levels/Worn.json: differs from what the baker writes");
}

TEST(HairBaker, OrderedLookIsClippedToTheGrownHair) {
  ScratchAssets assets;
  assets.Write("styles/Tiny.json", kTinyStyle);
  const BakedContent content = BakeTiny(assets);
  const auto& grown = *content.FindPicture("Hair/Tiny/mainTexture")->picture;
  const auto& ordered = *content.FindPicture("Hair/Tiny/OrderedHair")->picture;
  int kept = 0;
  for (int y = 0; y < grown.height(); ++y)
    for (int x = 0; x < grown.width(); ++x) {
      // Compares alpha and not just presence, so along the soft edge the ordered hair may not be
      // denser than the grown hair.
      EXPECT_LE(ordered.GetPixel32(x, y).a, grown.GetPixel32(x, y).a) << x << ", " << y;
      kept += ordered.GetPixel32(x, y).a > 0;
    }
  EXPECT_GT(kept, 0);
  // Column 2 of 64 is at about 0.04 of the width. The ordered ellipse spans 0 to 1 there, the
  // grown one only 0.15 to 0.85, so just the clipping can make this texel empty.
  EXPECT_EQ(ordered.GetPixel32(2, 48).a, 0) << "the ordered ellipse reaches here, the hair does not";
}

TEST(HairBaker, BadDescriptionsAreReportedWithTheFileAndTheFault) {
  struct Case {
    const char* fault;
    const char* json;
  };
  // Each fault is a fragment looked for in the message, so the wording around it may change. The
  // beard cases leave out "ordered" and must still be refused for the fault they name.
  const Case cases[] = {
      {"\"grown\" is missing", R"({"style": "X", "looks": [{"name": "X", "color": "#000000"}]})"},
      {"takes 4 numbers", R"({"style": "X", "grown": {"shape": [{"ellipse": [0.5, 0.5, 0.3]}]},
          "ordered": {"shape": [{"face": true}]}, "looks": [{"name": "X", "color": "#000000"}]})"},
      {"exactly one of", R"({"style": "X", "grown": {"shape": [{"face": true, "head": true}]},
          "ordered": {"shape": [{"face": true}]}, "looks": [{"name": "X", "color": "#000000"}]})"},
      {"unknown value \"swirl\"", R"({"style": "X", "kind": "beard", "grown": {"shape": [{"face": true}]},
          "strands": {"flow": "swirl"}, "looks": [{"name": "X", "color": "#000000"}]})"},
      {"is not a colour", R"({"style": "X", "kind": "beard", "grown": {"shape": [{"face": true}]},
          "looks": [{"name": "X", "color": "brown"}]})"},
      {"plain file name", R"({"style": "X", "kind": "beard", "grown": {"shape": [{"face": true}]},
          "looks": [{"name": "../X", "color": "#000000"}]})"},
      {"not valid JSON", R"({"style": )"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    // Made inside the loop, so every case starts with an empty styles folder holding only its own
    // file.
    ScratchAssets assets;
    assets.Write("styles/Bad.json", c.json);
    auto styles = ReadStyleDescriptions(assets.styles());
    // Ends the test if the description was accepted, since there would be no error to read below.
    ASSERT_FALSE(styles);
    EXPECT_NE(styles.error().find("Bad.json"), std::string::npos) << styles.error();
    EXPECT_NE(styles.error().find(c.fault), std::string::npos) << styles.error();
  }
}

TEST(HairBaker, ALookNameUsedByTwoDescriptionsIsRefused) {
  ScratchAssets assets;
  assets.Write("styles/A.json", kTinyStyle);
  // The same text under a second file name: the files do not clash, only the look name inside them
  // does, and the message must quote it.
  assets.Write("styles/B.json", kTinyStyle);
  auto styles = ReadStyleDescriptions(assets.styles());
  ASSERT_FALSE(styles);
  EXPECT_NE(styles.error().find("\"Tiny\""), std::string::npos) << styles.error();
}

}  // namespace
