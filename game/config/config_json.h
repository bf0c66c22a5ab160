#pragma once
// JSON forms of the engine values that configuration assets and the player's record carry:
//   engine::TemplateRef  -> its template name, "" for none
//   engine::Color        -> "#RRGGBB" or "#RRGGBBAA"
//   engine::Gradient     -> {"colorKeys":[{"color":"#RRGGBB","time":0}],"alphaKeys":[{"alpha":1,"time":0}]}
// Reading a wrong form throws a nlohmann exception, which engine::FromJson and Resources::Load
// turn into a failed Result naming the fault. Gradient times and alphas are read as strictly as
// any float field (a number that does not fit a float is refused, not turned into infinity).
#include <string>

#include "engine/core/scene.h"
#include "engine/graphics/color.h"
#include "engine/json/json.h"

namespace nlohmann {

template <>
struct adl_serializer<engine::TemplateRef> {
  static void to_json(::engine::Json& j, const engine::TemplateRef& ref) { j = ref.name; }
  static void from_json(const ::engine::Json& j, engine::TemplateRef& ref) {
    if (j.is_null()) {
      ref.name.clear();
      return;
    }
    if (!j.is_string()) throw json::type_error::create(302, "a template reference must be a name", &j);
    ref.name = j.get<std::string>();
  }
};

template <>
struct adl_serializer<engine::Color> {
  static void to_json(::engine::Json& j, const engine::Color& color);
  static void from_json(const ::engine::Json& j, engine::Color& color);
};

template <>
struct adl_serializer<engine::Gradient> {
  static void to_json(::engine::Json& j, const engine::Gradient& gradient);
  static void from_json(const ::engine::Json& j, engine::Gradient& gradient);
};

// Keys are read only (a gradient writes its keys itself).
template <>
struct adl_serializer<engine::Gradient::ColorKey> {
  static void from_json(const ::engine::Json& j, engine::Gradient::ColorKey& key);
};
template <>
struct adl_serializer<engine::Gradient::AlphaKey> {
  static void from_json(const ::engine::Json& j, engine::Gradient::AlphaKey& key);
};

}  // namespace nlohmann

// Helpers for records whose JSON keys differ from their member names (asset references kept as
// paths in members named ...Path, under the design's key in the file).
namespace config_json {

inline void RequireObject(const ::engine::Json& j, const char* what) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, std::string(what) + " must be an object", &j);
}

// Reads j[key] into field when present; a missing key keeps the default. Strict as the engine's
// records are (engine/json/json.h): numbers must fit their field, and a fault names the key path.
template <class T>
void Read(const ::engine::Json& j, const char* key, T& field) {
  ::engine::json_detail::ReadField(j, key, field);
}

}  // namespace config_json
