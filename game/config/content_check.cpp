/*
 * Loads the game's configuration assets one after another and gathers messages about broken rules
 * instead of stopping at the first. Run starts from the GameData JSON, reads its sections, follows
 * the paths in gameSettings to level lists, bonus settings and faces, and then turns to the level
 * folder named by the global config. The checks share state: templates_ must be read before a
 * stage sequence is checked, the two material maps are filled while lists and bonuses are checked
 * and compared afterwards, and checkedLevels_ keeps the folder walk from repeating levels.
 * CheckContent appends the meta content's faults at the end.
 */
#include "game/config/content_check.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "engine/core/scene.h"
#include "engine/graphics/material.h"
#include "engine/graphics/pictures.h"
#include "engine/resources/resources.h"
#include "game/config/bonus_level_settings.h"
#include "game/config/character_face_animation_settings.h"
#include "game/config/evaluate_data.h"
#include "game/config/game_data.h"
#include "game/config/global_config.h"
#include "game/config/level_content_rules.h"
#include "game/config/level_settings.h"
#include "game/config/material_asset.h"
#include "game/config/meta_content_check.h"
#include "game/config/reward_content_rules.h"
#include "game/mechanics/beard_coverage.h"
#include "game/mechanics/head_mesh.h"
#include "game/scenes/beard_layout.h"

namespace {

namespace fs = std::filesystem;
using Faults = std::vector<std::string>;

// The blend shapes of the customer's head: BuildHeadMesh makes one per name, and every head
// template ("Head_Default") is built from it.
constexpr int kHeadBlendShapes = static_cast<int>(kHeadBlendShapeNames.size());
// Longest plausible times: a face reacts in moments, a bonus countdown lasts minutes. Anything
// longer is a slip of the keyboard that would freeze a face or a level.
constexpr float kLongestFaceSeconds = 10.0f;
// CheckBonus reports a longer countdown but accepts exactly this value.
constexpr float kLongestBonusSeconds = 600.0f;
// Gradient keys live on 0..1, and so do alphas.
constexpr float kGradientStart = 0.0f;
constexpr float kGradientEnd = 1.0f;
// CheckFaces requires an entry for each of these; other face types may be absent without a fault.
constexpr CharacterFaceAnimationType kFacesTheCustomerShows[] = {
    CharacterFaceAnimationType::Idle, CharacterFaceAnimationType::Angry, CharacterFaceAnimationType::Good};
// The only files the level folder may hold: "Level_" and digits, a JSON asset each.
constexpr std::string_view kLevelFilePrefix = "Level_";
constexpr std::string_view kLevelFileExtension = ".json";

// Gives the JSON file's path for messages. The same string is the key of checkedLevels_, so both
// sides of that lookup must go through here.
std::string File(const std::string& resourcePath) { return engine::Resources::FilePath(resourcePath, ".json"); }

// Both ends are inside: 0 and 1 pass, 1.01 does not. A NaN fails the comparisons and so counts as
// outside.
bool OnGradient(float value) { return value >= kGradientStart && value <= kGradientEnd; }

// Accepts exactly the prefix, one or more digits and the extension. "Level_7.json" has 12
// characters against 11 for prefix plus extension, which leaves one digit to test.
bool IsLevelFileName(const std::string& name) {
  // Strictly longer, because all_of is true for an empty range: without this test "Level_.json"
  // would pass with no digit at all.
  if (name.size() <= kLevelFilePrefix.size() + kLevelFileExtension.size()) return false;
  if (name.compare(0, kLevelFilePrefix.size(), kLevelFilePrefix) != 0) return false;
  if (name.compare(name.size() - kLevelFileExtension.size(), kLevelFileExtension.size(), kLevelFileExtension) != 0)
    return false;
  const auto digits =
      name.substr(kLevelFilePrefix.size(), name.size() - kLevelFilePrefix.size() - kLevelFileExtension.size());
  // std::isdigit is undefined for negative values, which a plain char of a non-ASCII file name can
  // be; hence unsigned char.
  return std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Walks the assets once, collecting faults; each check names the file it reads.
class ContentChecker {
 public:
  // A missing or malformed GameData file costs only the checks of its sections; the global config
  // and the level folder are looked at either way. Templates come before settings, since stage
  // kinds are looked up in templates_, and the material comparison comes after settings, which
  // fill both maps.
  Faults Run() {
    gameDataFile_ = File(GameData::ResourcePath);
    auto json = engine::Resources::LoadJson(GameData::ResourcePath);
    if (!json) {
      Fault(json.error());
    } else if (!json->is_object()) {
      Fault(gameDataFile_ + ": expected an object");
    } else {
      // The result is ignored: a failed read has its fault recorded, and the checks go on with
      // whatever templates_ then holds.
      ReadSection(*json, "templates", templates_);
      CheckTemplates();
      CheckAccessories(*json);
      CheckRewards(*json);
      CheckSettings(*json);
      CheckHairExtensionMaterialsAreTheirOwn();
    }
    CheckGlobalConfig();  // after the level lists, so levels checked there are not checked twice
    return faults_;
  }

 private:
  // Returns nothing, so a void check may write `return Fault(...)` to report and leave in one
  // statement.
  void Fault(std::string message) { faults_.push_back(std::move(message)); }

  // Turns the exception of a failed read into a fault with the file and the section's key, so one
  // bad section does not end the run. False lets a caller skip checks on a value that was not read
  // to the end.
  template <class T>
  bool ReadSection(const engine::Json& json, const char* key, T& into) {
    try {
      config_json::Read(json, key, into);
      return true;
    } catch (const std::exception& e) {
      Fault(gameDataFile_ + ": \"" + key + "\": " + e.what());
      return false;
    }
  }

  // --- references ---
  void CheckTemplate(const std::string& where, const engine::TemplateRef& ref, const std::string& what) {
    if (!ref) {
      Fault(where + ": " + what + " names no template");
    } else if (!engine::Templates::Has(ref.name)) {
      Fault(where + ": " + what + " \"" + ref.name + "\" is not a registered template");
    }
  }

  // Loads a picture; its size, or {0, 0} after reporting the fault.
  std::pair<int, int> CheckPicture(const std::string& where, const std::string& path, const std::string& what) {
    if (path.empty()) {
      Fault(where + ": " + what + " names no picture");
      return {0, 0};
    }
    auto picture = engine::Pictures::Load(path);
    if (!picture) {
      Fault(where + ": " + what + ": " + picture.error());
      return {0, 0};
    }
    // Callers test the first number for 0 to learn whether the load failed, so that a picture
    // already reported is not also compared by size.
    return {picture.value()->width(), picture.value()->height()};
  }

  // An empty path or an unreadable asset gives nullopt. An unknown shader or composer, or a bad
  // texture, is reported and the material still returned, so the caller can go on to its own
  // texture checks.
  std::optional<MaterialAsset> CheckMaterial(const std::string& where, const std::string& path,
                                             const std::string& what) {
    if (path.empty()) {
      Fault(where + ": " + what + " names no material");
      return std::nullopt;
    }
    auto material = MaterialAsset::Read(path);
    if (!material) {
      Fault(where + ": " + what + ": " + material.error());
      return std::nullopt;
    }
    if (!MaterialAsset::IsKnownShader(material->shader))
      Fault(File(path) + ": unknown shader \"" + material->shader + "\"");
    // A composer is optional, so an empty name passes.
    if (!material->composer.empty() && !engine::MaterialComposers::Has(material->composer))
      Fault(File(path) + ": unknown composer \"" + material->composer + "\"");
    // A property that is present must name a picture that loads; an empty path here is a fault,
    // unlike a property left out.
    for (const auto& [property, picture] : material->textures)
      CheckPicture(File(path), picture, "texture \"" + property + "\"");
    return material.value();
  }

  // --- stage sequences ---
  void CheckSequence(const std::string& where, const std::vector<WorkType>& sequence) {
    // These rules are common to regular and bonus levels; those that differ come from
    // level_content_rules in the callers. An empty sequence gives just this fault, as the loop has
    // nothing to visit.
    if (sequence.empty()) Fault(where + ": the stage sequence is empty");
    std::set<WorkType> seen;
    for (WorkType kind : sequence) {
      const std::string name(WorkTypeName(kind));
      if (kind == WorkType::None) Fault(where + ": \"None\" is not a stage");
      // insert's second is false when the kind is already in the set: for Foam, Shaving, Foam the
      // third stage is reported.
      if (!seen.insert(kind).second) Fault(where + ": stage kind " + name + " occurs twice in the sequence");
      // Two things can be missing: GameData may list no tool for the kind, or it may name a
      // template that the registry lacks. Each has its own message.
      auto tool = templates_.GetTool(kind);
      if (!tool)
        Fault(where + ": stage kind " + name + " has no tool template in " + gameDataFile_);
      else if (!engine::Templates::Has(tool.name))
        Fault(where + ": the tool template \"" + tool.name + "\" of " + name + " is not registered");
    }
  }

  bool Has(const std::vector<WorkType>& sequence, WorkType kind) {
    return std::find(sequence.begin(), sequence.end(), kind) != sequence.end();
  }

  // --- heads ---
  void CheckHead(const std::string& where, const HeadData& head, bool orderedHairNeeded) {
    CheckTemplate(where, head.SkinMeshRenderer, "SkinMeshRenderer");
    CheckMaterial(where, head.SkinsPath, "Skins");
    if (head.numOfPixels <= 0) Fault(where + ": numOfPixels must be above 0");
    if (head.VFXColor.colorKeys.empty()) Fault(where + ": VFXColor has no colour key");
    for (const auto& key : head.VFXColor.colorKeys)
      if (!OnGradient(key.time))
        Fault(where + ": VFXColor: a colour key's time " + Number(key.time) + " is not in 0..1");
    // A gradient without alpha keys passes; where there are keys, both time and alpha must lie in
    // 0..1.
    for (const auto& key : head.VFXColor.alphaKeys) {
      if (!OnGradient(key.time))
        Fault(where + ": VFXColor: an alpha key's time " + Number(key.time) + " is not in 0..1");
      if (!OnGradient(key.alpha)) Fault(where + ": VFXColor: an alpha " + Number(key.alpha) + " is not in 0..1");
    }
    auto hair = CheckMaterial(where, head.HairMaterialPath, "HairMaterial");
    // The fault is already recorded, and the picture checks below need the material.
    if (!hair) return;
    // Faults from here on name the material's file, since the texture paths are written there and
    // not in the level.
    const std::string hairFile = File(head.HairMaterialPath);
    const auto main = CheckPicture(hairFile, hair->GetTexture(HeadData::MainTextureName), HeadData::MainTextureName);
    // Regular levels need an OrderedHair picture. Bonus heads may leave it out, but when they have
    // one it must load and match in size like the others.
    if (!orderedHairNeeded && hair->GetTexture(HeadData::OrderedHairName).empty()) return;
    const auto ordered = CheckPicture(hairFile, hair->GetTexture(HeadData::OrderedHairName), HeadData::OrderedHairName);
    // Compared only when both pictures loaded, since a failed load gives width 0. Width and height
    // must both agree: 512x256 against 256x512 is a fault.
    if (main.first && ordered.first && main != ordered)
      Fault(hairFile + ": mainTexture is " + Size(main) + " but OrderedHair is " + Size(ordered));
  }

  // Formatted as JSON writes it, so a half reads 0.5 and not 0.500000 as std::to_string would
  // give.
  static std::string Number(float value) { return engine::Json(value).dump(); }

  static std::string Size(std::pair<int, int> size) {
    return std::to_string(size.first) + "x" + std::to_string(size.second);
  }

  // --- levels ---
  void CheckLevel(const std::string& path, const LevelSettings& level) {
    const std::string where = File(path);
    // Marked before the checks, so that CheckLevelFolder skips this level even when it has faults.
    checkedLevels_.insert(where);
    CheckSequence(where, level.WorkTypeSequence);
    for (auto& fault : level_content_rules::CheckRegularLevel(where, level.WorkTypeSequence)) Fault(std::move(fault));
    CheckHead(where, level.HeadData, true);
    // One user per material is kept: a later level with the same material replaces the earlier
    // file name, which is enough for a message that names one example.
    otherMaterials_[level.HeadData.HairMaterialPath] = where;
    if (level.Money.moneyForRound < 0) Fault(where + ": moneyForRound must not be negative");
    if (Has(level.WorkTypeSequence, WorkType::HairColor) && level.Colors.empty())
      Fault(where + ": a HairColor stage needs at least one colour in Colors");

    if (level.EvalData.Starting_32Path.empty()) {
      Fault(where + ": a regular level needs a starting picture (EvalData.Starting_32)");
    } else {
      auto size = CheckPicture(where, level.EvalData.Starting_32Path, "Starting_32");
      const std::pair<int, int> expected{EvaluateData::PictureSize, EvaluateData::PictureSize};
      // A width of 0 means the failed load has already been reported. With PictureSize at 32, a
      // 64x64 picture is a fault here.
      if (size.first && size != expected)
        Fault(where + ": Starting_32 is " + Size(size) + ", the evaluation compares " + Size(expected) + " pictures");
    }

    // Either stage calls for a beard, while a beard calls for both stages. Foam alone with a
    // picture is therefore reported in the first branch below, and Foam alone without one in the
    // second.
    const bool beardStages =
        Has(level.WorkTypeSequence, WorkType::Foam) || Has(level.WorkTypeSequence, WorkType::Shaving);
    if (!level.BreadPath.empty()) {
      // The cells are counted only when the picture loads, so a missing file is not reported a
      // second time by the sprite load.
      if (CheckPicture(where, level.BreadPath, "Bread").first) CheckBeardTargets(where, level.BreadPath);
      if (!Has(level.WorkTypeSequence, WorkType::Foam) || !Has(level.WorkTypeSequence, WorkType::Shaving))
        Fault(where + ": a level with a beard needs both a Foam and a Shaving stage");
    } else if (beardStages) {
      Fault(where + ": Foam and Shaving stages need a beard (Bread)");
    }
  }

  // The foam stage ends when the last foam target is foamed: a beard must leave at least one.
  void CheckBeardTargets(const std::string& where, const std::string& path) {
    // CountCells is given a sprite, so the picture is loaded again in that form, with a failure
    // message of its own.
    auto beard = engine::Pictures::LoadSprite(path);
    if (!beard) return Fault(where + ": Bread: " + beard.error());
    // Placement and cell points come from beard_layout and not from numbers kept here, so a change
    // of that layout reaches this count by itself.
    auto targets = beard_coverage::CountCells(*beard.value(), beard_layout::Placement(), beard_layout::CellPoints(),
                                              where + ": Bread \"" + path + "\"");
    if (!targets) return Fault(targets.error());
    if (targets.value() == 0)
      Fault(where + ": Bread \"" + path +
            "\" covers no cell of the beard grid: it gives no foam target and the foam stage could never end");
  }

  // `from`: where the asset is named ("<GameData file>: gameSettings.AB_levels[0]"), for the faults
  // of an asset that cannot be loaded.
  void CheckLevelList(const std::string& path, const std::string& from) {
    const std::string where = File(path);
    auto json = engine::Resources::LoadJson(path);
    if (!json) return Fault(from + ": " + json.error());
    // For anything but an object configs is just end(), and the tests below return before it could
    // be dereferenced.
    auto configs = json->is_object() ? json->find("configs") : json->end();
    if (!json->is_object() || configs == json->end() || !configs->is_array())
      return Fault(where + ": expected an object with a \"configs\" array");
    if (configs->empty()) return Fault(where + ": the level list is empty");

    int index = 0;
    for (const auto& entry : *configs) {
      // Null and "" both mark the place of a bonus level. The string is read only after is_string,
      // because get would throw on another type.
      const bool bonus = entry.is_null() || (entry.is_string() && entry.get<std::string>().empty());
      if (bonus && index == 0) Fault(where + ": level number 0 (the first entry) must not be a bonus level");
      if (!bonus) {
        // A number or an object is no bonus mark but a fault; the loop goes on so that later
        // entries are checked too.
        if (!entry.is_string()) {
          Fault(where + ": entry " + std::to_string(index) + " must be a resource path or null");
        } else {
          // A level that fails to load is reported under its place in the list and does not enter
          // checkedLevels_, so the folder walk tries it again if it lies there.
          auto level = LevelSettings::Load(entry.get<std::string>());
          if (!level)
            Fault(where + ": configs[" + std::to_string(index) + "]: " + level.error());
          else
            CheckLevel(entry.get<std::string>(), level.value());
        }
      }
      // Bonus entries count too, so the number in a message is the position in configs: in
      // ["Level_1", null, 5] the fault names entry 2.
      ++index;
    }
  }

  // --- bonus levels ---
  void CheckBonus(const std::string& path, size_t slot, const std::string& from) {
    const std::string where = File(path);
    auto loaded = BonusLevelSettings::Load(path);
    if (!loaded) return Fault(from + ": " + loaded.error());
    // The reference points into the object that `loaded` holds and keeps its dynamic type, which
    // the casts below depend on.
    const BonusLevelSettings& bonus = *loaded.value();
    CheckSequence(where, bonus.workTypeSequence);
    for (auto& fault : level_content_rules::CheckBonusLevel(where, bonus.workTypeSequence)) Fault(std::move(fault));
    NoteSharedMaterials(where, bonus);
    if (bonus.durationSeconds <= 0.0f) Fault(where + ": durationSeconds must be above 0");
    if (bonus.durationSeconds > kLongestBonusSeconds)
      Fault(where + ": durationSeconds " + Number(bonus.durationSeconds) + " is longer than " +
            Number(kLongestBonusSeconds) + " s");
    if (bonus.Money.moneyForRound < 0) Fault(where + ": moneyForRound must not be negative");
    if (bonus.characters.empty()) Fault(where + ": characters is empty: a bonus level needs heads to draw");
    for (const auto& head : bonus.characters) CheckHead(where, head, false);

    // The game picks bonus settings by position, with index 1 for the hair extension (see
    // GameData::Settings::bonusLevelSettings), so the kind in this slot has to fit.
    const bool hairExtensionSlot = slot == 1;
    // Null for settings of another kind; the checks after the early return concern hair-extension
    // settings only.
    auto* extension = dynamic_cast<const HairExtensionBonusLevelSettings*>(&bonus);
    if (hairExtensionSlot && !extension)
      Fault(where + ": the second bonus settings must be of kind " + HairExtensionBonusLevelSettings::Kind);
    if (!extension) return;
    // One hair picture per head: three heads with two pictures is a fault, and the two pictures
    // are still checked.
    if (extension->hairs.size() != bonus.characters.size())
      Fault(where + ": hairs has " + std::to_string(extension->hairs.size()) + " pictures for " +
            std::to_string(bonus.characters.size()) + " heads");
    for (const auto& hair : extension->hairs) CheckPicture(where, hair, "hairs");
    for (const auto& head : bonus.characters) extensionMaterials_[head.HairMaterialPath] = where;
  }

  // Records the heads of other bonus settings as users whose materials the hair-extension bonus
  // must not touch. Extension settings are left out, or their heads would be reported as clashing
  // with themselves.
  void NoteSharedMaterials(const std::string& where, const BonusLevelSettings& bonus) {
    if (dynamic_cast<const HairExtensionBonusLevelSettings*>(&bonus)) return;
    for (const auto& head : bonus.characters) otherMaterials_[head.HairMaterialPath] = where;
  }

  // The hair-extension bonus swaps "mainTexture" of its heads' shared materials, so no other head
  // may use those materials.
  void CheckHairExtensionMaterialsAreTheirOwn() {
    // The maps are keyed by the material path as the assets write it. A shared material gives one
    // fault, naming one user from each side.
    for (const auto& [material, usedBy] : otherMaterials_)
      if (auto it = extensionMaterials_.find(material); it != extensionMaterials_.end())
        Fault(usedBy + ": HairMaterial \"" + material + "\" is also a hair-extension head's material (" + it->second +
              "), whose mainTexture that bonus level replaces");
  }

  // --- faces ---
  void CheckFaces(const std::string& path, const std::string& from) {
    const std::string where = File(path);
    auto faces = CharacterFaceAnimationSettings::Load(path);
    if (!faces) return Fault(from + ": " + faces.error());
    // An empty list gives this fault and then one more for each needed face, since `seen` stays
    // empty.
    if (faces->Entries().empty()) Fault(where + ": the face list is empty");
    std::set<CharacterFaceAnimationType> seen;
    for (const auto& entry : faces->Entries()) {
      const std::string face = "face " + std::string(CharacterFaceAnimationTypeName(entry.type));
      if (!seen.insert(entry.type).second) Fault(where + ": " + face + " has two entries; only the first is used");
      for (const auto& shape : entry.blendShapesAnimation) CheckFaceShape(where + ": " + face, shape);
    }
    // Relies on `seen` being complete, so it has to follow the loop over the entries.
    for (auto needed : kFacesTheCustomerShows) {
      if (!seen.count(needed))
        Fault(where + ": there is no face " + std::string(CharacterFaceAnimationTypeName(needed)) +
              " (the customer shows Idle, Angry and Good)");
    }
  }

  void CheckFaceShape(const std::string& where, const CharacterFaceAnimationSettings::BlendShapeAnimation& shape) {
    // The index is a position in kHeadBlendShapeNames, so with n names the highest valid one is n
    // - 1.
    if (shape.index < 0 || shape.index >= kHeadBlendShapes)
      Fault(where + ": blend-shape index " + std::to_string(shape.index) + " is not one of the head's 0.." +
            std::to_string(kHeadBlendShapes - 1));
    const NumberAnimationData& animation = shape.animation;
    // Zero passes for both: a shape may change at once and without delay.
    if (animation.duration < 0.0f || animation.delay < 0.0f)
      Fault(where + ": durations and delays must not be negative");
    // Duration and delay are judged separately, so 10 s of each still passes.
    if (animation.duration > kLongestFaceSeconds || animation.delay > kLongestFaceSeconds)
      Fault(where + ": a duration or delay is longer than " + Number(kLongestFaceSeconds) + " s");
  }

  // --- GameData sections ---
  void CheckTemplates() {
    CheckTemplate(gameDataFile_, templates_.character, "templates.character");
    // Covers the listed tools whether or not a level uses them; CheckSequence goes the other way,
    // from the stages in use to their tools.
    for (const auto& entry : templates_.ToolControllers)
      CheckTemplate(gameDataFile_, entry.tool, "the tool of " + std::string(WorkTypeName(entry.type)));
  }

  void CheckAccessories(const engine::Json& json) {
    GameData::Accessories accessories;
    if (!ReadSection(json, "accessories", accessories)) return;
    if (accessories.AccessoryPairs.empty()) Fault(gameDataFile_ + ": AccessoryPairs is empty");
    int index = 0;
    for (const auto& accessory : accessories.AccessoryPairs) {
      // The number starts at 0 and matches the position in AccessoryPairs; the increment here must
      // run once per entry.
      const std::string what = "accessory " + std::to_string(index++);
      // Accessories::GetPercent treats 0 or less as already complete, so such an accessory would
      // show as full without a single star.
      if (accessory.starsToUnlock <= 0) Fault(gameDataFile_ + ": " + what + ": starsToUnlock must be above 0");
      CheckTemplate(gameDataFile_, accessory.accessoryObject, what + " accessoryObject");
      CheckPicture(gameDataFile_, accessory.accessoryImagePath, what + " accessoryImage");
    }
  }

  void CheckRewards(const engine::Json& json) {
    GameData::Chests chests;
    GameData::Accessories accessories;
    if (!ReadSection(json, "chest", chests)) return;
    std::vector<std::string> names;
    try {
      config_json::Read(json, "accessories", accessories);  // its faults are CheckAccessories' to report
    } catch (const std::exception&) {
    }
    // Runs after a failed read too, so the chest rules are still applied, with whatever names were
    // read.
    for (const auto& accessory : accessories.AccessoryPairs) names.push_back(accessory.accessoryObject.name);
    for (auto& fault : reward_content_rules::Check(gameDataFile_, chests, names)) Fault(std::move(fault));
  }

  void CheckSettings(const engine::Json& json) {
    // Holds plain paths, where GameData::Settings holds loaded assets. GameData::Load gives up at
    // the first asset that fails; here each is loaded on its own and the rest are still checked.
    GameData::SettingsPaths settings;
    if (!ReadSection(json, "gameSettings", settings)) return;
    if (settings.AB_levels.empty()) Fault(gameDataFile_ + ": gameSettings.AB_levels names no level list");
    for (size_t i = 0; i < settings.AB_levels.size(); ++i)
      CheckLevelList(settings.AB_levels[i], gameDataFile_ + ": gameSettings.AB_levels[" + std::to_string(i) + "]");

    // The game picks by index, so the count matters; the loop below still checks the settings that
    // are there, however many.
    if (settings.AB_BonusLvls.size() != 2)
      Fault(gameDataFile_ + ": gameSettings.AB_BonusLvls must name two bonus settings (haircut, hair extension), not " +
            std::to_string(settings.AB_BonusLvls.size()));
    for (size_t slot = 0; slot < settings.AB_BonusLvls.size(); ++slot)
      CheckBonus(settings.AB_BonusLvls[slot], slot,
                 gameDataFile_ + ": gameSettings.AB_BonusLvls[" + std::to_string(slot) + "]");

    // GameData::Load accepts an empty path here and leaves the face settings at their default;
    // this check is stricter.
    if (settings.characterFaceAnimationSettings.empty())
      Fault(gameDataFile_ + ": gameSettings.characterFaceAnimationSettings names no asset");
    else
      CheckFaces(settings.characterFaceAnimationSettings,
                 gameDataFile_ + ": gameSettings.characterFaceAnimationSettings");
  }

  void CheckGlobalConfig() {
    auto config = GlobalConfig::Load();
    // The folder's name comes from this config, so without it the folder walk is left out.
    if (!config) return Fault(config.error());
    CheckLevelFolder(config->pathLevel);
  }

  // Every asset under pathLevel is taken for a level, so nothing else may lie there, and each one
  // must be a sound level even when no list names it.
  void CheckLevelFolder(const std::string& folder) {
    const std::string where = File(GlobalConfig::ResourcePath) + ": pathLevel \"" + folder + "\"";
    // Joined to the resources root for the file system, while `prefix` below stays a resource
    // path, the form LevelSettings::Load takes.
    const fs::path dir = fs::path(engine::Resources::Root()) / folder;
    std::error_code error;
    // This overload returns false instead of throwing, so a path that cannot be examined is
    // reported like a missing folder.
    if (!fs::is_directory(dir, error)) return Fault(where + ": " + dir.string() + ": no such folder");
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(dir, error)) entries.push_back(entry.path());
    // A directory is listed in no fixed order; sorting makes the faults come out alike on each
    // run. The order is by text, so Level_10 comes before Level_2.
    std::sort(entries.begin(), entries.end());
    std::string prefix = folder;
    // pathLevel may end in a slash or not: "Levels" and "Levels/" both lead to "Levels/Level_3".
    // An empty folder gets no slash, which would put one at the start of the path.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    for (const auto& entry : entries) {
      const std::string name = entry.filename().string();
      // A subfolder fails the first test whatever its name, and a leftover such as
      // Level_3.json.bak fails the second.
      if (!fs::is_regular_file(entry, error) || !IsLevelFileName(name)) {
        Fault(entry.string() + ": a stray file in the level folder (only Level_NN.json level assets may lie there)");
        continue;
      }
      const std::string path = prefix + entry.stem().string();
      // Levels that a list has covered are skipped; the match is on the path as File writes it.
      if (checkedLevels_.count(File(path))) continue;
      auto level = LevelSettings::Load(path);
      if (!level) {
        Fault(level.error());
      } else {
        CheckLevel(path, level.value());
      }
    }
  }

  Faults faults_;
  // Set first in Run, because the faults about GameData's sections and about missing tools quote
  // it.
  std::string gameDataFile_;
  // Read once, then consulted by CheckSequence for regular and bonus levels alike.
  GameData::Templates templates_;
  std::map<std::string, std::string> extensionMaterials_;  // material path -> bonus settings file
  std::map<std::string, std::string> otherMaterials_;      // material path -> a file of another head
  std::set<std::string> checkedLevels_;                    // files of the levels already checked
};

}  // namespace

// Each call uses a fresh checker, so nothing carries over between runs. CheckMetaContent runs
// whatever the first part found.
std::vector<std::string> CheckContent() {
  std::vector<std::string> faults = ContentChecker().Run();
  // The returned vector lives until the loop ends, so its strings can be moved out.
  for (std::string& fault : CheckMetaContent()) faults.push_back(std::move(fault));
  return faults;
}
