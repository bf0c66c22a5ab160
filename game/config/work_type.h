#pragma once
// The kinds of work stage of a level. Stored in assets by member name ("Haircut").
#include <optional>
#include <string_view>

#include "engine/json/json.h"

enum class WorkType {
  None = 0,
  Haircut = 1,
  HairColor = 2,
  Shaving = 3,
  Vacuum = 4,
  Foam = 5,
  HairExtension = 6,
};

std::string_view WorkTypeName(WorkType type);
std::optional<WorkType> WorkTypeFromName(std::string_view name);  // null for a name that is no member

void to_json(engine::Json& j, const WorkType& type);
void from_json(const engine::Json& j, WorkType& type);  // throws on an unknown name
