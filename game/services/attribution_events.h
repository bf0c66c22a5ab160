#pragma once
// AttributionEvents: the attribution SDK's report of a play session, "game_session_time" with the
// string parameters, in order: deviceId (the SDK's identifier of the installation),
// af_event_start, af_event_end (Unix seconds), session_time (end - start) and af_level (the level
// number), all in decimal.
class AttributionEvents {
 public:
  static void SetGameSession(int gameSessionUnixTime, int gameStartUnixTime, int gameEndUnixTime, int leaveLevelNember);
};
