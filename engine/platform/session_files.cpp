/*
 * Chooses and frees file names for session recordings. Rotate renames older recordings before a
 * new one is opened, since an open that truncates would otherwise erase the last session.
 * FaultPath picks a free name outside the rotated folder and creates nothing; Keep does the
 * copying.
 */
#include "engine/platform/session_files.h"

#include <ctime>
#include <filesystem>
#include <system_error>

namespace engine::SessionFiles {
namespace {

namespace fs = std::filesystem;

fs::path Numbered(const fs::path& folder, int n) {
  return folder / (n == 0 ? std::string("session.rec") : "session." + std::to_string(n) + ".rec");
}

}  // namespace

Result<std::string> Rotate(const std::string& dataFolder, int kept) {
  using R = Result<std::string>;
  const fs::path folder = fs::path(dataFolder) / kFolder;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return R::Fail(folder.string() + ": cannot create the folder: " + ec.message());
  if (kept < 1) kept = 1;
  fs::remove(Numbered(folder, kept - 1), ec);
  // Runs from the oldest down so each target name is already free. With kept 5, session.4.rec is
  // removed, then 3 becomes 4, 2 becomes 3, 1 becomes 2 and session.rec becomes session.1.rec.
  for (int n = kept - 2; n >= 0; --n) {
    const fs::path from = Numbered(folder, n);
    if (!fs::exists(from, ec)) continue;
    fs::rename(from, Numbered(folder, n + 1), ec);
    if (ec) return R::Fail(from.string() + ": cannot be moved aside: " + ec.message());
  }
  return Numbered(folder, 0).string();
}

std::string FaultPath(const std::string& dataFolder, std::chrono::system_clock::time_point utc) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(utc);
  std::tm t{};
  gmtime_r(&seconds, &t);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &t);
  const fs::path folder(dataFolder);
  fs::path path = folder / ("fault-" + std::string(stamp) + ".rec");
  std::error_code ec;
  // Stamps are whole seconds, so a second fault in the same second gets "-2", the next "-3".
  for (int n = 2; fs::exists(path, ec); ++n)
    path = folder / ("fault-" + std::string(stamp) + "-" + std::to_string(n) + ".rec");
  return path.string();
}

Status Keep(const std::string& recording, const std::string& keepPath) {
  std::error_code ec;
  // With copy_options::none an existing target is an error and stays as it was.
  fs::copy_file(recording, keepPath, fs::copy_options::none, ec);
  if (ec) return Status::Fail(recording + ": cannot be kept as " + keepPath + ": " + ec.message());
  return Status::Ok();
}

}  // namespace engine::SessionFiles
