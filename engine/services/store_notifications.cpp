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

int64_t MillisField(const Json& item, const char* key) {
  auto it = item.find(key);
  return it != item.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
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
    if (n.id.empty()) continue;
    n.title = StringField(item, "title");
    n.body = StringField(item, "body");
    n.fireTimeUtc = Clock::FromUnixMillis(MillisField(item, "fireTimeUtcMs"));
    list.push_back(std::move(n));
  }
  return list;
}

void Write(const std::vector<ScheduledNotification>& list) {
  Json json = Json::array();
  for (const auto& n : list) {
    json.push_back(
        {{"id", n.id}, {"title", n.title}, {"body", n.body}, {"fireTimeUtcMs", Clock::ToUnixMillis(n.fireTimeUtc)}});
  }
  Prefs::SetString(StoreNotifications::kStoreKey, json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace

void StoreNotifications::Schedule(const std::string& id, const std::string& title, const std::string& body,
                                  Clock::TimePoint fireTimeUtc) {
  auto list = Scheduled();  // drops the delivered ones as well
  std::erase_if(list, [&](const ScheduledNotification& n) { return n.id == id; });
  list.push_back({id, title, body, fireTimeUtc});
  std::stable_sort(list.begin(), list.end(),
                   [](const auto& a, const auto& b) { return a.fireTimeUtc < b.fireTimeUtc; });
  Write(list);
}

void StoreNotifications::CancelAll() { Prefs::DeleteKey(kStoreKey); }

std::vector<ScheduledNotification> StoreNotifications::Scheduled() const {
  auto list = Read();
  auto now = Clock::UtcNow();
  std::erase_if(list, [&](const ScheduledNotification& n) { return n.fireTimeUtc <= now; });
  std::stable_sort(list.begin(), list.end(),
                   [](const auto& a, const auto& b) { return a.fireTimeUtc < b.fireTimeUtc; });
  return list;
}

}  // namespace engine
