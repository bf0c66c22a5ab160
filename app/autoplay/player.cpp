#include "app/autoplay/player.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/config/player_statistics.h"
#include "game/framework/game_manager.h"
#include "game/level/level.h"
#include "game/level/level_result.h"
#include "game/mechanics/character.h"
#include "game/mechanics/evaluate.h"
#include "game/ui/gameplay_ui.h"

namespace app::autoplay {
namespace {

// Frames the player waits before it looks again when there is nothing to do.
constexpr int kGlance = 6;
// After a tap, for the screen to answer (buttons pop in, windows slide).
constexpr int kAfterTap = 20;
// Shares of result windows where the multiplied offer is taken, and of barbershop visits that
// buy an upgrade or choose an item.
constexpr float kOfferShare = 0.25f;
constexpr float kUpgradeShare = 0.3f;
constexpr float kCollectionShare = 0.2f;
// Taps an errand in the barbershop may take before the player goes back to play.
constexpr int kErrandTaps = 6;
// Where a person taps the scene (not a button), as shares of the window from its lower left.
constexpr glm::vec2 kSceneTaps[] = {{0.5f, 0.55f}, {0.5f, 0.45f}, {0.3f, 0.5f}, {0.7f, 0.5f}};
// Buttons that move a screen the player has no special knowledge of on, best first: take what
// is offered, then leave. Restarting is never a way on.
const char* const kGoOnButtons[] = {"Chest",    "Open", "Spin",   "Claim", "Get",   "Take", "Collect", "NoThanks",
                                    "Continue", "Next", "Finish", "Close", "close", "Exit", "Skip",    "Play"};
// Taps of one button in one level before the player tries the others first: an opened chest
// stays where it was, a spent offer may stay on the screen.
constexpr int kTapsBeforeOthers = 2;
constexpr std::string_view kNeverTap = "Restart";
// Sets the planner's dice apart from the player's own, from the same seed.
constexpr uint64_t kPlannerSalt = 0x5EED;

std::string LevelKind() {
  if (PlayerStatistics::IsBonusHairExtensionLevel()) return "bonus-extension";
  if (PlayerStatistics::IsBonusHairCutLevel()) return "bonus-haircut";
  return PlayerStatistics::IsBonusLevel() ? "bonus" : "regular";
}

WorkType CurrentStage(Level* level) {
  if (!level || !level->levelControllers || !level->levelControllers->workSequenceLevelController)
    return WorkType::None;
  return level->levelControllers->workSequenceLevelController->GetCurrentWorkType();
}

uint64_t CurrentCustomer(Level* level) {
  Character* customer = level ? level->character.get() : nullptr;
  if (!customer) return 0;
  const engine::Handle h = customer->handle();
  return (static_cast<uint64_t>(h.generation) << 32) | h.index;
}

bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

}  // namespace

Player::Player(Settings settings)
    : settings_(settings), dice_(settings.seed), planner_(settings.skill, settings.seed ^ kPlannerSalt) {}

Level* Player::TheLevel() const {
  if (!levelObject_) levelObject_ = engine::FindObjectOfType<Level>();
  return levelObject_.get();
}

void Player::Poll(engine::InputFrame& frame, const engine::InputFrame& previous) {
  // The frame that ended was spent on the screen last seen.
  const auto now = std::chrono::steady_clock::now();
  if (polled_) {
    ScreenTime& spent = screenTime_[static_cast<size_t>(lastScreen_)];
    spent.game += engine::Time::unscaledDeltaTime();
    spent.wall += std::chrono::duration<double>(now - lastPoll_).count();
  }
  polled_ = true;
  lastPoll_ = now;
  // The screen is read only when the player is about to decide: reading it hit-tests every
  // button, which would cost more than the game's own frame.
  if (!finished_ && !input_.Busy() && waitFrames_ > 0) --waitFrames_;
  if (!finished_ && !input_.Busy() && waitFrames_ == 0) {
    const ScreenView view = screen_.Read();
    lastScreen_ = view.kind;
    Observe(view);
    if (!finished_) Decide(view);
  } else if (!finished_) {
    ScreenView unread;
    unread.kind = lastScreen_;
    Observe(unread);
  }
  input_.Step(frame, previous);
}

// ---------------------------------------------------------------- watching

Player::ProgressKey Player::Progress(const ScreenView& view) const {
  Level* level = TheLevel();
  return {PlayerStatistics::Level(), view.kind, CurrentStage(level), level ? level->charactersCompletedCount : 0,
          CurrentCustomer(level)};
}

std::string Player::ProgressText(const ProgressKey& key) {
  return std::to_string(key.level) + "/" + ScreenName(key.screen) + "/" + std::string(WorkTypeName(key.stage)) + "/" +
         std::to_string(key.served) + "/" + std::to_string(key.customer);
}

std::string Player::State() const {
  return "level number " + std::to_string(PlayerStatistics::Level()) + " (" + LevelKind() + "), stage " +
         std::string(WorkTypeName(CurrentStage(TheLevel()))) + ", work " + planner_.Describe() + ", money " +
         std::to_string(PlayerStatistics::Money()) + ", keys " + std::to_string(PlayerStatistics::Keys()) +
         ", playing " + (GameManager::playing ? "yes" : "no");
}

void Player::Observe(const ScreenView& view) {
  if (view.kind == ScreenKind::Loading && level_ < 0) return;  // the game has not started yet
  // What the level and its rewards paid: every rise of the balance. Purchases in the barbershop
  // (between levels, so inside the next level's record) only lower it and are not earnings.
  const int money = PlayerStatistics::Money();
  if (level_ >= 0 && money > lastMoney_) record_.moneyEarned += money - lastMoney_;
  lastMoney_ = money;
  const int level = PlayerStatistics::Level();
  if (level != level_) {
    if (level_ >= 0) FinishLevelRecord();
    if (finished_) return;
    level_ = level;
    StartLevelRecord();
  }
  if (view.kind == ScreenKind::Playing) {
    const std::string stage(WorkTypeName(CurrentStage(TheLevel())));
    if (CurrentStage(TheLevel()) != WorkType::None && (record_.stages.empty() || record_.stages.back() != stage))
      record_.stages.push_back(stage);
  }
  // The window shows before its count is done: keep what it holds while it is up.
  if (view.kind == ScreenKind::Result) {
    resultSeen_ = true;
    record_.stars = LevelResultData::earnedStars();
    record_.score = Evaluate::score;
  }
  const double now = engine::Time::unscaledTime();
  // Watched every frame: the text is made again only when what it names moved on.
  if (const ProgressKey key = Progress(view); !progressText_ || key != progress_) {
    progress_ = key;
    progressText_ = ProgressText(key);
  }
  if (stuck_.Observe(*progressText_, now)) {
    std::printf("autoplay: stuck for %.0f s of game time on level %d\n  screen: %s\n  state: %s\n",
                stuck_.SinceChange(now), level_ + 1, screen_.Read().Describe().c_str(), State().c_str());
    Stop(1, "");
  }
}

void Player::StartLevelRecord() {
  record_ = LevelRecord{};
  record_.number = level_ + 1;
  record_.kind = LevelKind();
  lastMoney_ = PlayerStatistics::Money();
  resultSeen_ = offerTaken_ = false;
  gameStart_ = engine::Time::unscaledTime();
  wallStart_ = std::chrono::steady_clock::now();
  errand_ = Errand::None;
  errandDone_ = false;
  inBarbershop_ = false;
  goOnTaps_.clear();
}

void Player::FinishLevelRecord() {
  record_.keys = PlayerStatistics::Keys();
  const std::vector<StageOutcome> outcomes = planner_.TakeOutcomes();
  if (!outcomes.empty()) {
    record_.workDone = record_.spoiled = 0.0f;
    for (const StageOutcome& o : outcomes) {
      record_.workDone += o.done / static_cast<float>(outcomes.size());
      record_.spoiled = std::max(record_.spoiled, o.spoiled);
    }
  }
  record_.gameSeconds = engine::Time::unscaledTime() - gameStart_;
  record_.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
  std::printf("%s\n", LevelLine(record_).c_str());
  std::fflush(stdout);
  summary_.Add(record_);
  ++played_;
  if (settings_.levels && played_ >= *settings_.levels) Stop(0, "");
}

void Player::Stop(int status, const std::string& line) {
  if (!line.empty()) std::printf("%s\n", line.c_str());
  std::printf("%s\n", SummaryLine(summary_).c_str());
  std::string byScreen = "time by screen:";
  for (size_t i = 0; i < screenTime_.size(); ++i) {
    if (screenTime_[i].game <= 0.0) continue;
    char part[96];
    std::snprintf(part, sizeof part, " %s %.1fs (%.2fs wall)", ScreenName(static_cast<ScreenKind>(i)),
                  screenTime_[i].game, screenTime_[i].wall);
    byScreen += part;
  }
  std::printf("%s\n", byScreen.c_str());
  std::fflush(stdout);
  finished_ = true;
  exitStatus_ = status;
}

// ---------------------------------------------------------------- acting

void Player::Tap(glm::vec2 at) {
  input_.Queue(Gesture{{at}, 1}, static_cast<float>(engine::Screen::height()));
  Wait(kAfterTap);
}

void Player::TapScene() {
  const glm::vec2 size(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
  for (glm::vec2 share : kSceneTaps)
    if (!OverInterface(share * size)) {
      Tap(share * size);
      return;
    }
  Tap(kSceneTaps[0] * size);
}

bool Player::TapButton(const ScreenView& view, std::string_view name) {
  const Tappable* button = view.Find(name);
  if (!button) return false;
  Tap(button->at);
  return true;
}

void Player::Decide(const ScreenView& view) {
  switch (view.kind) {
    case ScreenKind::Loading:
    case ScreenKind::Photo:
      Wait(kGlance);
      return;
    case ScreenKind::Ad:
      if (!TapButton(view, "close")) Wait(kGlance);
      return;
    case ScreenKind::Menu:
      TapScene();
      return;
    case ScreenKind::Barbershop:
      VisitBarbershop(view);
      return;
    case ScreenKind::Playing:
      PlayStage(view);
      return;
    case ScreenKind::Result:
      TakeResult(view);
      return;
    case ScreenKind::Other:
      GoOn(view);
      return;
  }
}

void Player::PlayStage(const ScreenView& view) {
  GameplayUI* window = GameplayUI::gameplayUI.get();
  if (window && (Shown(window->_hairColorTutor) || Shown(window->_bonusLvlTutor))) {
    TapScene();  // "tap to continue"
    return;
  }
  const WorkType stage = CurrentStage(TheLevel());
  if (stage == WorkType::None) {
    Wait(kGlance);
    return;
  }
  if (std::optional<Gesture> stroke = planner_.Next(stage, CurrentCustomer(TheLevel()))) {
    input_.Queue(*stroke, static_cast<float>(engine::Screen::height()));
    return;
  }
  if (TapButton(view, "NextButton") || TapButton(view, "PolaroidButton")) return;
  Wait(kGlance);  // the stage ends by itself, or its button is still on its way
}

void Player::TakeResult(const ScreenView& view) {
  if (TapButton(view, "FinishButton")) return;
  if (!offerTaken_ && dice_.Chance(kOfferShare)) {
    offerTaken_ = true;
    if (TapButton(view, "X3Button") || TapButton(view, "X5Button")) return;
  }
  offerTaken_ = true;  // decided once per window
  if (TapButton(view, "NoThanks")) return;
  GoOn(view);
}

void Player::VisitBarbershop(const ScreenView& view) {
  if (!inBarbershop_) {
    inBarbershop_ = true;
    const float roll = dice_.Unit();
    errand_ = roll < kUpgradeShare                      ? Errand::Upgrade
              : roll < kUpgradeShare + kCollectionShare ? Errand::Collection
                                                        : Errand::None;
    errandDone_ = errand_ == Errand::None;
    errandTaps_ = kErrandTaps;
  }
  // The first-purchase hint stands where the play button is until it is followed.
  if (TapButton(view, "HintBuildButton")) {
    errand_ = Errand::Upgrade;
    errandDone_ = false;
    return;
  }
  if (!errandDone_ && errandTaps_-- <= 0) errandDone_ = true;
  if (view.Find("UpgradeExit")) {
    if (!errandDone_) {
      for (const Tappable& b : view.buttons())
        if (b.name.size() > 3 && b.name.compare(b.name.size() - 3, 3, "Buy") == 0) {
          errandDone_ = true;
          std::printf("autoplay: buys %s\n", b.name.c_str());  // the soak allows for money spent
          Tap(b.at);
          Wait(kAfterTap * 3);  // the purchase plays its build
          return;
        }
      errandDone_ = true;
    }
    TapButton(view, "UpgradeExit");
    return;
  }
  if (view.Find("CollectionExit")) {
    if (!errandDone_) {
      errandDone_ = true;
      for (const Tappable& b : view.buttons())
        if (b.name.find("Slot") != std::string::npos) {
          Tap(b.at);
          return;
        }
    }
    TapButton(view, "CollectionExit");
    return;
  }
  if (view.Find("WheelExit")) {
    if (!TapButton(view, "SpinButton")) TapButton(view, "WheelExit");
    return;
  }
  if (!errandDone_) {
    if (errand_ == Errand::Upgrade && TapButton(view, "UpgradeButton")) return;
    if (errand_ == Errand::Collection && TapButton(view, "CollectionButton")) return;
    errandDone_ = true;
  }
  if (TapButton(view, "PlayButton")) return;
  GoOn(view);
}

void Player::GoOn(const ScreenView& view) {
  // The first button by kGoOnButtons not yet tapped kTapsBeforeOthers times, else the least tapped.
  const Tappable* choice = nullptr;
  int fewest = 0;
  const auto consider = [&](const Tappable& b) {
    const int taps = goOnTaps_[b.name];
    if (!choice || taps < fewest) {
      choice = &b;
      fewest = taps;
    }
    return taps < kTapsBeforeOthers;
  };
  bool chosen = false;
  for (const char* fragment : kGoOnButtons) {
    for (const Tappable& b : view.buttons())
      if (b.name.find(fragment) != std::string::npos && b.name.find(kNeverTap) == std::string::npos && consider(b)) {
        chosen = true;
        break;
      }
    if (chosen) break;
  }
  if (!choice) {
    Wait(kGlance);
    return;
  }
  ++goOnTaps_[choice->name];
  Tap(choice->at);
}

}  // namespace app::autoplay
