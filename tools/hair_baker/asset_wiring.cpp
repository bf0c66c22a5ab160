/*
 * Patches the JSON assets that wear baked looks, in memory, and hands back their full new text;
 * writing it to disk is left to the caller. WireAssets parses each file and passes it to WireBonus
 * or WireLevel, which find a head's look by comparing its material path with the one built from
 * the look's name. A file in which no head matches is dropped from the result. The first folder or
 * file that fails ends the whole call, so a caller gets either a complete set of texts or an
 * error.
 */
#include "tools/hair_baker/asset_wiring.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using engine::Json;

constexpr float kVfxLighten = 0.35f;  // the gradient's light end: this far towards white
constexpr int kJsonIndent = 2;
const char* const kExtensionKind = "HairExtensionBonusLevelSettings";

// Alpha is dropped. The buffer holds exactly '#', six digits and the terminator.
std::string Hex(const engine::Color& c) {
  const engine::Color32 b = c.ToColor32();
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", b.r, b.g, b.b);
  return text;
}

// Null when the material is absent, not a string or not a baked one. The result points into
// `looks`, so the vector must not change while it is in use.
const LookWiring* LookOfMaterial(const std::vector<LookWiring>& looks, const Json& head) {
  auto material = head.find("HairMaterial");
  if (material == head.end() || !material->is_string()) return nullptr;
  for (const LookWiring& look : looks)
    if (*material == HairMaterialPath(look.look)) return &look;
  return nullptr;
}

void WireHead(Json& head, const LookWiring& look) {
  head["VFXColor"] = VfxGradient(look.color);
  head["numOfPixels"] = look.numOfPixels;
}

// Each returns whether the asset wears a baked look (and so is the baker's to rewrite).
bool WireLevel(Json& level, const std::vector<LookWiring>& looks) {
  auto head = level.find("HeadData");
  if (head == level.end() || !head->is_object()) return false;
  const LookWiring* look = LookOfMaterial(looks, *head);
  if (!look) return false;
  WireHead(*head, *look);
  // Only haircuts have a Starting_32 picture baked, so an extension level keeps the value it has.
  if (look->kind == StyleKind::Haircut) level["EvalData"]["Starting_32"] = HairPicturePath(look->look, "Starting_32");
  return true;
}

bool WireBonus(Json& bonus, const std::vector<LookWiring>& looks) {
  auto heads = bonus.find("characters");
  if (heads == bonus.end() || !heads->is_array()) return false;
  Json hairs = Json::array();
  bool anyLook = false, allLaid = true;
  for (Json& head : *heads) {
    const LookWiring* look = head.is_object() ? LookOfMaterial(looks, head) : nullptr;
    if (look) WireHead(head, *look);
    anyLook = anyLook || look;
    // One head with a haircut or an unknown material clears this for good.
    allLaid = allLaid && look && look->kind == StyleKind::Extension;
    if (look) hairs.push_back(HairPicturePath(look->look, "mainTexture"));
  }
  // The list is replaced only as a whole, so that hairs[i] belongs to characters[i]. With two
  // extension heads and one unknown, `hairs` holds two paths and is discarded.
  if (bonus.value("kind", "") == kExtensionKind && allLaid) bonus["hairs"] = hairs;
  return anyLook;
}

}  // namespace

Json VfxGradient(const engine::Color& hair) {
  // Black hair, for example, runs from #000000 to #595959 (0.35 * 255 = 89).
  const engine::Color light = engine::Color::Lerp(hair, engine::Color::white(), kVfxLighten);
  Json gradient = Json::object();
  gradient["colorKeys"] =
      Json::array({Json{{"color", Hex(hair)}, {"time", 0.0}}, Json{{"color", Hex(light)}, {"time", 1.0}}});
  gradient["alphaKeys"] = Json::array({Json{{"alpha", 1.0}, {"time", 0.0}}, Json{{"alpha", 1.0}, {"time", 1.0}}});
  return gradient;
}

engine::Result<std::vector<BakedText>> WireAssets(const std::vector<LookWiring>& looks, const std::string& assetsRoot) {
  using Wired = engine::Result<std::vector<BakedText>>;
  std::vector<BakedText> texts;
  for (const std::string& folder : WiredFolders()) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception, and the check after the loop reports it.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(assetsRoot) / folder, error))
      if (entry.path().extension() == ".json") files.push_back(entry.path());
    if (error) return Wired::Fail(assetsRoot + "/" + folder + ": " + error.message());
    // Directory order is unspecified; sorting keeps the order of the texts, and which error comes
    // first, the same on each run.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
      std::ifstream file(path);
      std::stringstream text;
      text << file.rdbuf();
      auto json = engine::ParseJson(text.str());
      if (!json) return Wired::Fail(path.string() + ": " + json.error());
      Json asset = std::move(json.value());
      if (!asset.is_object()) return Wired::Fail(path.string() + ": expected an object");
      // The asset's content decides how it is wired, not the folder it lies in.
      const bool wired = asset.contains("characters") ? WireBonus(asset, looks) : WireLevel(asset, looks);
      if (wired) texts.push_back({folder + "/" + path.filename().string(), asset.dump(kJsonIndent) + "\n"});
    }
  }
  return texts;
}
