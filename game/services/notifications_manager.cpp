/*
 * Replaces all pending reminders at start, using one style and one clock reading for the whole
 * list, so every delay counts from the same moment.
 */
#include "game/services/notifications_manager.h"

#include <chrono>
#include <limits>

#include "engine/core/time.h"
#include "engine/services/notifications.h"
#include "engine/services/services.h"

namespace {
// Identifiers are drawn from 0 to the largest int less one (Range's end is exclusive).
constexpr int kMostIdentifiers = std::numeric_limits<int>::max();
}  // namespace

void NotificationsManager::Start() {
  engine::Notifications& notifier = engine::Services::Notifier();
  // Must precede the loop, or it would cancel the new reminders too.
  notifier.CancelAll();
  engine::NotificationStyle style;
  style.sound = true;
  style.vibrate = true;
  style.lights = true;
  style.smallIcon = engine::NotificationSmallIcon::Bell;
  style.largeIcon = kLargeIcon;
  const engine::Clock::TimePoint now = engine::Clock::UtcNow();
  for (const NotificationData& reminder : _notifications) {
    const int id = engine::Random::Range(0, kMostIdentifiers);
    // Going through hours as a double keeps fractions: 1.5 hours become 5400 seconds, in the
    // clock's own unit.
    const auto delay = std::chrono::duration_cast<engine::Clock::TimePoint::duration>(
        std::chrono::duration<double, std::ratio<3600>>(reminder.timeHours));
    notifier.Schedule(std::to_string(id), reminder.title, reminder.body, now + delay, style);
  }
}
