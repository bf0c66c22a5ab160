/*
 * Picks the per-user data folder from the environment and creates folders on request.
 */
#include "engine/platform/data_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

std::string DefaultDataFolder(const std::string& appName) {
  namespace fs = std::filesystem;
  // A variable that is set but empty counts as unset.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / appName).string();
  if (const char* home = std::getenv("HOME"); home && *home) {
    return (fs::path(home) / ".local" / "share" / appName).string();
  }
  return (fs::current_path() / (appName + "-data")).string();
}

Status EnsureFolder(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  // A folder that already exists is no error, so repeated calls succeed.
  if (ec) return Status::Fail(path + ": cannot create the folder: " + ec.message());
  return Status::Ok();
}

}  // namespace engine
