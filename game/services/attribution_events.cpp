/*
 * Packs one play session into a single named event for the attribution service, turning each
 * number into decimal text because the parameters are strings.
 */
#include "game/services/attribution_events.h"

#include <string>

#include "engine/services/analytics.h"
#include "engine/services/services.h"

namespace {
// Warning: coupled to data (the catalogue's names).
constexpr const char* kGameSession = "game_session_time";
}  // namespace

// The duration is sent as given and not worked out from the two times, so the caller must keep
// them consistent: start 1000 and end 1060 go with 60.
void AttributionEvents::SetGameSession(int gameSessionUnixTime, int gameStartUnixTime, int gameEndUnixTime,
                                       int leaveLevelNember) {
  engine::AttributionAnalytics& attribution = engine::Services::Attribution();
  attribution.TrackEvent(kGameSession, {{"deviceId", attribution.DeviceId()},
                                        {"af_event_start", std::to_string(gameStartUnixTime)},
                                        {"af_event_end", std::to_string(gameEndUnixTime)},
                                        {"session_time", std::to_string(gameSessionUnixTime)},
                                        {"af_level", std::to_string(leaveLevelNember)}});
}
