#pragma once
// Reading the player's record at start, whatever the store holds under "PlayerData".
//
// A text record that reads is used. A missing or empty one, one of another kind (an integer, a
// blob) or one that cannot be read falls back to the last-good copy ("PlayerData.lastGood"), and
// only without a readable copy does a new game start. What could not be read is kept, as text,
// under "PlayerData.unreadable", and the fault is logged. Nothing is written here: what must be
// stored with the record (the unreadable text) is added to `save`, so the caller commits it
// together with the record it writes back.
#include "engine/store/store_batch.h"
#include "game/config/player_statistics.h"

PlayerStatistics::Data RecoverPlayerRecord(engine::StoreBatch& save);
