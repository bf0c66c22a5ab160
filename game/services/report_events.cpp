// AdsEvents::ReportEvents: the level and ad reports to the event analytics SDK. Each report lists
// its parameters in the catalogue's order, reports the event, then sends the SDK's buffer at once.
#include "engine/base/log.h"
#include "engine/services/analytics.h"
#include "engine/services/network.h"
#include "engine/services/services.h"
#include "game/services/ads_events.h"

namespace {

using engine::AnalyticsParams;

// Warning: coupled to data (the event and parameter names are the catalogue's).
constexpr const char* kLevelStart = "level_start";
constexpr const char* kLevelFinish = "level_finish";
constexpr const char* kAdsAvailable = "video_ads_available";
constexpr const char* kAdsStarted = "video_ads_started";
constexpr const char* kAdsWatch = "video_ads_watch";
// Fixed result of the SendAdsStart overload whose caller passes none; the longer overload takes
// any text.
constexpr const char* kStarted = "start";

// Every report in this file goes out through here. The event must be logged before the buffer is
// sent, or that send would leave without it. Each report costs one send; nothing is batched across
// reports.
void Send(const std::string& name, const AnalyticsParams& params) {
  engine::EventAnalytics& events = engine::Services::Events();
  events.LogEvent(name, params);
  events.SendEventsBuffer();
}

// Shared by level start and finish, so both describe a level with the same six parameters.
// level_count and level_loop are plain ints next to each other, so a caller that swaps them still
// compiles.
AnalyticsParams LevelParams(int level_number, const std::string& level_name, int level_count, int level_loop,
                            bool level_random, const std::string& level_diff) {
  // The list order is not the argument order: level_diff is the last argument but stands before
  // level_loop here.
  return {{"level_number", level_number}, {"level_name", level_name}, {"level_count", level_count},
          {"level_diff", level_diff},     {"level_loop", level_loop}, {"level_random", level_random}};
}

// Shared by the three ad events. It takes result before connection, while SendAdsStart and
// SendAdsWatch take connection first, so their calls below reorder the two.
AnalyticsParams AdParams(const std::string& ad_type, const std::string& placement, const std::string& result,
                         bool connection) {
  return {{"ad_type", ad_type}, {"placement", placement}, {"result", result}, {"connection", connection}};
}

// The device says whether the internet is reachable; a report made offline says so in the log.
bool Connection() {
  // Only NotReachable counts as offline; every other value reports the connection as true and logs
  // nothing.
  if (engine::Network::reachability() != engine::NetworkReachability::NotReachable) return true;
  engine::Log::Info("No Internet");
  return false;
}

}  // namespace

// Built on the first call and kept until the program ends, so the reference stays valid between
// calls.
AdsEvents::ReportEvents& AdsEvents::ReportEvents::Instance() {
  static ReportEvents reports;  // stateless: nothing to reset between tests
  return reports;
}

void AdsEvents::ReportEvents::SendLevelStart(int level_number, const std::string& level_name, int level_count,
                                             int level_loop, bool level_random, const std::string& level_diff) {
  Send(kLevelStart, LevelParams(level_number, level_name, level_count, level_loop, level_random, level_diff));
}

// Starts from the six parameters of a level start and sets three more, so a finish carries nine. A
// parameter added to LevelParams therefore reaches both events.
void AdsEvents::ReportEvents::SendLevelFinish(int level_number, const std::string& level_name, int level_count,
                                              int level_loop, bool level_random, const std::string& level_diff,
                                              const std::string& result, int time, int progress) {
  AnalyticsParams params = LevelParams(level_number, level_name, level_count, level_loop, level_random, level_diff);
  params.Set("result", result);
  params.Set("time", time);
  params.Set("progress", progress);
  Send(kLevelFinish, params);
}

void AdsEvents::ReportEvents::SendAdsAvaliable(const std::string& ad_type, const std::string& placement,
                                               const std::string& result, bool connection) {
  Send(kAdsAvailable, AdParams(ad_type, placement, result, connection));
}

void AdsEvents::ReportEvents::SendAdsStart(const std::string& ad_type, const std::string& placement, bool connection,
                                           const std::string& result) {
  Send(kAdsStarted, AdParams(ad_type, placement, result, connection));
}

void AdsEvents::ReportEvents::SendAdsWatch(const std::string& ad_type, const std::string& placement, bool connection,
                                           const std::string& result) {
  Send(kAdsWatch, AdParams(ad_type, placement, result, connection));
}

// Asks for the connection at the moment of the call and hands over to the four-argument overload,
// which reports the value it is given without checking the network.
void AdsEvents::ReportEvents::SendAdsAvaliable(const std::string& ad_type, const std::string& placement,
                                               const std::string& result) {
  SendAdsAvaliable(ad_type, placement, result, Connection());
}

void AdsEvents::ReportEvents::SendAdsStart(const std::string& ad_type, const std::string& placement) {
  SendAdsStart(ad_type, placement, Connection(), kStarted);
}

void AdsEvents::ReportEvents::SendAdsWatch(const std::string& ad_type, const std::string& placement,
                                           const std::string& result) {
  SendAdsWatch(ad_type, placement, Connection(), result);
}
