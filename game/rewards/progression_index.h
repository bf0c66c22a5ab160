#pragma once
// The stored index of a progression through a configured list ("TopPrizeNum", "PrizeNum",
// "WheelTop"): read from the store, wrapped into the list, advanced with wrap-around.
#include <string>

namespace progression_index {

// The stored index (default 0) brought into 0..count-1; 0 for an empty list. A stored value out
// of range (an older, longer list; a damaged store) wraps instead of reading past the end.
int Current(const std::string& key, int count);
// Current + 1, or 0 after the last entry; stored, and returned. Inside an open
// PlayerStatistics::OneStep the write joins that step's commit (until then Current still reads the
// old index, so advance one progression at most once per step).
int Advance(const std::string& key, int count);

}  // namespace progression_index
