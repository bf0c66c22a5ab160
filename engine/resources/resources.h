#pragma once
// Assets by resource path, relative to the assets folder ("GameData" -> assets/GameData.json).
// JSON assets are parsed once and cached. A missing or malformed file fails with a message that
// names the file and the fault; nothing crashes and nothing silently falls back to a default.
// Loaders for other kinds (pictures) are added by the modules that own those types.
#include <string>

#include "engine/base/result.h"
#include "engine/json/json.h"

namespace engine {

class Resources {
 public:
  // The folder that resource paths are relative to.
  static void SetRoot(const std::string& folder);
  static const std::string& Root();
  // Full file path of a resource path; adds `extension` when the path has none.
  static std::string FilePath(const std::string& path, const std::string& extension);
  static bool Exists(const std::string& path, const std::string& extension);

  // A JSON asset: "Levels/Level_01" reads <root>/Levels/Level_01.json.
  static Result<Json> LoadJson(const std::string& path);
  // A JSON asset read into a record with a from_json; the message names the file and the field.
  template <class T>
  static Result<T> Load(const std::string& path) {
    auto json = LoadJson(path);
    if (!json) return Result<T>::Fail(json.error());
    try {
      return json.value().template get<T>();
    } catch (const std::exception& e) {
      return Result<T>::Fail(FilePath(path, ".json") + ": " + e.what());
    }
  }
  // Raw bytes of any file under the root.
  static Result<std::string> LoadText(const std::string& pathWithExtension);
  static void ClearCache();
};

}  // namespace engine
