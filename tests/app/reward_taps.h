#pragma once
// Where a player presses on the reward screens, as fractions of the window from its top left
// (the 540 x 960 window shows the 1080 x 1920 canvas whole; game/scenes/*_screen.cpp lay them
// out around its centre), and the scripted steps that pass each screen as a player would.
#include <string>

namespace reward_taps {

// --- the result window
inline constexpr const char* kNoThanks = "0.5 0.885";  // "no, thanks" to the multiplied offer (canvas y -740)
inline constexpr const char* kFinish = "0.5 0.911";    // its continue button, once the money is taken (y -790)
// From the photo to the next level: the photo shows 2.2 s and its interstitial 3 s, then the
// result; after "no, thanks" the continue button pops in, the count finishes and the window closes.
inline std::string ThroughTheResult() { return std::string("+330 tap ") + kNoThanks + "\n+90 tap " + kFinish + "\n"; }

// --- the single chest
inline constexpr const char* kDeclineTheChest = "0.5 0.901";  // "No, thanks" (canvas y -770)

// --- the chest room: nine chests in three rows (canvas x -330, 0, 330; y 140, -170, -460)
inline constexpr const char* kChests[] = {"0.194 0.427", "0.5 0.427", "0.806 0.427",  //
                                          "0.194 0.589", "0.5 0.589", "0.806 0.589",  //
                                          "0.194 0.740", "0.5 0.740", "0.806 0.740"};
inline constexpr const char* kChestContinue = "0.319 0.911";  // once the keys are used (canvas -195, -790)

// --- the lucky wheel
inline constexpr const char* kFreeSpin = "0.5 0.833";  // canvas y -640
// The top-prize screen's button, pressed in its upper part (canvas y -510), above the paid spin.
inline constexpr const char* kTopPrizeGreat = "0.5 0.766";
inline constexpr const char* kWheelClose = "0.5 0.935";  // canvas y -835
inline constexpr int kSpinFrames = 270;                  // the spin (4 s) and the top-prize screen's delay
inline constexpr const char* kPaidSpin = kFreeSpin;      // shown in its place while the countdown runs

// --- a rewarded video (engine/services/ui_ad_presenter.cpp): its close button, once its 5 s
// countdown is over (canvas y -420)
inline constexpr const char* kVideoClose = "0.5 0.719";
inline constexpr int kVideoFrames = 330;

// The single chest offered after level numbers 0, 3, 6 ...: declined.
inline std::string DeclineTheSingleChest() { return std::string("+60 tap ") + kDeclineTheChest + "\n"; }
// The chest room with three keys: three chests opened, then on.
inline std::string OpenThreeChests() {
  return std::string("+60 tap ") + kChests[0] + "\n+10 tap " + kChests[4] + "\n+10 tap " + kChests[8] + "\n+60 tap " +
         kChestContinue + "\n";
}
// The wheel after level numbers 2, 5, 8 ... with its free spin due: spun, then closed. The tap on
// the top-prize screen's button lands, when no top prize was won, above the paid spin, on nothing
// (a rewarded video is ready, so a tap on the paid spin would start one).
inline std::string SpinTheWheel() {
  return std::string("+60 tap ") + kFreeSpin + "\n+" + std::to_string(kSpinFrames) + " tap " + kTopPrizeGreat +
         "\n+20 tap " + kWheelClose + "\n";
}

// The wheel with its free spin counting down: a paid spin, the video watched to its end and
// closed, then the prize (the top-prize screen's button, as above).
inline std::string SpinForAVideo() {
  return std::string("+60 tap ") + kPaidSpin + "\n+" + std::to_string(kVideoFrames) + " tap " + kVideoClose + "\n+" +
         std::to_string(kSpinFrames) + " tap " + kTopPrizeGreat + "\n";
}

}  // namespace reward_taps
