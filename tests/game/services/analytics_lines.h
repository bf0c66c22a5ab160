#pragma once
// The game's reports as text, for tests: installs an in-memory recorder behind the four analytics
// ports (make it after the test world, which resets the ports) and writes each record as one line,
//   "<event> <key>=<value> ..."   e.g. "video_ads_watch ad_type=rewarded placement=x result=watched connection=true"
// with parameters in their order, numbers in decimal and booleans as true/false.
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/services/recording_analytics.h"
#include "engine/services/services.h"

namespace analytics_test {

inline std::string ValueText(const engine::AnalyticsValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>)
          return v ? "true" : "false";
        else
          return fmt::format("{}", v);
      },
      value);
}

inline std::string LineOf(const engine::AnalyticsRecord& record) {
  std::string line = record.event;
  for (const auto& [key, value] : record.params) line += " " + key + "=" + ValueText(value);
  return line;
}

class AnalyticsLines {
 public:
  AnalyticsLines() : recording_(std::make_shared<engine::RecordingAnalytics>()) {
    engine::Services::SetAnalytics(recording_);
  }

  engine::RecordingAnalytics& recording() { return *recording_; }
  // Every record of one SDK ("events", "progression", "attribution", "social"), or of all.
  std::vector<std::string> Lines(std::string_view sdk = "") const {
    std::vector<std::string> lines;
    for (const auto& record : recording_->records())
      if (sdk.empty() || record.sdk == sdk) lines.push_back(LineOf(record));
    return lines;
  }
  // How many lines hold `fragment`.
  int Count(std::string_view fragment) const {
    const auto lines = Lines();
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(fragment) != l.npos; }));
  }
  bool Contains(std::string_view fragment) const { return Count(fragment) > 0; }
  void Clear() { recording_->Clear(); }

 private:
  std::shared_ptr<engine::RecordingAnalytics> recording_;
};

}  // namespace analytics_test
