/*
 * Keeps scheduled reminders as one JSON list under a single key of the preferences store. Every
 * change is a full cycle: the list is read, stripped of entries whose time has passed, edited,
 * sorted by time and written back. Reading is lenient, so a missing or mistyped field takes a
 * default and a bad item costs only itself. No copy is held in memory, so the stored text is the
 * single source of truth.
 */
#include "engine/services/notifications.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/json/json.h"
#include "engine/store/store.h"

namespace engine {
namespace {

std::string StringField(const Json& item, const char* key) {
  auto it = item.find(key);
  return it != item.end() && it->is_string() ? it->get<std::string>() : "";
}

// Accepts integers only: a time stored as 5.0 or as a string reads as 0, the Unix epoch, which
// Scheduled then drops as long past.
int64_t MillisField(const Json& item, const char* key) {
  auto it = item.find(key);
  return it != item.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

bool BoolField(const Json& item, const char* key, bool defaultValue) {
  auto it = item.find(key);
  return it != item.end() && it->is_boolean() ? it->get<bool>() : defaultValue;
}

// The icons that can be read back by name. An icon added to the enum needs an entry here and a
// case in NotificationSmallIconName, or it loads as the default icon.
constexpr NotificationSmallIcon kSmallIcons[] = {NotificationSmallIcon::Bell,    NotificationSmallIcon::Clock,
                                                 NotificationSmallIcon::Event,   NotificationSmallIcon::Heart,
                                                 NotificationSmallIcon::Message, NotificationSmallIcon::Star};

NotificationSmallIcon SmallIconField(const Json& item, const char* key) {
  const std::string name = StringField(item, key);
  for (NotificationSmallIcon icon : kSmallIcons) {
    if (name == NotificationSmallIconName(icon)) return icon;
  }
  // Reached for a missing, mistyped or unknown name.
  return NotificationStyle{}.smallIcon;
}

// Reads the stored list. Unreadable text is logged and read as empty; it is replaced by the next
// Schedule, which is all a list of reminders is worth.
std::vector<ScheduledNotification> Read() {
  std::vector<ScheduledNotification> list;
  std::string text = Prefs::GetString(StoreNotifications::kStoreKey, "");
  if (text.empty()) return list;
  auto json = ParseJson(text);
  if (!json || !json->is_array()) {
    Log::Error(std::string("notifications: store key \"") + StoreNotifications::kStoreKey +
               "\" does not hold a JSON list; ignoring it");
    return list;
  }
  for (const Json& item : json.value()) {
    if (!item.is_object()) continue;
    ScheduledNotification n;
    n.id = StringField(item, "id");
    // The id is what Schedule replaces an entry by, so an item without one is not kept.
    if (n.id.empty()) continue;
    n.title = StringField(item, "title");
    n.body = StringField(item, "body");
    n.fireTimeUtc = Clock::FromUnixMillis(MillisField(item, "fireTimeUtcMs"));
    // Fields absent from the stored item take the same values as a freshly made style.
    const NotificationStyle defaults;
    n.style.sound = BoolField(item, "sound", defaults.sound);
    n.style.vibrate = BoolField(item, "vibrate", defaults.vibrate);
    n.style.lights = BoolField(item, "lights", defaults.lights);
    n.style.smallIcon = SmallIconField(item, "smallIcon");
    n.style.largeIcon = StringField(item, "largeIcon");
    list.push_back(std::move(n));
  }
  return list;
}

void Write(const std::vector<ScheduledNotification>& list) {
  Json json = Json::array();
  for (const auto& n : list) {
    json.push_back({{"id", n.id},
                    {"title", n.title},
                    {"body", n.body},
                    {"fireTimeUtcMs", Clock::ToUnixMillis(n.fireTimeUtc)},
                    {"sound", n.style.sound},
                    {"vibrate", n.style.vibrate},
                    {"lights", n.style.lights},
                    {"smallIcon", NotificationSmallIconName(n.style.smallIcon)},
                    {"largeIcon", n.style.largeIcon}});
  }
  // Compact output on one line. The replace handler matters for titles and bodies with invalid
  // UTF-8: the bad bytes become replacement characters, where the default handler would throw and
  // nothing would be saved.
  Prefs::SetString(StoreNotifications::kStoreKey, json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace

// These names are the stored format, matched again by SmallIconField; renaming one turns icons
// already saved under it into the default.
const char* NotificationSmallIconName(NotificationSmallIcon icon) {
  switch (icon) {
    case NotificationSmallIcon::Bell:
      return "bell";
    case NotificationSmallIcon::Clock:
      return "clock";
    case NotificationSmallIcon::Event:
      return "event";
    case NotificationSmallIcon::Heart:
      return "heart";
    case NotificationSmallIcon::Message:
      return "message";
    case NotificationSmallIcon::Star:
      return "star";
  }
  // Only a value outside the enum gets here.
  return "bell";
}

void StoreNotifications::Schedule(const std::string& id, const std::string& title, const std::string& body,
                                  Clock::TimePoint fireTimeUtc, const NotificationStyle& style) {
  auto list = Scheduled();  // drops the delivered ones as well
  // An id appears at most once: scheduling "daily" again replaces the earlier "daily", with its
  // text, time and style.
  std::erase_if(list, [&](const ScheduledNotification& n) { return n.id == id; });
  list.push_back({id, title, body, fireTimeUtc, style});
  // Stable, so among equal times the new entry comes after those already there.
  std::stable_sort(list.begin(), list.end(),
                   [](const auto& a, const auto& b) { return a.fireTimeUtc < b.fireTimeUtc; });
  Write(list);
}

// With the key gone, Read gets the empty default and returns an empty list.
void StoreNotifications::CancelAll() { Prefs::DeleteKey(kStoreKey); }

std::vector<ScheduledNotification> StoreNotifications::Scheduled() const {
  auto list = Read();
  auto now = Clock::UtcNow();
  // An entry due exactly now counts as delivered. Only this copy shrinks; the store keeps the old
  // entries until the next Schedule writes the list.
  std::erase_if(list, [&](const ScheduledNotification& n) { return n.fireTimeUtc <= now; });
  std::stable_sort(list.begin(), list.end(),
                   [](const auto& a, const auto& b) { return a.fireTimeUtc < b.fireTimeUtc; });
  return list;
}

}  // namespace engine
