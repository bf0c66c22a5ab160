/*
 * Turns the JSON text of a configuration file into string values and an A/B variant, and looks
 * values up by key. LoadFile reads the whole file and hands the text to Parse, with the path as
 * the source that heads the error messages. A field of the wrong type fails the whole parse, while
 * an absent or null one stays empty.
 */
#include "engine/services/remote_config.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/json/json.h"

namespace engine {

std::string RemoteConfig::Get(const std::string& key, const std::string& defaultValue) const {
  auto it = values.find(key);
  return it == values.end() ? defaultValue : it->second;
}

Result<RemoteConfig> RemoteConfig::Parse(const std::string& text, const std::string& source) {
  using R = Result<RemoteConfig>;
  auto json = ParseJson(text);
  if (!json) return R::Fail(source + ": " + json.error());
  const Json& root = json.value();
  if (!root.is_object()) return R::Fail(source + ": expected an object with \"values\" and \"abVariant\"");

  RemoteConfig config;
  if (auto it = root.find("values"); it != root.end() && !it->is_null()) {
    if (!it->is_object()) return R::Fail(source + ": \"values\" must be an object");
    for (const auto& [key, value] : it->items()) {
      // Leaves the key out, so Get falls back to the caller's default.
      if (value.is_null()) continue;
      // dump() would keep the quotes around a string.
      config.values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
  }
  if (auto it = root.find("abVariant"); it != root.end() && !it->is_null()) {
    if (!it->is_string()) return R::Fail(source + ": \"abVariant\" must be a string");
    config.abVariant = it->get<std::string>();
  }
  return config;
}

Result<RemoteConfig> RemoteConfig::LoadFile(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return RemoteConfig{};
  std::ifstream in(path, std::ios::binary);
  if (!in) return Result<RemoteConfig>::Fail(path + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path);
}

}  // namespace engine
