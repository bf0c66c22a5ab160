/*
 * Keeps analytics parameters as a small ordered list searched from the front, and gives the enums
 * the fixed words used in records.
 */
#include "engine/services/analytics.h"

namespace engine {

// Goes through Set, so a key given twice keeps its first position and takes its last value: {a:1,
// b:2, a:3} becomes {a:3, b:2}.
AnalyticsParams::AnalyticsParams(std::initializer_list<Entry> entries) {
  for (const Entry& entry : entries) Set(entry.first, entry.second);
}

void AnalyticsParams::Set(const std::string& key, AnalyticsValue value) {
  for (Entry& entry : entries_) {
    if (entry.first == key) {
      entry.second = std::move(value);
      return;
    }
  }
  entries_.emplace_back(key, std::move(value));
}

// The pointer leads into the vector, so a later Set that adds a key may leave it dangling.
const AnalyticsValue* AnalyticsParams::Find(const std::string& key) const {
  for (const Entry& entry : entries_) {
    if (entry.first == key) return &entry.second;
  }
  return nullptr;
}

const char* ProgressionStatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start:
      return "start";
    case ProgressionStatus::Complete:
      return "complete";
    case ProgressionStatus::Fail:
      return "fail";
    case ProgressionStatus::Quit:
      return "quit";
  }
  // Reached only by a value outside the named enumerators, so that the function still returns a
  // valid string.
  return "start";
}

const char* AdActionName(AdAction action) {
  switch (action) {
    case AdAction::Request:
      return "request";
    case AdAction::Loaded:
      return "loaded";
    case AdAction::Show:
      return "show";
    case AdAction::FailedShow:
      return "failed_show";
    case AdAction::Clicked:
      return "clicked";
    case AdAction::RewardReceived:
      return "reward_received";
  }
  return "show";
}

const char* AnalyticsAdTypeName(AnalyticsAdType type) {
  return type == AnalyticsAdType::Interstitial ? "interstitial" : "rewarded_video";
}

const char* ResourceFlowName(ResourceFlow flow) { return flow == ResourceFlow::Source ? "source" : "sink"; }

}  // namespace engine
