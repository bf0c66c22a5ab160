/*
 * Checks that reminders scheduled through Services are kept as a JSON list under one Prefs key.
 * That key is the shared state: separate StoreNotifications objects read the same list from it,
 * and tests write to it directly to imitate older or damaged data. Whether a reminder is still
 * pending depends on Clock, which tests move forward by hand.
 */
#include "engine/services/notifications.h"

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/services/services.h"
#include "engine/store/store.h"
#include "tests/support/test_world.h"

using namespace engine;
using std::chrono::hours;

namespace {

class NotificationsTest : public ::testing::Test {
 protected:
  // Counts from the fixed start time and not from the current clock, so after a seven-hour advance
  // InHours(6) lies in the past.
  Clock::TimePoint InHours(int h) const { return testing_support::TestWorld::StartTime() + hours(h); }
  testing_support::TestWorld tw;
};

TEST_F(NotificationsTest, ScheduledRemindersAreKeptInTheStoreSoonestFirst) {
  Services::Notifier().Schedule("wheel", "Free spin", "Your wheel is ready", InHours(12));
  Services::Notifier().Schedule("comeback", "We miss you", "Customers are waiting", InHours(24));
  Services::Notifier().Schedule("wheel", "Free spin!", "Spin now", InHours(6));  // replaces the first

  // Ordered by fire time, 6 hours before 24. The closing braces stand for the default style.
  std::vector<ScheduledNotification> expected{{"wheel", "Free spin!", "Spin now", InHours(6), {}},
                                              {"comeback", "We miss you", "Customers are waiting", InHours(24), {}}};
  EXPECT_EQ(Services::Notifier().Scheduled(), expected);
  // A fresh provider reads the same list back from the store.
  EXPECT_EQ(StoreNotifications().Scheduled(), expected);
  auto stored = ParseJson(Prefs::GetString(StoreNotifications::kStoreKey));
  ASSERT_TRUE(stored.ok());
  EXPECT_EQ(stored->size(), 2u);

  Clock::Advance(hours(7));  // the wheel reminder has been delivered
  // At hour 7 the reminder for hour 6 has dropped out of the list and the one for hour 24 remains.
  EXPECT_EQ(Services::Notifier().Scheduled(), std::vector<ScheduledNotification>(expected.begin() + 1, expected.end()));

  Services::Notifier().CancelAll();
  EXPECT_TRUE(Services::Notifier().Scheduled().empty());
  // Cancelling removes the key itself and does not leave an empty list behind.
  EXPECT_FALSE(Prefs::HasKey(StoreNotifications::kStoreKey));
}

TEST_F(NotificationsTest, AReminderKeepsItsStyleAndOneStoredWithoutAStyleReadsAsTheDefault) {
  const NotificationStyle style{.sound = false,
                                .vibrate = true,
                                .lights = false,
                                .smallIcon = NotificationSmallIcon::Star,
                                .largeIcon = "app_icon"};
  Services::Notifier().Schedule("7", "Come back", "A customer waits", InHours(3), style);
  ASSERT_EQ(StoreNotifications().Scheduled().size(), 1u);
  // Read by a new provider, so the style must have gone through the stored JSON and back.
  EXPECT_EQ(StoreNotifications().Scheduled()[0].style, style);

  // Two hours ahead, so the entry is not dropped as already delivered. It has no sound, vibrate,
  // lights or large icon field, and each of these must read as its default.
  const int64_t fire = Clock::ToUnixMillis(InHours(2));
  Prefs::SetString(StoreNotifications::kStoreKey, R"([{"id":"old","title":"t","body":"b","fireTimeUtcMs":)" +
                                                      std::to_string(fire) + R"(,"smallIcon":"rocket"}])");
  // The same notifier sees text put into the store behind its back, so the list is read from there
  // and not from a copy kept in memory.
  ASSERT_EQ(Services::Notifier().Scheduled().size(), 1u);
  EXPECT_EQ(Services::Notifier().Scheduled()[0].style, NotificationStyle{}) << "an unknown icon is the bell";
}

TEST_F(NotificationsTest, AnUnreadableStoredListIsLoggedAndReplaced) {
  Prefs::SetString(StoreNotifications::kStoreKey, "{not a list");
  EXPECT_TRUE(Services::Notifier().Scheduled().empty());
  EXPECT_TRUE(tw.log().Contains(StoreNotifications::kStoreKey));
  // Scheduling still works on top of the unreadable text and leaves a list of one.
  Services::Notifier().Schedule("wheel", "t", "b", InHours(1));
  EXPECT_EQ(Services::Notifier().Scheduled().size(), 1u);
}

}  // namespace
