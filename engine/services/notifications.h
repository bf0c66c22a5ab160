#pragma once
// Local notifications: reminders the device shows at a given UTC time, even when the game is
// closed. An id names one reminder: scheduling an id again replaces it. Scheduled() lists the
// reminders still to come, soonest first; ones whose time has passed count as delivered.
//
// The default keeps the list in the key-value store (Prefs), so it survives restarts.
// Warning: coupled to data. Store key "engine.notifications" holds a JSON list of
// {"id", "title", "body", "fireTimeUtcMs"} (Unix milliseconds).
#include <string>
#include <vector>

#include "engine/core/time.h"

namespace engine {

struct ScheduledNotification {
  std::string id;
  std::string title;
  std::string body;
  Clock::TimePoint fireTimeUtc;
  bool operator==(const ScheduledNotification&) const = default;
};

class Notifications {
 public:
  virtual ~Notifications() = default;
  virtual void Schedule(const std::string& id, const std::string& title, const std::string& body,
                        Clock::TimePoint fireTimeUtc) = 0;
  virtual void CancelAll() = 0;
  virtual std::vector<ScheduledNotification> Scheduled() const = 0;
};

class StoreNotifications final : public Notifications {
 public:
  static constexpr const char* kStoreKey = "engine.notifications";

  void Schedule(const std::string& id, const std::string& title, const std::string& body,
                Clock::TimePoint fireTimeUtc) override;
  void CancelAll() override;
  std::vector<ScheduledNotification> Scheduled() const override;
};

}  // namespace engine
