#include "game/config/config_json.h"

#include <fmt/format.h>

namespace nlohmann {

void adl_serializer<engine::Color>::to_json(::engine::Json& j, const engine::Color& color) {
  auto c = color.ToColor32();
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
  auto& colors = j["colorKeys"] = ::engine::Json::array();
  for (const auto& key : gradient.colorKeys) colors.push_back({{"color", key.color}, {"time", key.time}});
  auto& alphas = j["alphaKeys"] = ::engine::Json::array();
  for (const auto& key : gradient.alphaKeys) alphas.push_back({{"alpha", key.alpha}, {"time", key.time}});
}

void adl_serializer<engine::Gradient>::from_json(const ::engine::Json& j, engine::Gradient& gradient) {
  if (!j.is_object()) throw json::type_error::create(302, "a gradient must be an object", &j);
  gradient = {};
  if (auto it = j.find("colorKeys"); it != j.end()) {
    for (const auto& key : *it) {
      engine::Gradient::ColorKey colorKey;
      key.at("color").get_to(colorKey.color);
      if (auto time = key.find("time"); time != key.end()) time->get_to(colorKey.time);
      gradient.colorKeys.push_back(colorKey);
    }
  }
  if (auto it = j.find("alphaKeys"); it != j.end()) {
    for (const auto& key : *it) {
      engine::Gradient::AlphaKey alphaKey;
      if (auto alpha = key.find("alpha"); alpha != key.end()) alpha->get_to(alphaKey.alpha);
      if (auto time = key.find("time"); time != key.end()) time->get_to(alphaKey.time);
      gradient.alphaKeys.push_back(alphaKey);
    }
  }
}

}  // namespace nlohmann
