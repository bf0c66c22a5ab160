#include "engine/services/analytics.h"

namespace engine {

const char* ProgressionStatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start:
      return "start";
    case ProgressionStatus::Complete:
      return "complete";
    case ProgressionStatus::Fail:
      return "fail";
  }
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
