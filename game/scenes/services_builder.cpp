/*
 * Creates the scene's service objects and fills in the two settings they take from here, the
 * interstitial cool-down and the reminder list. BuildServices returns nothing and keeps no
 * pointers to what it makes.
 */
#include "game/scenes/services_builder.h"

#include "engine/core/game_object.h"
#include "game/services/ab_testing_triggers.h"
#include "game/services/ads_events.h"
#include "game/services/notifications_manager.h"
#include "game/services/progress_analytics.h"
#include "game/services/social_analytics.h"

namespace scenes {
namespace {

// Seconds between an interstitial and the barbershop's optional one.
constexpr int kInterstitialCoolDownSeconds = 30;

constexpr float kHoursPerDay = 24.0f;
// The last field is in hours, written as days times kHoursPerDay: 24, 72 and 168.
const std::vector<NotificationsManager::NotificationData> kReminders{
    {"Customers are waiting", "The chair is free and the queue is long. Come back for a trim!", 1.0f * kHoursPerDay},
    {"A new look is in fashion", "Your regulars want fresh cuts. Open the barbershop!", 3.0f * kHoursPerDay},
    {"We miss you, barber", "The clippers are charged and the shop is spotless. Ready when you are.",
     7.0f * kHoursPerDay},
};

}  // namespace

void BuildServices() {
  // The value is assigned after AddComponent has returned, so the component's constructor can't
  // read it. The same holds for _notifications below.
  engine::GameObject::Create("AdsEvents")->AddComponent<AdsEvents>()->InterTime = kInterstitialCoolDownSeconds;
  engine::GameObject* analytics = engine::GameObject::Create("Analytics");
  analytics->AddComponent<ProgressAnalytics>();
  analytics->AddComponent<QUELM::Analytics>();
  analytics->AddComponent<ABTestingTriggers>();
  engine::GameObject::Create("NotificationsManager")->AddComponent<NotificationsManager>()->_notifications = kReminders;
}

}  // namespace scenes
