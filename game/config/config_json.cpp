/*
 * Gives colours and gradients their JSON text and object forms. A gradient writes its keys itself,
 * passing each colour to the colour serializer, and reads them back through the key serializers.
 * Faults are thrown as nlohmann exceptions carrying the offending value, so reading must happen
 * where these are caught.
 */
#include "game/config/config_json.h"

#include <fmt/format.h>

namespace nlohmann {

void adl_serializer<engine::Color>::to_json(::engine::Json& j, const engine::Color& color) {
  auto c = color.ToColor32();
  // Alpha is written only when it is not 255: 255, 128, 0 gives "#FF8000" when opaque and
  // "#FF800080" with alpha 128.
  j = c.a == 255 ? fmt::format("#{:02X}{:02X}{:02X}", c.r, c.g, c.b)
                 : fmt::format("#{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

void adl_serializer<engine::Color>::from_json(const ::engine::Json& j, engine::Color& color) {
  if (!j.is_string()) throw json::type_error::create(302, "a colour must be a \"#RRGGBB\" text", &j);
  const auto text = j.get<std::string>();
  if (!engine::Color::Parse(text.c_str(), color))
    throw json::other_error::create(501, "\"" + text + "\" is not a #RRGGBB or #RRGGBBAA colour", &j);
}

void adl_serializer<engine::Gradient>::to_json(::engine::Json& j, const engine::Gradient& gradient) {
  j = ::engine::Json::object();
  // The reference points into j, so the colour keys are all added before "alphaKeys" is inserted.
  auto& colors = j["colorKeys"] = ::engine::Json::array();
  for (const auto& key : gradient.colorKeys) colors.push_back({{"color", key.color}, {"time", key.time}});
  auto& alphas = j["alphaKeys"] = ::engine::Json::array();
  for (const auto& key : gradient.alphaKeys) alphas.push_back({{"alpha", key.alpha}, {"time", key.time}});
}

void adl_serializer<engine::Gradient>::from_json(const ::engine::Json& j, engine::Gradient& gradient) {
  config_json::RequireObject(j, "a gradient");
  // Resets first, so a missing list falls back to the default gradient's keys and not to those of
  // a reused object.
  gradient = {};
  config_json::Read(j, "colorKeys", gradient.colorKeys);
  config_json::Read(j, "alphaKeys", gradient.alphaKeys);
}

void adl_serializer<engine::Gradient::ColorKey>::from_json(const ::engine::Json& j, engine::Gradient::ColorKey& key) {
  config_json::RequireObject(j, "a colour key");
  // Read would quietly accept a missing colour, so it is demanded here; a missing time keeps its
  // default.
  if (!j.contains("color")) throw json::other_error::create(501, "a colour key needs a \"color\"", &j);
  config_json::Read(j, "color", key.color);
  config_json::Read(j, "time", key.time);
}

void adl_serializer<engine::Gradient::AlphaKey>::from_json(const ::engine::Json& j, engine::Gradient::AlphaKey& key) {
  config_json::RequireObject(j, "an alpha key");
  config_json::Read(j, "alpha", key.alpha);
  config_json::Read(j, "time", key.time);
}

}  // namespace nlohmann
