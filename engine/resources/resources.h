#pragma once
// Assets by resource path, relative to the assets folder ("GameData" -> assets/GameData.json).
// JSON assets are parsed once and cached. A missing or malformed file fails with a message that
// names the file and the fault; nothing crashes and nothing silently falls back to a default.
// Loaders for other kinds (pictures) are added by the modules that own those types.
//
// Resource paths come from content files, so they are checked before any file is touched: they
// are relative, separate folders with '/', and never step out of the root with "..".
#include <string>

#include "engine/base/result.h"
#include "engine/json/json.h"

namespace engine {

class Resources {
 public:
  // ---- Where assets live
  // The folder that resource paths are relative to ("assets" under the working folder until set).
  static void SetRoot(const std::string& folder);
  static const std::string& Root();
  // Full file path of a resource path; adds `extension` when the path has none. Does not check
  // the path: use ValidatePath (the loaders below do).
  static std::string FilePath(const std::string& path, const std::string& extension);
  // False for a path that fails ValidatePath.
  static bool Exists(const std::string& path, const std::string& extension);
  // Fails for an empty path, an absolute one, one with a ".." segment, a backslash or a control
  // character; the message quotes the path.
  static Status ValidatePath(const std::string& path);

  // ---- Loading
  // A JSON asset: "Levels/Level_01" reads <root>/Levels/Level_01.json. Cached by file path until
  // ClearCache, so a second load does not see later changes to the file.
  static Result<Json> LoadJson(const std::string& path);
  // A JSON asset read into a record with a from_json; the message names the file and the field.
  template <class T>
  static Result<T> Load(const std::string& path) {
    auto json = LoadJson(path);
    if (!json) return Result<T>::Fail(json.error());
    try {
      return json.value().template get<T>();
    } catch (const std::exception& e) {
      return Result<T>::Fail(FilePath(path, ".json") + ": " + JsonErrorDetail(e));
    }
  }
  // Raw bytes of any file under the root; not cached.
  static Result<std::string> LoadText(const std::string& pathWithExtension);
  // Forgets every cached asset. Registered with the static registry, so tests start empty.
  static void ClearCache();
};

}  // namespace engine
