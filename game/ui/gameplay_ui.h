#pragma once
// GameplayUI: the in-level window (type Ingame). While a customer is served it shows the level
// number, the order picture (the ordered look, from the customer's order camera) with an optional
// swatch of the ordered colour, the stage icons, the key counter, the restart button (first stage
// only), the next-stage button and, on the last stage, the photo button; on bonus levels the
// countdown and the vacuum bar with its stars. It decides when those buttons show, moves bonus
// levels on by itself once 92 % of the hair is cut, shows the hair-colour tutorial (once per
// installation) and the bonus tutorial, announces stages, takes the polaroid photo at the end of
// a regular level and shows the interstitial that follows it. It owns no rules: the stages are
// the level's, the scores the evaluation's.
//
// The end of a regular level: photo button -> the photo shows for _waitTime seconds
// (`inter` lowered) -> OnShouldWinLevel (the level finishes, this window hides) -> the
// interstitial, when one is ready; `inter` is raised when it is dismissed, at once when none is
// ready, when it fails to display, or at the latest after _interstitialTimeLimit seconds (the
// design waits for the dismissal only, which a failed display never sends: the result window
// would never open). The level runner opens the result window once `inter` is up.
//
// Departures from the design, each a mend: the shaving and foam subscriptions are made once per
// Show, never stacked (the design adds one per level and removes them only when they run, so a
// foam stage reached after levels without one would end several stages at once); the bonus
// countdown shows the configured seconds until it starts (the design writes "15" whatever the
// duration); the bonus bar animates its newest value (a sequence cannot take tweens once played);
// the bonus tutorial counts its second and waits for its press once the barbershop has closed
// (the design's tutorial was put away by the press that leaves the barbershop, unseen).
//
// Lifetime: the button listeners and the FinishedLvl, foam, announcer and EndTimer subscriptions
// are made in Show and removed in Hide; the menu and shaving handlers remove themselves when they
// run. The ad handlers subscribe after an interstitial is shown and remove themselves. Routines
// are this window's own and stop when it hides; the interstitial's time limit is a tween targeted
// at this window, so it runs while the window is hidden and dies with it. OnRetryLevel does not
// own its subscribers (the level removes itself). The statics (gameplayUI, OnShouldWinLevel,
// inter) are reset between tests (static registry).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/sequence.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/config/work_type.h"
#include "game/framework/ui_window.h"

class Announcer;
class Evaluate;
class GameManager;
class Level;
class ResultUI;
class TweenAppendSequence;

class GameplayUI : public QUELM::UI::UIWindow {
 public:
  // --- rules the window follows
  static constexpr float kAutoNextCutShare = 0.92f;  // a bonus customer is done at this cut fraction
  static constexpr float kAutoNextFirstWait = 0.5f;  // seconds before the first check
  static constexpr float kBonusTutorialWait = 1.0f;  // seconds before a press dismisses it
  static constexpr int kHairExtensionEvery = 10;     // displayed levels: the bonus reminder is off there
  // Warning: store key on players' devices; 1 once the hair-colour tutorial has been shown.
  static inline const std::string kHairColorFirstKey = "hairColorFirst";
  // Warning: ad placements are reported to analytics.
  static inline const std::string kPhotoPlacement = "before_matching_screen";
  static inline const std::string kRestartPlacement = "restartLevel";

  // --- shared
  static engine::Ref<GameplayUI> gameplayUI;  // this window, once started
  // The level should finish now (the photo has been shown, or a bonus level ran out).
  static engine::Event<> OnShouldWinLevel;
  // No interstitial of the end-of-level step is pending; the level runner waits for it.
  static bool inter;

  // The restart button was pressed (the level seats a new customer and counts the retry).
  engine::Event<> OnRetryLevel;

  // --- scene content (optional ones are skipped when not set)
  engine::Ref<ResultUI> _resultUI;
  engine::Ref<engine::Image> Order;         // the order picture; optional
  engine::Ref<engine::Image> orderedColor;  // the ordered colour's swatch (on its first child); optional
  engine::Ref<engine::Text> levelText;      // "LEVEL {n}"
  engine::Ref<engine::Button> _nextButton;
  engine::Ref<engine::Text> bonusTimeLeftText;
  engine::Ref<engine::GameObject> _bonusRoot;  // bonus-only interface
  engine::Ref<engine::GameObject> _orderRoot;  // the order picture's frame; optional
  float _timeForSliderChange = 0.3f;           // seconds of one bonus-bar move
  engine::Ref<engine::Button> _restartButton;
  engine::Ref<engine::GameObject> _keyCounter;
  engine::Ref<engine::GameObject> _StageHolder;                       // stage icons (regular levels)
  engine::Ref<engine::GameObject> _bonusLvlProgressBar;               // the vacuum bar; its slider is a child; optional
  engine::Ref<engine::GameObject> _bonusLvlTimer;                     // the countdown's holder; optional
  engine::Ref<TweenAppendSequence> bonusLvlTimerAnimation;            // played when the countdown starts
  std::vector<engine::Ref<engine::GameObject>> _bonusLvlEnableStars;  // index 0: the first star
  engine::Ref<engine::GameObject> _bonusLvlTutor;
  engine::Ref<engine::GameObject> _bonusLvlReminder;  // optional
  engine::Ref<engine::GameObject> _hairColorTutor;
  float _waitTime = 2.0f;  // seconds the photo stays on screen
  engine::Ref<engine::GameObject> _holderPolaroid;
  engine::Ref<engine::Camera> _cameraPolaroid;
  std::shared_ptr<engine::RenderTexture> _polaroidRenderTexture;
  engine::SnapshotKeeper _polaroidPictures;  // the photo's picture, taken again only when it changed
  engine::Ref<engine::Image> _polaroidContainer;
  engine::Ref<engine::Button> _polaroidButton;
  engine::Ref<Announcer> _announcerManager;
  engine::Ref<engine::ParticleSystem> _haircutAnnouncer, _paintAnnouncer, _foamAnnouncer, _shaveAnnouncer;
  engine::Ref<engine::Camera> _matchingCam;              // draws the finished head for the result window
  std::shared_ptr<engine::RenderTexture> renderTexture;  // the order camera's target; null: its own
  engine::SnapshotKeeper orderPictures;                  // the order's picture, likewise
  float waitTImeBeforeButtonApears = 1.0f;               // seconds before a level's first next-stage button
  float _interstitialTimeLimit = 45.0f;                  // real seconds the result waits for an interstitial at most

  // --- state
  engine::Ref<engine::Slider> _bonusLvlSlider;  // found inside _bonusLvlProgressBar
  engine::Sequence _bonusLvlSliderSequence;
  bool _isBonusLvl = false;
  bool _first = true;  // the first Show since the app started has not run its order routine yet
  engine::Ref<Evaluate> _eval;
  engine::Ref<GameManager> _gameManager;
  WorkType _currentWorkType = WorkType::None;
  int prevStars = 0;  // stars lit on the bonus bar

  // --- window operations
  void UpdateUI() override { UIWindow::UpdateUI(); }
  void Show(std::function<void()> onShowed, std::function<void()> onHided) override;
  void Hide() override;

  // --- level calls
  void SetupVisual(bool isBonusLevel);  // once per level, after Show
  void SetupVisual(WorkType type);      // each following stage (and Haircut from the menu)
  void Win();                           // the last stage has ended
  void UpdateBonusProgressBar(float scored);
  void SetupTime(const std::string& timeLeftUi);
  std::shared_ptr<engine::Sprite> GetOrderSprite() const;

  // --- button handlers
  void NextStage();
  void RestartLvl();
  void DoPolaroidPhoto();

  // --- event handlers
  void ShavingTool_FinishedShaving();
  void ShavingFoam_FinishedShavingFoam() { NextStage(); }
  void OnMenuHide();
  void InterstialDissmissed();
  void InterstialDisplayFailed();

  // --- lifecycle
  void Start() override { Started(); }

 private:
  // --- routines
  engine::Routine SetOrder();
  engine::Routine ShowNextButton(bool isOredr);
  engine::Routine ShowPolaroidButton();
  engine::Routine AutoNextStage();
  engine::Routine BonusTutorial();
  engine::Routine HairColorTutorial();
  engine::Routine AnnounceHaircutAfterBarbershop();
  engine::Routine PolaroidPhoto();

  // --- steps
  void Started();  // the design's start: once, also from the first Show
  void SetUpPolaroid();
  void OfferInterstitial();
  void RaiseInter();
  void SetUpOrderPicture();
  Level* CurrentLevel() const;
  void Run(engine::Routine routine);  // a routine of this window, while it is active
  static bool Connection();

  bool started = false;
  bool shown = false;
  engine::Sequence interLimit;  // the interstitial's time limit
  static const bool resetRegistered;
};
