#pragma once
// Remote configuration values and the A/B variant, as the local provider reads them from a file:
//
//   <data folder>/remote_config.json   {"values": {"ABTest": "B", "cooldown": 30}, "abVariant": "B"}
//
// Warning: coupled to data. The field names "values" and "abVariant" are the file format; a value
// that is not a string is kept as its JSON text (30, true, [1,2]).
#include <map>
#include <string>

#include "engine/base/result.h"

namespace engine {

struct RemoteConfig {
  static constexpr const char* kFileName = "remote_config.json";

  std::map<std::string, std::string> values;
  std::string abVariant;

  std::string Get(const std::string& key, const std::string& defaultValue) const;

  // Parses the file format above; the message names `source` and the fault.
  static Result<RemoteConfig> Parse(const std::string& text, const std::string& source);
  // Reads a file: a missing file is an empty configuration, an unreadable one an error.
  static Result<RemoteConfig> LoadFile(const std::string& path);
};

}  // namespace engine
