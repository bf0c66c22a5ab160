/*
 * Walks the three reward assets and the chest room's default prize, and gathers faults as text
 * instead of stopping at the first. Check builds a fresh RewardChecker for the call; its
 * constructor fills the table of collection items that CheckPrize looks up later, and Run then
 * goes through the checks in a fixed order. An asset check loads its asset, tests the asset's own
 * lists, and passes the prizes on to CheckPrize. The fault list and the set of prizes already seen
 * are shared by the whole run, so faults come out in the order of the checks.
 */
#include "game/config/reward_content_rules.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/scene.h"
#include "engine/graphics/pictures.h"
#include "engine/resources/resources.h"
#include "game/config/collection_data.h"
#include "game/rewards/chest_prizes_settings.h"
#include "game/rewards/one_chest_settings.h"
#include "game/rewards/prize.h"
#include "game/rewards/wheel_of_fortune_settings.h"
#include "game/scenes/chest_room_screen.h"
#include "game/scenes/wheel_screen.h"

namespace reward_content_rules {
namespace {

using Faults = std::vector<std::string>;
using Prizes = std::vector<std::shared_ptr<IPrize>>;


// Turns a resource path into the .json file path, so that a fault points at a file to open.
std::string File(const std::string& resourcePath) { return engine::Resources::FilePath(resourcePath, ".json"); }

class RewardChecker {
 public:
  RewardChecker(std::string gameDataFile, std::vector<std::string> accessories)
      : gameDataFile_(std::move(gameDataFile)), accessories_(std::move(accessories)) {
    // An item prize gives one of the collection's items: what the tabs list is what exists.
    for (const std::string& path : {TabDataAsset::MasksPath, TabDataAsset::BlanketsPath, TabDataAsset::AccessoriesPath}) {
      auto tab = TabDataAsset::Load(path);
      // The items of a tab that did not load stay out of collection_, so prizes that name them are
      // reported as unknown as well.
      if (!tab) continue;  // the collection's own check reports it
      // Grouped by the item's own kind, not by the tab it was read from; CheckPrize looks items up
      // by that same kind.
      for (const CollectionItemData& item : tab->_customizableItems) collection_[item.kind].push_back(item.Accessory);
    }
  }

  Faults Run(const GameData::Chests& chests) {
    CheckChestPrizes(chests.ChestPrizes);
    CheckOneChest(chests.OneChestSettings);
    CheckWheel(chests.WheelOfFortuneSettings);
    CheckDefaultPrize(scenes::kChestRoomDefaultPrize,
                      "the chest room's default prize (game/scenes/chest_room_screen.h)");
    return faults_;
  }

 private:
  void Fault(std::string message) { faults_.push_back(std::move(message)); }

  // The asset at `path`, or nothing after reporting why not.
  template <class T>
  std::optional<T> Load(const std::string& path, const char* field) {
    // An empty path gets its own message, as there is no file whose load error could be shown.
    if (path.empty()) {
      Fault(gameDataFile_ + ": chest." + field + " names no asset");
      return std::nullopt;
    }
    auto loaded = T::Load(path);
    if (!loaded) {
      Fault(gameDataFile_ + ": chest." + field + ": " + loaded.error());
      return std::nullopt;
    }
    return std::move(loaded.value());
  }

  static bool Names(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
  }

  // --- one prize, wherever it is named
  void CheckPrize(const IPrize& prize) {
    // Several lists may name one prize. insert gives false for a path already in the set, so a
    // prize is checked once in a run and its faults are not repeated.
    if (!checkedPrizes_.insert(prize.ResourcePath()).second) return;
    const std::string where = File(prize.ResourcePath());
    if (prize.prizeSprite.empty()) {
      Fault(where + ": prizeSprite names no picture");
    } else if (auto picture = engine::Pictures::Load(prize.prizeSprite); !picture) {
      Fault(where + ": prizeSprite: " + picture.error());
    }
    const CustomPair& item = prize.Item();
    const std::string kind = prize.KindName();
    if (kind == MoneyPrize::Kind) {
      if (prize.moneyValue <= 0) Fault(where + ": a MoneyPrize must pay more than 0 (moneyValue)");
      if (prize.HasItem()) Fault(where + ": a MoneyPrize names no item (_accessoryObject)");
      // The rules below concern items, so a money prize ends here.
      return;
    }
    if (prize.moneyValue != 0) Fault(where + ": an item prize pays nothing (moneyValue must be 0)");
    // A blanket is identified by its picture (Skin), the other item kinds by their template, so
    // the wrong field is reported for each.
    const bool blanket = kind == BlanketPrize::Kind;
    if (blanket && item.Accesorie) Fault(where + ": a BlanketPrize names a blanket picture (Skin), not a template");
    if (!blanket && !item.Skin.empty()) Fault(where + ": an " + kind + " names a template, not a picture (Skin)");
    if (!prize.HasItem()) return Fault(where + ": an " + kind + " names no item (_accessoryObject)");
    // A kind that is neither BlanketPrize nor AccessoryPrize is looked up among the masks.
    const auto itemKind = blanket                         ? CollectionItemData::Kind::blanket
                          : kind == AccessoryPrize::Kind ? CollectionItemData::Kind::accessory
                                                          : CollectionItemData::Kind::mask;
    // operator[] adds an empty list for a kind without items; nothing matches in it, so the prize
    // is reported below.
    const auto& known = collection_[itemKind];
    // Both fields have to match: the same template with a different Skin is a different item.
    const auto same = [&item](const CustomPair& other) {
      return other.Accesorie == item.Accesorie && other.Skin == item.Skin;
    };
    if (std::none_of(known.begin(), known.end(), same)) {
      Fault(where + ": \"" + prize.GetName() + "\" is not one of the collection's " + KindWord(itemKind) + " (" +
            File(TabPath(itemKind)) + ")");
      // An item outside the collection gets this one fault; the two tests below would add little
      // to it.
      return;
    }
    if (itemKind == CollectionItemData::Kind::accessory && !Names(accessories_, item.Accesorie.name))
      Fault(where + ": \"" + item.Accesorie.name + "\" is not one of the accessories of " + gameDataFile_);
    if (item.Accesorie && !engine::Templates::Has(item.Accesorie.name))
      Fault(where + ": the template \"" + item.Accesorie.name + "\" is not registered");
  }

  static const char* KindWord(CollectionItemData::Kind kind) {
    switch (kind) {
      case CollectionItemData::Kind::mask:
        return "masks";
      case CollectionItemData::Kind::blanket:
        return "blankets";
      case CollectionItemData::Kind::accessory:
        return "accessories";
    }
    // Reached just for a value outside the enumerators; the switch covers all three kinds.
    return "";
  }
  static const std::string& TabPath(CollectionItemData::Kind kind) {
    switch (kind) {
      case CollectionItemData::Kind::mask:
        return TabDataAsset::MasksPath;
      case CollectionItemData::Kind::blanket:
        return TabDataAsset::BlanketsPath;
      case CollectionItemData::Kind::accessory:
        return TabDataAsset::AccessoriesPath;
    }
    return TabDataAsset::MasksPath;
  }

  void CheckPrizes(const Prizes& prizes) {
    // Null entries are passed over, because CheckPrize takes a reference.
    for (const auto& prize : prizes)
      if (prize) CheckPrize(*prize);
  }

  // A prize that stands in for an owned item must never be an item itself.
  void CheckStandIn(const IPrize& prize, const std::string& where, const std::string& what) {
    CheckPrize(prize);
    if (prize.HasItem())
      Fault(where + ": " + what + " \"" + prize.ResourcePath() +
            "\" is an item: it stands in for an item the player owns, and could be owned too");
  }

  // The path comes from code, not from an asset field, so `what` tells the reader where it is set.
  // A failed load leaves no prize to test, and its error is the one fault.
  void CheckDefaultPrize(const std::string& path, const std::string& what) {
    auto prize = IPrize::Load(path);
    if (!prize) return Fault(what + ": " + prize.error());
    CheckStandIn(*prize.value(), File(path), what);
  }

  // --- the three assets
  void CheckChestPrizes(const std::string& path) {
    auto settings = Load<ChestPrizesSettings>(path, "ChestPrizes");
    if (!settings) return;
    const std::string where = File(path);
    // An empty list is a fault but does not end the check, so the other list is still examined.
    if (settings->regularPrizes.empty()) Fault(where + ": regularPrizes is empty: the chests have nothing to hold");
    if (settings->TopPrizes.empty()) Fault(where + ": TopPrizes is empty: a visit has no top prize");
    CheckPrizes(settings->regularPrizes);
    CheckPrizes(settings->TopPrizes);
  }

  void CheckOneChest(const std::string& path) {
    auto settings = Load<OneChestSettings>(path, "OneChestSettings");
    if (!settings) return;
    const std::string where = File(path);
    if (settings->_onePrize.empty()) Fault(where + ": _onePrize is empty: the single chest has nothing to offer");
    CheckPrizes(settings->_onePrize);
    // A null _defaultPrize is skipped without a fault.
    if (settings->_defaultPrize) CheckStandIn(*settings->_defaultPrize, where, "_defaultPrize");
  }

  void CheckWheel(const std::string& path) {
    auto settings = Load<WheelOfFortuneSettings>(path, "WheelOfFortuneSettings");
    if (!settings) return;
    const std::string where = File(path);
    if (settings->_wheelSetUps.empty()) Fault(where + ": _wheelSetUps is empty: the wheel has nothing to give");
    for (size_t i = 0; i < settings->_wheelSetUps.size(); ++i) {
      const auto& setUp = settings->_wheelSetUps[i];
      const std::string at = where + ": _wheelSetUps[" + std::to_string(i) + "]";
      // Counted from the set-up itself, not from the screen's constant, so the index tests below
      // fit the list that is really there.
      const int segments = static_cast<int>(setUp.curWheel.size());
      if (segments != scenes::kWheelSegments)
        Fault(at + ": curWheel has " + std::to_string(segments) + " prizes for the wheel's " +
              std::to_string(scenes::kWheelSegments) + " segments (one prize per segment)");
      CheckPrizes(setUp.curWheel);
      std::set<int> seen;
      for (int index : setUp._topPrizeIndexes) {
        // Keeps the access to curWheel below in bounds even when the prize count is wrong for the
        // screen. With 6 prizes, 0 to 5 pass, while -1 and 6 are reported and skipped.
        if (index < 0 || index >= segments) {
          Fault(at + ": top-prize index " + std::to_string(index) + " is not a segment (0.." +
                std::to_string(segments - 1) + ")");
          continue;
        }
        // A repeated index is reported, yet the set holds it once, so it does not distort the
        // count after the loop.
        if (!seen.insert(index).second) Fault(at + ": top-prize index " + std::to_string(index) + " is named twice");
        const auto& prize = setUp.curWheel[static_cast<size_t>(index)];
        if (prize && !prize->HasItem())
          Fault(at + ": segment " + std::to_string(index) + " is a top prize but \"" + prize->ResourcePath() +
                "\" is not an item");
      }
      // seen holds the distinct indexes in range. With 4 prizes, {0, 1, 1, 3} leaves 3 in the set
      // and passes this test, while {0, 1, 2, 3} gives 4 and is reported. Without segments > 0, an
      // empty set-up would be reported too, as 0 >= 0.
      if (segments > 0 && static_cast<int>(seen.size()) >= segments)
        Fault(at + ": every segment is a top prize: an ordinary spin has nothing else to land on");
    }
  }

  Faults faults_;
  std::string gameDataFile_;
  std::vector<std::string> accessories_;
  // Filled by the constructor from the three tabs; the reference for what an item prize may give.
  std::map<CollectionItemData::Kind, std::vector<CustomPair>> collection_;
  // Resource paths of the prizes CheckPrize has already taken.
  std::set<std::string> checkedPrizes_;
};

}  // namespace

Faults Check(const std::string& gameDataFile, const GameData::Chests& chests,
             const std::vector<std::string>& accessories) {
  return RewardChecker(gameDataFile, accessories).Run(chests);
}

}  // namespace reward_content_rules
