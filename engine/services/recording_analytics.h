#pragma once
// Analytics for tests: keeps every record in memory; the remote configuration is whatever the
// test sets (ready from the start, empty).
#include <vector>

#include "engine/services/analytics_recorder.h"

namespace engine {

class RecordingAnalytics final : public AnalyticsRecorder {
 public:
  // --- what was recorded, in order
  const std::vector<AnalyticsRecord>& records() const { return records_; }
  std::vector<AnalyticsRecord> OfSdk(const std::string& sdk) const {
    std::vector<AnalyticsRecord> out;
    for (const auto& r : records_) {
      if (r.sdk == sdk) out.push_back(r);
    }
    return out;
  }
  // The last record of an event, or null.
  const AnalyticsRecord* Last(const std::string& event) const {
    for (auto it = records_.rbegin(); it != records_.rend(); ++it) {
      if (it->event == event) return &*it;
    }
    return nullptr;
  }
  void Clear() { records_.clear(); }

  // --- remote configuration
  void SetRemoteConfig(RemoteConfig config) { remote_ = std::move(config); }
  void SetRemoteConfigReady(bool ready) { ready_ = ready; }

 protected:
  void Write(AnalyticsRecord record) override { records_.push_back(std::move(record)); }
  const RemoteConfig* RemoteConfigNow() const override { return ready_ ? &remote_ : nullptr; }

 private:
  std::vector<AnalyticsRecord> records_;
  RemoteConfig remote_;
  bool ready_ = true;
};

}  // namespace engine
