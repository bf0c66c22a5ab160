/*
 * Ties WorkType to its member names through one table, which serves the plain lookups and the JSON
 * conversions alike, so the two cannot drift apart.
 */
#include "game/config/work_type.h"

#include "game/config/enum_json.h"

namespace {

// A new enumerator needs a row here and a larger count.
constexpr EnumNameTable<WorkType, 7> kNames{{
    {WorkType::None, "None"},
    {WorkType::Haircut, "Haircut"},
    {WorkType::HairColor, "HairColor"},
    {WorkType::Shaving, "Shaving"},
    {WorkType::Vacuum, "Vacuum"},
    {WorkType::Foam, "Foam"},
    {WorkType::HairExtension, "HairExtension"},
}};

}  // namespace

std::string_view WorkTypeName(WorkType type) { return EnumName(kNames, type); }
std::optional<WorkType> WorkTypeFromName(std::string_view name) { return EnumFromName(kNames, name); }

void to_json(engine::Json& j, const WorkType& type) { j = std::string(WorkTypeName(type)); }
void from_json(const engine::Json& j, WorkType& type) { EnumFromJson(kNames, j, type, "WorkType"); }
