/*
 * Checks the upgrade lists, the three collection tabs and the accessories unlocked by stars, and
 * returns the faults as text. The helpers append to one shared list and carry on after a fault, so
 * a single run reports as many as it can; only an asset that fails to load ends its own part
 * early. The accessories tab is checked before the star rewards because its item names are what
 * the rewards are compared with.
 */
#include "game/config/meta_content_check.h"

#include <set>

#include "engine/core/scene.h"
#include "engine/graphics/pictures.h"
#include "engine/resources/resources.h"
#include "game/config/collection_data.h"
#include "game/config/game_data.h"
#include "game/config/upgrade_data.h"

namespace {

using Faults = std::vector<std::string>;

// CheckTab refuses item names that contain either of these characters.
constexpr char kSeparator = ' ';
constexpr char kNotificationDot = '$';

std::string File(const std::string& resourcePath) { return engine::Resources::FilePath(resourcePath, ".json"); }

// The picture is really loaded, so a file that exists but cannot be read is reported too. An empty
// path gets its own message and no load is tried.
void CheckPicture(const std::string& file, const std::string& what, const std::string& path, Faults& faults) {
  if (path.empty()) {
    faults.push_back(file + ": " + what + " has no picture");
    return;
  }
  if (auto picture = engine::Pictures::Load(path); !picture)
    faults.push_back(file + ": " + what + ": " + picture.error());
}

// Looks the name up among the registered templates, so those must be registered before the check
// runs.
void CheckTemplate(const std::string& file, const std::string& what, const engine::TemplateRef& ref, Faults& faults) {
  if (!ref)
    faults.push_back(file + ": " + what + " names no template");
  else if (!engine::Templates::Has(ref.name))
    faults.push_back(file + ": " + what + ": no template named \"" + ref.name + "\"");
}

void CheckUpgrades(Faults& faults) {
  auto data = UpgradeData::Load();
  if (!data) {
    faults.push_back(data.error());
    return;
  }
  const std::string file = File(UpgradeData::ResourcePath);
  // Not a reason to stop: the loop below then simply has nothing to do.
  if (data->upgradePairs.empty()) faults.push_back(file + ": no upgrade pairs: nothing could be offered");
  // Declared outside the loop over pairs, so a template shared between two upgrade kinds is caught
  // as well as one repeated within a kind.
  std::set<std::string> templates;
  for (const auto& pair : data->upgradePairs) {
    const std::string kindFile = File(pair.upgradesPath);
    const auto& options = pair.upgrades.Upgrades;
    // Only too few options are a fault; more than the window has buttons is accepted.
    if (options.size() < IUpgrade::kWindowButtons)
      faults.push_back(kindFile + ": " + std::to_string(options.size()) + " options; the upgrade window has " +
                       std::to_string(IUpgrade::kWindowButtons) + " buttons");
    for (size_t i = 0; i < options.size(); ++i) {
      const std::string what = "Upgrades[" + std::to_string(i) + "]";
      CheckTemplate(kindFile, what, options[i].UpgradeTemplate, faults);
      CheckPicture(kindFile, what, options[i].ImagePath, faults);
      // A price of zero passes.
      if (options[i].price < 0) faults.push_back(kindFile + ": " + what + ": a negative price");
      // A built option is recognised by its template: sharing one would sell both at once.
      if (options[i].UpgradeTemplate && !templates.insert(options[i].UpgradeTemplate.name).second)
        faults.push_back(kindFile + ": " + what + ": the template \"" + options[i].UpgradeTemplate.name +
                         "\" is another option's too");
    }
  }
}

// The switch has no default, so compilers that warn about unhandled enumerators can point out a
// new tab. The final return serves values outside the enumeration.
CollectionItemData::Kind KindOf(Tabs tab) {
  switch (tab) {
    case Tabs::masks:
      return CollectionItemData::Kind::mask;
    case Tabs::blankets:
      return CollectionItemData::Kind::blanket;
    case Tabs::accessories:
      return CollectionItemData::Kind::accessory;
  }
  return CollectionItemData::Kind::accessory;
}

// Returns the accepted item names, each once. A tab that cannot be loaded adds its error and gives
// an empty set.
std::set<std::string> CheckTab(const std::string& path, Tabs expected, Faults& faults) {
  std::set<std::string> names;
  auto tab = TabDataAsset::Load(path);
  if (!tab) {
    faults.push_back(tab.error());
    return names;
  }
  const std::string file = File(path);
  // A wrong tab type does not stop the check: the items are still judged against the expected tab,
  // not the one the file declares.
  if (tab->_type != expected)
    faults.push_back(file + ": the tab is \"" + std::string(TabsName(tab->_type)) + "\", expected \"" +
                     std::string(TabsName(expected)) + "\"");
  // More items than slots, or two items of one name, would leave a roulette without its slot.
  if (tab->_customizableItems.size() > TabDataAsset::kSlots)
    faults.push_back(file + ": " + std::to_string(tab->_customizableItems.size()) + " items for " +
                     std::to_string(TabDataAsset::kSlots) + " slots");
  for (size_t i = 0; i < tab->_customizableItems.size(); ++i) {
    const CollectionItemData& item = tab->_customizableItems[i];
    const std::string what = "_customizableItems[" + std::to_string(i) + "]";
    const std::string name = item.Accessory.Name();
    // The order matters: an unusable name is reported once and never enters the set, so two items
    // with empty names give two naming faults and no duplicate fault.
    if (name.empty() || name.find(kSeparator) != std::string::npos || name.find(kNotificationDot) != std::string::npos)
      faults.push_back(file + ": " + what + ": \"" + name + "\" cannot be an item name (empty, a space or \"$\")");
    else if (!names.insert(name).second)
      faults.push_back(file + ": " + what + ": a second item named \"" + name + "\"");
    // Compared with the expected tab's kind, while the branch below follows the item's own kind,
    // so a misplaced item is still checked for the assets it needs.
    if (item.kind != KindOf(expected)) faults.push_back(file + ": " + what + ": an item of another tab's kind");
    CheckPicture(file, what + " _icon", item._icon, faults);
    // A blanket is a picture and needs no template; the other kinds need a template and no skin.
    if (item.kind == CollectionItemData::Kind::blanket) {
      CheckPicture(file, what + " _skin", item._skin, faults);
      // The skin is stored twice in the item, and both copies must be the same path.
      if (item._skin != item.Accessory.Skin)
        faults.push_back(file + ": " + what +
                         ": _skin and Accessory.Skin differ (the chosen blanket would not be found)");
    } else {
      CheckTemplate(file, what, item.Accessory.Accesorie, faults);
    }
  }
  return names;
}

}  // namespace

// An empty result means no fault was found. The names from the masks and blankets tabs are
// dropped; only those of the accessories are needed afterwards.
std::vector<std::string> CheckMetaContent() {
  Faults faults;
  CheckUpgrades(faults);
  CheckTab(TabDataAsset::MasksPath, Tabs::masks, faults);
  CheckTab(TabDataAsset::BlanketsPath, Tabs::blankets, faults);
  // If this tab fails to load, the set is empty and each accessory unlocked by stars that names a
  // template is reported as having no slot as well.
  const auto accessories = CheckTab(TabDataAsset::AccessoriesPath, Tabs::accessories, faults);
  // Accessories unlocked by stars must have a slot, or the player could never choose them.
  if (auto gameData = GameData::Load())
    for (const auto& pair : gameData->accessories.AccessoryPairs)
      if (pair.accessoryObject && !accessories.count(pair.accessoryObject.name))
        faults.push_back(File(TabDataAsset::AccessoriesPath) + ": no slot for \"" + pair.accessoryObject.name +
                         "\", which the stars unlock (" + File(GameData::ResourcePath) + ")");
  return faults;
}
