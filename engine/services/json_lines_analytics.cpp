/*
 * Turns analytics records into lines of a log file and serves the remote configuration and
 * installation identifier that go with them. Write formats a record through Line and appends it to
 * a file that stays open between calls. The log file and the cached configuration each remember
 * the data folder they came from and compare it with the current one on use, so a folder change
 * takes effect at the next call. The identifier lives in Prefs instead and does not follow the
 * folder here.
 */
#include "engine/services/json_lines_analytics.h"

#include <chrono>
#include <ctime>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/core/time.h"
#include "engine/json/json.h"
#include "engine/services/services.h"
#include "engine/store/store.h"

namespace engine {
namespace {

Json ToJsonValue(const AnalyticsValue& value) {
  return std::visit([](const auto& v) { return Json(v); }, value);
}

std::string InFolder(const std::string& folder, const char* file) {
  return (std::filesystem::path(folder) / file).string();
}

}  // namespace

std::string FormatUtcIso8601(std::chrono::system_clock::time_point time) {
  using namespace std::chrono;
  auto millis = duration_cast<milliseconds>(time.time_since_epoch()).count();
  // Floor division, so times before 1970 keep a positive millisecond field.
  auto seconds = static_cast<std::time_t>(millis >= 0 ? millis / 1000 : (millis - 999) / 1000);
  // Example: -1 ms gives seconds (-1 - 999) / 1000 = -1 and ms -1 + 1000 = 999, printed as
  // 1969-12-31T23:59:59.999Z.
  int ms = static_cast<int>(millis - static_cast<int64_t>(seconds) * 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[64];  // room for any int the fields could hold
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, ms);
  return text;
}

JsonLinesAnalytics::~JsonLinesAnalytics() { Close(); }

void JsonLinesAnalytics::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  fileFolder_.clear();
}

std::string JsonLinesAnalytics::Line(const AnalyticsRecord& record) {
  Json params = Json::object();
  for (const auto& [key, value] : record.params) params[key] = ToJsonValue(value);
  Json line = Json::object();
  line["time"] = FormatUtcIso8601(Clock::UtcNow());
  line["sdk"] = record.sdk;
  line["event"] = record.event;
  line["params"] = std::move(params);
  // Text from the game may hold broken UTF-8; replace it rather than lose the line.
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonLinesAnalytics::Write(AnalyticsRecord record) {
  const std::string& folder = Services::DataFolder();
  if (folder.empty()) return;
  // Closing also clears fileFolder_, so the block below reopens the log in the new folder.
  if (file_ && fileFolder_ != folder) Close();
  if (!file_) {
    // A folder that failed is skipped without another attempt until a different folder fails and
    // takes its place.
    if (folder == failedFolder_) return;
    // The error code keeps a filesystem error from throwing; whether the folder is usable is
    // decided by fopen.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::string path = InFolder(folder, kFileName);
    file_ = std::fopen(path.c_str(), "a");
    if (!file_) {
      failedFolder_ = folder;
      Log::Warning("analytics: cannot open " + path + " for writing; analytics are not recorded");
      return;
    }
    fileFolder_ = folder;
  }
  std::string line = Line(record);
  std::fputs(line.c_str(), file_);
  std::fputc('\n', file_);
  std::fflush(file_);
}

void JsonLinesAnalytics::Flush() {
  if (file_) std::fflush(file_);
}

const RemoteConfig* JsonLinesAnalytics::RemoteConfigNow() const {
  const std::string& folder = Services::DataFolder();
  if (remoteLoaded_ && remoteFolder_ == folder) return &remote_;
  // The cache is reset and marked loaded before reading, so a broken file is reported once per
  // folder, not on every call. The returned pointer stays the same across reloads, but what it
  // points to is replaced.
  remote_ = {};
  remoteLoaded_ = true;
  remoteDelivered_ = false;
  remoteFolder_ = folder;
  if (folder.empty()) return &remote_;
  const std::string path = InFolder(folder, RemoteConfig::kFileName);
  std::error_code error;
  // A missing file also loads as an empty configuration, so its presence is checked separately to
  // tell whether anything was delivered.
  const bool present = std::filesystem::exists(path, error);
  auto loaded = RemoteConfig::LoadFile(path);
  if (loaded) {
    remote_ = std::move(loaded.value());
    remoteDelivered_ = present;
  } else {
    Log::Error("remote config: " + loaded.error());
  }
  return &remote_;
}

bool JsonLinesAnalytics::RemoteConfigDelivered() const {
  // Called for its side effect: it refreshes remoteDelivered_ for the current folder.
  RemoteConfigNow();
  return remoteDelivered_;
}

std::string MakeInstallId() {
  constexpr const char* kDigits = "0123456789abcdef";
  constexpr int kGroups[] = {8, 4, 4, 4, 12};
  constexpr int kDigitCount = 16;
  std::string id;
  for (int group : kGroups) {
    if (!id.empty()) id += '-';
    // Relies on Range leaving out its upper bound, which keeps the index within 0 to 15.
    for (int i = 0; i < group; ++i) id += kDigits[Random::Range(0, kDigitCount)];
  }
  return id;
}

std::string JsonLinesAnalytics::InstallId() {
  std::string id = Prefs::GetString(kInstallIdKey, "");
  if (!id.empty()) return id;
  id = MakeInstallId();
  // Unsaved, the identifier still serves this run; the store says why it could not keep it.
  (void)Prefs::SetString(kInstallIdKey, id);
  return id;
}

}  // namespace engine
