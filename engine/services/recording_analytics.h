#pragma once
// Analytics for tests: keeps every record in memory; the remote configuration is whatever the
// test sets (ready from the start, empty, not delivered until DeliverRemoteConfig); the links and
// the installation's identifier too.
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

  // How often the event buffer was sent.
  int buffersSent() const { return buffersSent_; }

  // --- remote configuration
  void SetRemoteConfig(RemoteConfig config) { remote_ = std::move(config); }
  void SetRemoteConfigReady(bool ready) { ready_ = ready; }
  // The configuration arrives now: ready, delivered, and announced at once.
  void DeliverRemoteConfig(RemoteConfig config) {
    remote_ = std::move(config);
    ready_ = true;
    delivered_ = true;
    remoteConfigsUpdated();
  }

  // --- attribution and social
  void SetInstallId(std::string id) { installId_ = std::move(id); }
  void SetAppLinks(AppLinkResult appLink, AppLinkResult deferred) {
    appLink_ = std::move(appLink);
    deferred_ = std::move(deferred);
  }

 protected:
  void Write(AnalyticsRecord record) override { records_.push_back(std::move(record)); }
  void Flush() override { ++buffersSent_; }
  const RemoteConfig* RemoteConfigNow() const override { return ready_ ? &remote_ : nullptr; }
  bool RemoteConfigDelivered() const override { return delivered_; }
  std::string InstallId() override { return installId_; }
  AppLinkResult AppLink() const override { return appLink_; }
  AppLinkResult DeferredAppLink() const override { return deferred_; }

 private:
  std::vector<AnalyticsRecord> records_;
  int buffersSent_ = 0;
  RemoteConfig remote_;
  bool ready_ = true;
  bool delivered_ = false;
  std::string installId_ = "test-install";
  AppLinkResult appLink_;
  AppLinkResult deferred_;
};

}  // namespace engine
