/*
 * Builds prizes from JSON assets and delivers them. Load chooses the class from the asset's "kind"
 * string, lets ReadJson fill the fields all kinds share and records the path last, so a caller
 * gets either a filled prize or an error. PickUp then differs by class: money goes to MoneyLogic,
 * while the item kinds write an unlock and a selection to the player's data.
 */
#include "game/rewards/prize.h"

#include "engine/base/log.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/config/asset_refs.h"
#include "game/config/config_json.h"
#include "game/config/collection_data.h"  // the JSON form of CustomPair
#include "game/config/game_data.h"
#include "game/config/money_logic.h"
#include "game/config/player_statistics.h"

// --- IPrize ---

std::shared_ptr<engine::Sprite> IPrize::Sprite() const { return LoadSpriteOrNull(prizeSprite); }

void IPrize::SetUp(const engine::Ref<engine::Image>& rewardHolder, const engine::Ref<engine::Text>& valueHolder) {
  if (rewardHolder) rewardHolder->sprite = Sprite();
  // A value of 150 becomes the text "150"; 0 clears the text, so a holder reused for an item prize
  // keeps no old number.
  if (valueHolder) valueHolder->text = moneyValue != 0 ? std::to_string(moneyValue) : std::string();
}

// Exceptions thrown while reading a member pass through here to Load, which turns them into a
// failed result.
void IPrize::ReadJson(const engine::Json& j) {
  config_json::RequireObject(j, "a prize");
  config_json::Read(j, "prizeSprite", prizeSprite);
  config_json::Read(j, "moneyValue", moneyValue);
  config_json::Read(j, "_accessoryObject", _accessoryObject);
}

engine::Result<std::shared_ptr<IPrize>> IPrize::Load(const std::string& resourcePath) {
  using R = engine::Result<std::shared_ptr<IPrize>>;
  auto json = engine::Resources::LoadJson(resourcePath);
  if (!json) return R::Fail(json.error());
  const std::string file = engine::Resources::FilePath(resourcePath, ".json");
  if (!json->is_object()) return R::Fail(file + ": a prize must be an object");
  auto kind = json->find("kind");
  if (kind == json->end() || !kind->is_string()) return R::Fail(file + ": \"kind\" must name the prize's class");

  std::shared_ptr<IPrize> prize;
  const std::string name = kind->get<std::string>();
  // The match is exact, including case. A new prize class needs its own branch here, or its assets
  // fail as an unknown kind.
  if (name == MoneyPrize::Kind) {
    prize = std::make_shared<MoneyPrize>();
  } else if (name == AccessoryPrize::Kind) {
    prize = std::make_shared<AccessoryPrize>();
  } else if (name == BlanketPrize::Kind) {
    prize = std::make_shared<BlanketPrize>();
  } else if (name == MaskPrize::Kind) {
    prize = std::make_shared<MaskPrize>();
  } else {
    return R::Fail(file + ": unknown prize kind \"" + name + "\"");
  }
  try {
    prize->ReadJson(json.value());
  } catch (const std::exception& e) {
    return R::Fail(file + ": " + e.what());
  }
  prize->resourcePath_ = resourcePath;
  return prize;
}

engine::Result<std::vector<std::shared_ptr<IPrize>>> IPrize::LoadAll(const std::vector<std::string>& paths,
                                                                     const std::string& what) {
  using R = engine::Result<std::vector<std::shared_ptr<IPrize>>>;
  std::vector<std::shared_ptr<IPrize>> prizes;
  // Stops at the first bad entry and returns no partial list. Positions count from 0, so a failure
  // in the second path of "_onePrize" is reported as "_onePrize[1]" with its cause.
  for (size_t i = 0; i < paths.size(); ++i) {
    if (paths[i].empty()) return R::Fail(what + "[" + std::to_string(i) + "] names no prize");
    auto prize = Load(paths[i]);
    if (!prize) return R::Fail(what + "[" + std::to_string(i) + "]: " + prize.error());
    prizes.push_back(std::move(prize.value()));
  }
  return prizes;
}

// --- the kinds ---

void MoneyPrize::PickUp(glm::vec3 pos) { MoneyLogic::AddForwardMoney(moneyValue, pos); }

void AccessoryPrize::PickUp(glm::vec3 /*pos*/) {
  // Unlocked and worn in one commit: a crash between the two never leaves a won item unworn.
  PlayerStatistics::OneStep step;
  GameData::GetAccessories().UnlockAccessory(_accessoryObject);
  PlayerStatistics::SetCurAccessory(_accessoryObject.Accesorie);
}

// The blanket is unlocked under Name() but applied by its Skin, while the other item kinds apply
// Accesorie.
void BlanketPrize::PickUp(glm::vec3 /*pos*/) {
  // Declared before the two writes so that both fall within its lifetime and share one commit.
  PlayerStatistics::OneStep step;
  PlayerStatistics::AddUnlocked(_accessoryObject.Name(), true);
  PlayerStatistics::SetTextureBlanket(_accessoryObject.Skin);
}

void MaskPrize::PickUp(glm::vec3 /*pos*/) {
  PlayerStatistics::OneStep step;
  PlayerStatistics::AddUnlocked(_accessoryObject.Name(), true);
  PlayerStatistics::SetMask(_accessoryObject.Accesorie);
}
