#pragma once
// ProgressAnalytics: the progression analytics SDK's reports (static operations) and, as a scene
// component, its start: when created it initialises the SDK and listens for remote
// configuration, and each time one is ready it sets ABTestingTriggers::profile (the A/B variant
// is not "0").
//
// Reports (status; hierarchy names; score):
//   a regular level is shown       Start     RegularLvls, Level_{L}
//   a bonus level is shown         Start     BonusLvls, BonusLevel_{L}
//   a regular level is finished    Complete (accuracy from 0.5 on) or Fail;  level_{L};  accuracy x 100
//   a bonus level is finished      Complete or Fail;  BonusLvls, level_{L};  accuracy x 100
//   a level is hidden              Start     RegularLvls, Level_{L}, Count_{retries}
//                                            (BonusLvls, BonusLevel_{L}, Count_{retries})
//   quit during a level            Quit      RegularLvls, Level_{L}, TimeOnLevel_{seconds}
//                                            (BonusLvls, BonusLevel_{L}, TimeOnLevel_{seconds})
//   quit (scene controller)        Quit      Menu, AfterLevel_{L}, TimeOnMenu_{seconds}
// Scores are the whole part of accuracy x 100; seconds are written in their shortest exact text
// form (0, 12.5, 5.325929011).
#include <string>

#include "engine/core/behaviour.h"

class ProgressAnalytics : public engine::Behaviour {
 public:
  static constexpr float kCompleteFrom = 0.5f;
  // Warning: coupled to data (the A/B variant of players kept out of the profile pose).
  static inline const std::string kNoProfileVariant = "0";

  // --- reports
  static void SendLvlStartEvent(int lvl);
  static void SendBonusLvlStartEvent(int bonusLvlCount);
  static void SendLvlEndEvent(int lvl, float score);
  static void SendBonusLvlEndEvent(int lvl, float score);
  static void SendLvlRetryEvent(int lvl, int count);
  static void SendBonusLvlRetryEvent(int bonusLvlCount, int count);
  static void SendLvlQuitEvent(int lvl, double seconds);
  static void SendBonusLvlQuitEvent(int bonusLvlCount, double seconds);
  // The application quits: level number and seconds since the meta scene was last opened.
  static void SendMenuQuitEvent(int lvl, double seconds);

  // The whole part of score x 100.
  static int ScoreOf(float score);

  // --- lifecycle
  void Awake() override;

 private:
  void OnRemoteConfigsUpdated();
};
