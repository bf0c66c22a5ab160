#pragma once
// Local notifications: reminders the device shows at a given UTC time, even when the game is
// closed. An id names one reminder: scheduling an id again replaces it. Scheduled() lists the
// reminders still to come, soonest first; ones whose time has passed count as delivered.
//
// How a reminder shows (NotificationStyle): sound, vibration and the light, a small icon from the
// platform's fixed set and a large icon named by resource.
//
// The default keeps the list in the key-value store (Prefs), so it survives restarts.
// Warning: coupled to data. Store key "engine.notifications" holds a JSON list of
// {"id", "title", "body", "fireTimeUtcMs" (Unix milliseconds), "sound", "vibrate", "lights",
// "smallIcon" (the icon's name below), "largeIcon"}; entries written without the style read as
// the default style.
#include <string>
#include <vector>

#include "engine/core/time.h"

namespace engine {

enum class NotificationSmallIcon { Bell, Clock, Event, Heart, Message, Star };
const char* NotificationSmallIconName(NotificationSmallIcon icon);  // "bell", "clock", ...

struct NotificationStyle {
  bool sound = true;
  bool vibrate = true;
  bool lights = true;
  NotificationSmallIcon smallIcon = NotificationSmallIcon::Bell;
  std::string largeIcon;  // resource name; "" for none
  bool operator==(const NotificationStyle&) const = default;
};

struct ScheduledNotification {
  std::string id;
  std::string title;
  std::string body;
  Clock::TimePoint fireTimeUtc;
  NotificationStyle style;
  bool operator==(const ScheduledNotification&) const = default;
};

class Notifications {
 public:
  virtual ~Notifications() = default;
  virtual void Schedule(const std::string& id, const std::string& title, const std::string& body,
                        Clock::TimePoint fireTimeUtc, const NotificationStyle& style) = 0;
  void Schedule(const std::string& id, const std::string& title, const std::string& body,
                Clock::TimePoint fireTimeUtc) {
    Schedule(id, title, body, fireTimeUtc, NotificationStyle{});
  }
  virtual void CancelAll() = 0;
  virtual std::vector<ScheduledNotification> Scheduled() const = 0;
};

class StoreNotifications final : public Notifications {
 public:
  static constexpr const char* kStoreKey = "engine.notifications";

  using Notifications::Schedule;
  void Schedule(const std::string& id, const std::string& title, const std::string& body, Clock::TimePoint fireTimeUtc,
                const NotificationStyle& style) override;
  void CancelAll() override;
  std::vector<ScheduledNotification> Scheduled() const override;
};

}  // namespace engine
