/*
 * Loads bonus level settings and draws their heads. Load picks the class from the JSON, creates it
 * and fills it through the virtual ReadJson, so a derived kind reads the shared members first and
 * then its own. The haircut kind can derive each head's pixel count from its hair picture, while
 * the hair-extension kind remembers its last draw and changes the drawn head's material.
 */
#include "game/config/bonus_level_settings.h"

#include "engine/base/log.h"
#include "engine/core/time.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture2d.h"
#include "engine/resources/resources.h"
#include "game/config/asset_refs.h"
#include "game/config/config_json.h"

// --- BonusLevelSettings ---

HeadData BonusLevelSettings::GetRandomCharacter() {
  if (characters.empty()) {
    engine::Log::Error("bonus level settings have no heads to draw from");
    return {};
  }
  // Indexing directly with the result relies on Range leaving out its upper bound.
  return characters[engine::Random::Range(0, static_cast<int>(characters.size()))];
}

void BonusLevelSettings::ReadJson(const engine::Json& j) {
  config_json::RequireObject(j, "bonus level settings");
  config_json::Read(j, "workTypeSequence", workTypeSequence);
  config_json::Read(j, "durationSeconds", durationSeconds);
  config_json::Read(j, "characters", characters);
  config_json::Read(j, "Money", Money);
}

engine::Result<std::shared_ptr<BonusLevelSettings>> BonusLevelSettings::Load(const std::string& resourcePath) {
  using R = engine::Result<std::shared_ptr<BonusLevelSettings>>;
  auto json = engine::Resources::LoadJson(resourcePath);
  if (!json) return R::Fail(json.error());
  const std::string file = engine::Resources::FilePath(resourcePath, ".json");

  // A file without "kind" is read as the base class.
  std::string kind = BonusLevelSettings::Kind;
  if (json->is_object() && json->contains("kind")) {
    if (!(*json)["kind"].is_string()) return R::Fail(file + ": \"kind\" must be a class name");
    kind = (*json)["kind"].get<std::string>();
  }
  std::shared_ptr<BonusLevelSettings> settings;
  if (kind == BonusLevelSettings::Kind) {
    settings = std::make_shared<BonusLevelSettings>();
  } else if (kind == ShavingOffBonusLevelSettings::Kind) {
    settings = std::make_shared<ShavingOffBonusLevelSettings>();
  } else if (kind == HairExtensionBonusLevelSettings::Kind) {
    settings = std::make_shared<HairExtensionBonusLevelSettings>();
  } else {
    return R::Fail(file + ": unknown bonus settings kind \"" + kind + "\"");
  }
  try {
    settings->ReadJson(json.value());
  } catch (const std::exception& e) {
    // Reading reports a wrong form by throwing; here it becomes a failed Result that names the
    // file, and the half-filled settings are dropped.
    return R::Fail(file + ": " + e.what());
  }
  return settings;
}

// --- ShavingOffBonusLevelSettings ---

int ShavingOffBonusLevelSettings::PixelsToCut(int hairPixelCount) {
  // The division rounds down: 299 pixels give 0, 45100 give 150 and 900299 give 3000. The cap
  // starts at 900300, the first count that would give 3001.
  if (hairPixelCount >= FullHeadPixelCount) return HeadData::DefaultNumOfPixels;
  return hairPixelCount / PixelsPerCutUnit;
}

int ShavingOffBonusLevelSettings::CountHairPixels(const engine::Texture2D& picture) {
  int count = 0;
  for (const auto& pixel : picture.GetPixels32())
    if (pixel.a > 0) ++count;
  return count;
}

void ShavingOffBonusLevelSettings::CalcPixels() {
  for (auto& head : characters) {
    auto material = head.HairMaterial();
    auto picture = material ? material->GetTexture2D(HeadData::MainTextureName) : nullptr;
    if (!picture) {
      engine::Log::Error("CalcPixels: head " + head.HairMaterialPath + " has no hair picture");
      // The head keeps the numOfPixels it had, and the remaining heads are still computed.
      continue;
    }
    head.numOfPixels = PixelsToCut(CountHairPixels(*picture));
  }
}

// --- HairExtensionBonusLevelSettings ---

HeadData HairExtensionBonusLevelSettings::GetRandomCharacter() {
  const int count = static_cast<int>(characters.size());
  // The base version logs the error and returns the default head; previousIndex stays as it was.
  if (count == 0) return BonusLevelSettings::GetRandomCharacter();
  // With one head there is nothing else to draw: keep it rather than loop forever.
  int index = 0;
  if (count > 1) {
    // Draws again until the index differs: with three heads and previousIndex 1, the result is 0
    // or 2.
    do {
      index = engine::Random::Range(0, count);
    } while (index == previousIndex);
  }
  previousIndex = index;

  const HeadData& head = characters[index];
  if (index < static_cast<int>(hairs.size())) {
    auto material = head.HairMaterial();
    auto hair = LoadPictureOrNull(hairs[index]);
    // If the material or picture is missing, the texture is left alone and the head is still
    // returned. An empty path in hairs ends up here without a log entry.
    if (material && hair) material->SetTexture(HeadData::MainTextureName, hair);
  } else {
    engine::Log::Error("hair-extension bonus settings have no hair picture for head " + std::to_string(index));
  }
  return head;
}

void HairExtensionBonusLevelSettings::ReadJson(const engine::Json& j) {
  BonusLevelSettings::ReadJson(j);
  config_json::Read(j, "hairs", hairs);
}
