#pragma once
// The default analytics provider: appends every record as one compact JSON object per line to
// <data folder>/analytics.jsonl, flushed per line, and reads the remote configuration from
// <data folder>/remote_config.json (remote_config.h). With no data folder set it writes nothing.
//
//   {"time":"2026-01-01T00:00:00.000Z","sdk":"progression","event":"progression_start","params":{...}}
//
// Warning: coupled to data. The file name and the field names time, sdk, event and params are
// what end-to-end tests and tools read. Time is engine::Clock::UtcNow in ISO 8601 with milliseconds.
//
// The remote configuration is read on first use and again whenever the data folder changes; a
// missing file is an empty configuration (ready, every value at its default); a broken file is
// logged as an error and treated the same way. Only a file that was read counts as a delivered
// configuration, which Initialize announces (remoteConfigsUpdated): without one the game runs on
// its defaults, as on a first start offline.
//
// The attribution SDK's identifier of the installation is made once, from engine::Random, and
// kept in the store under kInstallIdKey (so a replayed session reads the recorded one).
// The social SDK has no links to give: both link requests answer an empty address.
#include <chrono>
#include <cstdio>
#include <string>

#include "engine/services/analytics_recorder.h"

namespace engine {

class JsonLinesAnalytics final : public AnalyticsRecorder {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  // Warning: coupled to saved data.
  static constexpr const char* kInstallIdKey = "engine.attribution.installId";

  JsonLinesAnalytics() = default;
  ~JsonLinesAnalytics() override;
  JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
  JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

  // The line a record becomes (without the newline).
  static std::string Line(const AnalyticsRecord& record);

 protected:
  void Write(AnalyticsRecord record) override;
  void Flush() override;
  const RemoteConfig* RemoteConfigNow() const override;
  bool RemoteConfigDelivered() const override;
  std::string InstallId() override;

 private:
  void Close();

  std::FILE* file_ = nullptr;
  std::string fileFolder_;    // data folder the open file belongs to
  std::string failedFolder_;  // data folder whose file could not be opened (warned once)
  mutable RemoteConfig remote_;
  mutable bool remoteLoaded_ = false;
  mutable bool remoteDelivered_ = false;
  mutable std::string remoteFolder_;
};

// A new installation identifier: 32 random hexadecimal digits in the 8-4-4-4-12 form.
std::string MakeInstallId();

// ISO 8601 UTC with milliseconds: 2026-01-01T00:00:00.000Z.
std::string FormatUtcIso8601(std::chrono::system_clock::time_point time);

}  // namespace engine
