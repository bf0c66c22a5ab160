#pragma once
// Enumerations stored in assets by member name. Unlike NLOHMANN_JSON_SERIALIZE_ENUM, an unknown
// name fails the load (a typo in an asset must not silently become the first member).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/json/json.h"

template <class E, size_t N>
using EnumNameTable = std::array<std::pair<E, std::string_view>, N>;

template <class E, size_t N>
std::string_view EnumName(const EnumNameTable<E, N>& table, E value) {
  for (const auto& [member, name] : table)
    if (member == value) return name;
  return {};
}

template <class E, size_t N>
std::optional<E> EnumFromName(const EnumNameTable<E, N>& table, std::string_view name) {
  for (const auto& [member, memberName] : table)
    if (memberName == name) return member;
  return std::nullopt;
}

template <class E, size_t N>
void EnumFromJson(const EnumNameTable<E, N>& table, const engine::Json& j, E& value, std::string_view typeName) {
  if (!j.is_string())
    throw nlohmann::json::type_error::create(302, std::string(typeName) + " must be a member name", &j);
  auto member = EnumFromName(table, j.get<std::string>());
  if (!member)
    throw nlohmann::json::other_error::create(
        501, "unknown " + std::string(typeName) + " \"" + j.get<std::string>() + "\"", &j);
  value = *member;
}
