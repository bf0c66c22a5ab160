#pragma once
// NotificationsManager: the game's reminders, scheduled afresh each time the game starts (when
// the component starts, so that the scene has set _notifications): every pending reminder of the app is cancelled (the
// lucky wheel's too), then each entry of _notifications is scheduled in order, timeHours from now, with an identifier
// drawn from 0 to 2147483646, sound, vibration and light on, the bell small icon and the large icon "app_icon".
#include <string>
#include <vector>

#include "engine/core/behaviour.h"

class NotificationsManager : public engine::Behaviour {
 public:
  struct NotificationData {
    std::string title;
    std::string body;
    float timeHours = 0.0f;  // delay from scheduling
  };

  // Warning: coupled to the platform's resources (the reminder's large icon).
  static inline const std::string kLargeIcon = "app_icon";

  std::vector<NotificationData> _notifications;  // scene content

  void Start() override;
};
