/*
 * Turns style descriptions into pictures, materials and numbers held in memory, then compares them
 * with the files on disk or writes them there. Bake paints each look, measures it on small
 * photographs and gathers what the assets need, then wires all looks into the assets in one pass.
 * StaleContent and WriteContent both take Bake's result and judge pictures with PictureDifference
 * and texts by exact comparison, so they agree on which files differ. Bake itself only reads from
 * the assets folder.
 */
#include "tools/hair_baker/bake.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/hair_baker/asset_wiring.h"
#include "tools/hair_baker/hair_picture.h"
#include "tools/hair_baker/small_pictures.h"

namespace {

using engine::Json;

constexpr int kJsonIndent = 2;
const char* const kHairShader = "Hair";
// Composer names (warning: HairComposers in game/mechanics/hair_composers.h registers them).
const char* const kHairComposer = "Hair/Masked";
const char* const kExtensionComposer = "Hair/Extension";
const char* const kMainTexture = "mainTexture";
const char* const kOrderedHair = "OrderedHair";

std::string MaterialText(const std::string& look, StyleKind kind) {
  Json material = Json::object();
  material["shader"] = kHairShader;
  material["composer"] = kind == StyleKind::Extension ? kExtensionComposer : kHairComposer;
  // An extension head's ordered look is its hair as laid.
  const std::string ordered = kind == StyleKind::Extension ? kMainTexture : kOrderedHair;
  // For an extension both entries hold the same path, because Bake makes no OrderedHair picture
  // for that kind.
  material["textures"] =
      Json{{kMainTexture, HairPicturePath(look, kMainTexture)}, {kOrderedHair, HairPicturePath(look, ordered)}};
  material["colors"] = Json{{"_Color", "#FFFFFF"}};
  material["floats"] = Json::object();
  material["ints"] = Json::object();
  return material.dump(kJsonIndent) + "\n";
}

// Counts whatever is not exactly white, so a faintly tinted edge pixel weighs as much as a fully
// covered one.
int HairPixels(const engine::Texture2D& small) {
  int hair = 0;
  for (int y = 0; y < small.height(); ++y)
    for (int x = 0; x < small.width(); ++x) hair += small.GetPixel32(x, y) != engine::Color32::white();
  return hair;
}

std::filesystem::path FileOf(const std::string& assetsRoot, const std::string& relative) {
  return std::filesystem::path(assetsRoot) / relative;
}

// Pictures are stored without an extension, unlike BakedText::file, which already has its own.
std::string PictureFile(const BakedPicture& picture) { return picture.resourcePath + ".png"; }

// False means the file could not be opened, and `text` is then untouched. Binary mode keeps line
// endings as they are on disk, which the byte-for-byte comparison of the callers relies on.
bool ReadText(const std::filesystem::path& path, std::string& text) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::stringstream buffer;
  buffer << file.rdbuf();
  text = buffer.str();
  return true;
}

// Empty when the committed picture has the same size, format and bytes; otherwise why not.
std::string PictureDifference(const engine::Texture2D& baked, const std::filesystem::path& path) {
  if (!std::filesystem::exists(path)) return "missing";
  auto committed = engine::Texture2D::LoadPNG(path.string());
  // A picture that cannot be loaded counts as different, so WriteContent replaces it and
  // StaleContent shows the loader's message.
  if (!committed) return committed.error();
  const engine::Texture2D& file = *committed.value();
  // Size is compared before the bytes because pictures of different shape can hold equally many:
  // 2x8 and 4x4 both have 16 pixels.
  if (file.width() != baked.width() || file.height() != baked.height())
    return "is " + std::to_string(file.width()) + "x" + std::to_string(file.height()) + ", the baker makes " +
           std::to_string(baked.width()) + "x" + std::to_string(baked.height());
  if (file.format() != baked.format()) return "has another pixel format";
  if (file.rawData() != baked.rawData()) return "has other pixels";
  return {};
}

}  // namespace

std::string HairMaterialPath(const std::string& look) { return "Materials/Hair/" + look; }
std::string HairPicturePath(const std::string& look, const std::string& picture) {
  return "Hair/" + look + "/" + picture;
}
std::string BeardPath(const std::string& look) { return "Beards/" + look; }

// The pointer is valid only while `pictures` is unchanged; null when no path matches.
const BakedPicture* BakedContent::FindPicture(const std::string& resourcePath) const {
  for (const BakedPicture& p : pictures)
    if (p.resourcePath == resourcePath) return &p;
  return nullptr;
}

// Beards get no numbers, so a beard's name gives null.
const LookNumbers* BakedContent::FindNumbers(const std::string& look) const {
  for (const LookNumbers& n : numbers)
    if (n.look == look) return &n;
  return nullptr;
}

// The order within a look matters: the pictures come first, the pixel counts are taken from them,
// numOfPixels follows from the counts, and the wiring entry copies it last.
engine::Result<BakedContent> Bake(const std::vector<StyleDescription>& styles, const std::string& assetsRoot) {
  BakedContent content;
  std::vector<LookWiring> wiring;
  for (const StyleDescription& style : styles)
    for (const LookDescription& look : style.looks) {
      HairPictures hair = PaintHair(style, look);
      // A beard is a single sprite: it gets no material, no numbers and no wiring entry.
      if (style.kind == StyleKind::Beard) {
        content.pictures.push_back({BeardPath(look.name), hair.grown});
        continue;
      }
      auto picture = [&](const char* name, std::shared_ptr<engine::Texture2D> texture) {
        content.pictures.push_back({HairPicturePath(look.name, name), std::move(texture)});
      };
      picture(kMainTexture, hair.grown);
      picture("Matching", small_pictures::MatchingArea(*hair.grown));
      // The photograph of the untouched hair serves twice for a haircut: as the Starting_32
      // picture and as the baseline for the changed pixels.
      const auto grownSmall = small_pictures::Photograph(hair.grown);
      // The two zeros are changedPixels and numOfPixels, filled in below once the kind is known.
      LookNumbers numbers{look.name, style.style, style.kind, HairPixels(*grownSmall), 0, 0};
      if (style.kind == StyleKind::Haircut) {
        picture(kOrderedHair, hair.ordered);
        picture("Starting_32", grownSmall);
        // The perfect cut is photographed in the same way as the grown hair, so the two small
        // pictures differ only by what the cut removes. hair.ordered is null for other kinds, so
        // this must stay inside the haircut branch.
        const auto cutSmall = small_pictures::Photograph(small_pictures::CutTo(*hair.grown, *hair.ordered));
        numbers.changedPixels = small_pictures::ChangedPixels(*grownSmall, *cutSmall);
      } else {
        numbers.changedPixels = numbers.hairPixels;  // laying starts from no hair at all
      }
      numbers.numOfPixels = small_pictures::NumOfPixelsFor(numbers.changedPixels);
      content.numbers.push_back(numbers);
      content.texts.push_back({HairMaterialPath(look.name) + ".json", MaterialText(look.name, style.kind)});
      wiring.push_back({look.name, style.kind, numbers.numOfPixels, look.color});
    }

  // Runs once, after the loop, because one bonus asset can name several looks. WireAssets starts
  // from the files on disk, so a call per look would give several texts for that asset, each with
  // only one look's changes.
  auto wired = WireAssets(wiring, assetsRoot);
  if (!wired) return engine::Result<BakedContent>::Fail(wired.error());
  for (BakedText& text : wired.value()) content.texts.push_back(std::move(text));
  return content;
}

// An empty result means everything is up to date. Pictures are listed before texts, each in baked
// order.
std::vector<std::string> StaleContent(const BakedContent& content, const std::string& assetsRoot) {
  std::vector<std::string> stale;
  for (const BakedPicture& picture : content.pictures) {
    const std::string why = PictureDifference(*picture.picture, FileOf(assetsRoot, PictureFile(picture)));
    if (!why.empty()) stale.push_back(PictureFile(picture) + ": " + why);
  }
  for (const BakedText& text : content.texts) {
    std::string committed;
    if (!ReadText(FileOf(assetsRoot, text.file), committed))
      stale.push_back(text.file + ": missing");
    else if (committed != text.text)
      stale.push_back(text.file + ": differs from what the baker writes");
  }
  return stale;
}

// Stops at the first failure and leaves the files written so far in place; a later run skips those
// that already match.
engine::Status WriteContent(const BakedContent& content, const std::string& assetsRoot) {
  std::error_code error;
  for (const BakedPicture& picture : content.pictures) {
    const auto path = FileOf(assetsRoot, PictureFile(picture));
    // The comparison is on decoded pixels, so a PNG that is merely compressed differently is not
    // rewritten.
    if (PictureDifference(*picture.picture, path).empty()) continue;
    std::filesystem::create_directories(path.parent_path(), error);
    if (auto saved = picture.picture->SavePNG(path.string()); !saved) return saved;
  }
  for (const BakedText& text : content.texts) {
    const auto path = FileOf(assetsRoot, text.file);
    std::string committed;
    if (ReadText(path, committed) && committed == text.text) continue;
    // The error code keeps this call from throwing. If the folder could not be made, the stream
    // fails to open and the check after the write reports it.
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text.text;
    if (!file) return engine::Status::Fail(path.string() + ": cannot write the file");
  }
  return engine::Status::Ok();
}
