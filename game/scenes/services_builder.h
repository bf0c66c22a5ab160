#pragma once
// The gameplay scene's service objects: the advertising component with its cool-down, the
// analytics components (progression reports and remote configuration, the social SDK, the A/B
// switches) and the reminders scheduled at every start.
//
//   AdsEvents              AdsEvents (InterTime)
//   Analytics              ProgressAnalytics, QUELM::Analytics, ABTestingTriggers
//   NotificationsManager   NotificationsManager (the reminders below)
namespace scenes {

void BuildServices();

}  // namespace scenes
