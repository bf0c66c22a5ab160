/*
 * Maps the collection tabs, their items and item references to and from JSON. Loading a tab reads
 * its type and item list, each item reads its kind and its nested reference, and enums travel by
 * name through the two tables. Readers overwrite only the fields whose keys are present, so
 * anything absent keeps the value it had before.
 */
#include "game/config/collection_data.h"

#include "engine/resources/resources.h"
#include "game/config/config_json.h"
#include "game/config/enum_json.h"

namespace {

// These names are the stored form: reordering the enum leaves assets readable, renaming a row does
// not.
constexpr EnumNameTable<Tabs, 3> kTabNames{{
    {Tabs::masks, "masks"},
    {Tabs::blankets, "blankets"},
    {Tabs::accessories, "accessories"},
}};
constexpr EnumNameTable<CollectionItemData::Kind, 3> kKindNames{{
    {CollectionItemData::Kind::mask, "mask"},
    {CollectionItemData::Kind::blanket, "blanket"},
    {CollectionItemData::Kind::accessory, "accessory"},
}};

}  // namespace

std::string_view TabsName(Tabs tab) { return EnumName(kTabNames, tab); }
void to_json(engine::Json& j, const Tabs& value) { j = std::string(TabsName(value)); }
void from_json(const engine::Json& j, Tabs& value) { EnumFromJson(kTabNames, j, value, "Tabs"); }

void to_json(engine::Json& j, const CustomPair& value) {
  j = engine::Json::object();
  // The key here is "Accesorie", while a collection item uses "Accessory" for the whole reference.
  // Writer and reader must keep each spelling, since a key that does not match is treated as
  // missing.
  j["Accesorie"] = value.Accesorie;
  j["Skin"] = value.Skin;
}

void from_json(const engine::Json& j, CustomPair& value) {
  config_json::RequireObject(j, "an item reference");
  config_json::Read(j, "Accesorie", value.Accesorie);
  config_json::Read(j, "Skin", value.Skin);
}

void to_json(engine::Json& j, const CollectionItemData& value) {
  j = engine::Json::object();
  j["kind"] = std::string(EnumName(kKindNames, value.kind));
  j["Accessory"] = value.Accessory;
  j["_icon"] = value._icon;
  j["_skin"] = value._skin;
}

void from_json(const engine::Json& j, CollectionItemData& value) {
  config_json::RequireObject(j, "a collection item");
  // The kind is optional: a newly made item without it stays an accessory. A value that is present
  // must match a name in the table.
  if (auto it = j.find("kind"); it != j.end()) EnumFromJson(kKindNames, *it, value.kind, "item kind");
  config_json::Read(j, "Accessory", value.Accessory);
  config_json::Read(j, "_icon", value._icon);
  config_json::Read(j, "_skin", value._skin);
}

void to_json(engine::Json& j, const TabDataAsset& value) {
  j = engine::Json::object();
  j["_type"] = value._type;
  j["_customizableItems"] = value._customizableItems;
}

void from_json(const engine::Json& j, TabDataAsset& value) {
  config_json::RequireObject(j, "a tab");
  config_json::Read(j, "_type", value._type);
  // Items are appended in array order, and that order decides their slots.
  config_json::Read(j, "_customizableItems", value._customizableItems);
}

engine::Result<TabDataAsset> TabDataAsset::Load(const std::string& resourcePath) {
  return engine::Resources::Load<TabDataAsset>(resourcePath);
}
