#pragma once
// The automatic player: an input source that looks at the screen and the game's state each frame,
// decides as a person would (tap to start, work each stage with its tool, press next, take the
// photo, go through the result and whatever follows it, visit the barbershop, press play), and
// acts only through the pointer and touch frames it hands the engine.
//
// It reports one line per finished level and a summary on standard output, and stops (finished,
// exit status 1) when the game made no progress for a minute of game time.
#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "app/autoplay/gesture_input.h"
#include "app/autoplay/level_report.h"
#include "app/autoplay/screen_reader.h"
#include "app/autoplay/skill.h"
#include "app/autoplay/stroke_planner.h"
#include "app/autoplay/stuck_detector.h"
#include "engine/core/input.h"
#include "engine/core/object.h"

class Level;

namespace app::autoplay {

struct Settings {
  Skill skill = Skill::Perfect;
  std::optional<int> levels;  // none: play on until stopped
  uint64_t seed = 1;
};

class Player final : public engine::InputSource {
 public:
  explicit Player(Settings settings);
  void Poll(engine::InputFrame& frame, const engine::InputFrame& previous) override;

  bool finished() const { return finished_; }
  int exitStatus() const { return exitStatus_; }  // 0: played what was asked; 1: the game got stuck

 private:
  void Observe(const ScreenView& view);
  void Decide(const ScreenView& view);
  void Tap(glm::vec2 at);
  void Wait(int frames) { waitFrames_ = frames; }
  void TapScene();
  bool TapButton(const ScreenView& view, std::string_view name);
  void PlayStage(const ScreenView& view);
  void VisitBarbershop(const ScreenView& view);
  void TakeResult(const ScreenView& view);
  void GoOn(const ScreenView& view);
  void StartLevelRecord();
  void FinishLevelRecord();
  void Stop(int status, const std::string& line);
  // Where the game is, as the stuck detector watches it: level, screen, stage, customers served
  // and the customer in the chair.
  struct ProgressKey {
    int level = 0;
    ScreenKind screen = ScreenKind::Loading;
    WorkType stage = WorkType::None;
    int served = 0;
    uint64_t customer = 0;
    bool operator==(const ProgressKey&) const = default;
  };
  ProgressKey Progress(const ScreenView& view) const;
  static std::string ProgressText(const ProgressKey& key);
  std::string State() const;
  // The gameplay scene's one level object: it lives as long as the scene, and finding it scans
  // every object, so it is looked up again only once it is gone.
  Level* TheLevel() const;

  Settings settings_;
  Dice dice_;
  GestureInput input_;
  ScreenReader screen_;
  StrokePlanner planner_;
  StuckDetector stuck_;
  ProgressKey progress_;
  std::optional<std::string> progressText_;  // of progress_; none before the first frame watched
  mutable engine::Ref<Level> levelObject_;
  // Game and wall time spent on each kind of screen, for the summary: where a run's time goes.
  struct ScreenTime {
    double game = 0.0, wall = 0.0;
  };
  std::array<ScreenTime, kScreenKinds> screenTime_{};
  std::chrono::steady_clock::time_point lastPoll_;
  bool polled_ = false;
  int waitFrames_ = 0;
  ScreenKind lastScreen_ = ScreenKind::Loading;
  bool finished_ = false;
  int exitStatus_ = 0;

  // The level being played.
  int level_ = -1;
  LevelRecord record_;
  Summary summary_;
  int played_ = 0;
  int lastMoney_ = 0;  // the balance in the last frame watched
  bool resultSeen_ = false;
  bool offerTaken_ = false;
  double gameStart_ = 0.0;
  std::chrono::steady_clock::time_point wallStart_;
  // A visit to the barbershop: what the player means to do there, and taps left for it.
  enum class Errand { None, Upgrade, Collection } errand_ = Errand::None;
  bool errandDone_ = false;
  int errandTaps_ = 0;
  bool inBarbershop_ = false;
  std::map<std::string, int> goOnTaps_;  // taps of each button by GoOn in this level
};

}  // namespace app::autoplay
