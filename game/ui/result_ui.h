#pragma once
// ResultUI: the result window (type Result), the whole after-level sequence:
//   matching screen  the order picture beside the finished head, the score bar filling to the
//                    score with its percentage, the stars, confetti;
//   money choice     take the level's money (no thanks) or watch a rewarded ad for it multiplied
//                    (_mult, _BonusMult on bonus levels); the coins fly to the counter;
//   accessory fill   the stars of this level fill the accessory in progress; a full one unlocks;
//   leaving          (finishButton, _GetTool) once the fill and the count have run: the lucky
//                    wheel when due, the single chest when due, the chest room with 3 keys, then
//                    the window closes and the level runner plays the next level.
//
// Hand-offs to the reward screens (result_ui_rewards.cpp; game/scenes/reward_screens.cpp builds
// the screens under this window and sets their fields): ShowLuckyWheel / LuckyWheelShown,
// OfferSingleChest, OpenChestRoom; a screen that was not built is not due. The rules that make
// them due (WheelIsDue, OneChestIsDue, ChestRoomIsDue) follow the reward settings' statics.
//
// Departures from the design, each a mend: once the money is paid, both offers close (the design
// leaves the multiplied offer live after no thanks, so a second reward paid the level again);
// the time scale the window sets while it waits for the animations is put back when the window
// closes mid-wait; the accessory panel starts hidden at each Show.
//
// Lifetime: StartPlayFillAnim and ShowUnlockedWindow are subscribed from creation to destruction;
// button listeners from Show to Hide (some removed earlier as the flow moves on); the rewarded-ad
// handlers from showing an ad until its reward or dismissal. Its tweens target this window and
// die when it is hidden (Hided) or destroyed. The static events are cleared between tests.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/sprite.h"
#include "engine/tween/easing.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/framework/ui_window.h"

class GameplayUI;

class ResultUI : public QUELM::UI::UIWindow {
 public:
  // --- rules
  static constexpr float kWinFromRegular = 0.5f;  // "win" in the level-finish report
  static constexpr float kWinFromBonus = 0.33f;
  static constexpr int kPercent = 100;
  static constexpr int kChestRoomKeys = 3;   // exactly this many keys open the chest room
  static constexpr int kMostKeyRefills = 5;  // refills are offered while _gotKeys is at most this
  static constexpr int kKeysPerRefill = 3;
  // Where the coins start: this far in front of the interface-effects camera.
  static constexpr float kEffectsDepth = 20.0f;
  // Warning: store key on players' devices; 1 once the wheel has been offered.
  static inline const std::string kWheelIsActiveKey = "wheelIsActive";
  // Warning: ad placements are reported to analytics.
  static inline const std::string kMoneyPlacement = "x3_money_for_level";
  static inline const std::string kKeysPlacement = "plus_3_keys_9_chests";

  // --- events
  static engine::Event<> OnFinishedMatching;  // the money choice is done
  static engine::Event<> OnInstrumentOpened;  // the accessory being filled is complete

  // --- scene content (missing references are skipped)
  engine::Ref<GameplayUI> _gameplayUI;
  engine::Ref<engine::Button> finishButton;            // leaves the matching screen
  std::vector<engine::Ref<engine::GameObject>> stars;  // index 0: the first star
  engine::Ref<engine::RectTransform> _MatchingContainer;
  engine::Ref<engine::GameObject> fillRoot;   // the accessory progress
  engine::Ref<engine::GameObject> bonusRoot;  // a bonus summary the flow never shows
  engine::Ref<engine::Text> charactersCompleteText;
  float fillAmountDuration = 1.0f;
  engine::Ref<engine::Text> fillAmountText;  // "stars/needed"
  engine::Ref<engine::Image> resultSprite;   // the accessory that fills up
  engine::Ref<engine::Image> _OrderContainer;
  engine::Ref<engine::Image> _ResultContainer;
  engine::Ref<engine::Camera> _resultRenderCam;               // not used by the logic
  std::shared_ptr<engine::RenderTexture> _resultForMatching;  // drawn by the in-level window's matching camera
  engine::SnapshotKeeper _matchingPictures;                   // its picture, taken again only when it changed
  engine::Ref<engine::Image> _silhouette;
  engine::Ref<engine::Text> _score;  // "87%"
  engine::Ref<engine::Image> _progressBar;
  engine::Easing fillCurve = engine::Easing::Preset(engine::Ease::OutCubic);
  float fillProgressDuration = 1.5f;
  float delayAfterMatchingFinishedBeforeFill = 0.5f;  // real seconds
  engine::Ref<engine::GameObject> Confetti;
  float confettiDelay = 0.5f;
  engine::Ref<engine::Button> goToInstruments;  // the multiplied offer, regular levels
  engine::Ref<engine::Slider> _fillBar;         // the score bar
  engine::Ref<engine::GameObject> _unlockRoot;
  engine::Ref<engine::Image> _unlockedItem;
  engine::Ref<engine::Text> _matchingTest;  // the title
  std::string _matchingText = "Matching...";
  std::string _lvlCompletedText = "LEVEL COMPLETED";
  engine::Ref<engine::GameObject> _matchingContainer;
  engine::Ref<engine::GameObject> _bonusContainer;
  engine::Ref<engine::Button> _bonusLvlButtonNext;                    // the multiplied offer, bonus levels
  std::vector<engine::Ref<engine::Text>> _textToSetEarnedMoneyWplus;  // "+extra"
  std::vector<engine::Ref<engine::Text>> _textToSetEarnedMoney;
  engine::Ref<engine::GameObject> _moneyHolder;
  float _animationSpeed = 0.5f;         // time scale while waiting for the animations
  engine::Ref<engine::Text> _numStars;  // "+stars"
  engine::Ref<engine::GameObject> _starsRoot;
  engine::Ref<engine::Button> _GetTool;
  engine::Ref<engine::Button> _ChestContinue;
  engine::Ref<engine::Button> _Next;
  engine::Ref<engine::GameObject> _chestRoot;
  engine::Ref<engine::Button> _moreKeys;
  engine::Ref<engine::GameObject> _OneChestRoot;
  engine::Ref<engine::Button> _OneChestButtonOpen, _OneChestOpen;
  engine::Ref<engine::Button> _OneChestButtonContinue;
  engine::Ref<engine::GameObject> _itemScreenRoot;  // not used by the logic
  engine::Ref<engine::Button> _GetItemButton;
  engine::Ref<engine::GameObject> _newItemRoot;
  int _mult = 3;
  int _BonusMult = 5;
  engine::Ref<engine::Button> _noThx, _noThxBonus;
  engine::Ref<engine::GameObject> _wheelScreenHolder;
  engine::Ref<engine::Camera> _effectsCamera;  // sees the coins, over the windows (interface_points.h)

  // --- state
  bool wheelIsActive = false;
  int _gotKeys = 0;  // keys granted by ads during this showing
  int MoneyAtStake = 0;
  bool _playFillAnimation = false;

  // --- window operations
  void Show(std::function<void()> onShowed, std::function<void()> onHided) override;
  void Hide() override;
  void Hided() override;

  // --- calls
  void SetUpMatching();  // OnShouldWinLevel: the pictures, before the window opens
  void startResultAnim();
  void SetMoneyAtStake(int money) { MoneyAtStake = money; }
  void AddKeys();
  void SetOrder(std::shared_ptr<engine::Sprite> sprite);
  void SetResult(std::shared_ptr<engine::Sprite> sprite);
  void ResultAnim();  // replays the score bar

  // --- button and event handlers
  void InvokeOnFinishedMatching();
  void InvokeOnFinishedMatchingNoThx();
  void SuccessesAd();
  void DissmissAd();
  void StartPlayFillAnim();
  void CheckOneChestApear();
  void OpenChest();
  void ShowUnlockedWindow();
  void CheckChestsApear();
  void MoreKeys();
  void DissMissKeys();

  // --- what the screen shows (for the layout and tests)
  int EarnedMoney() const;  // the level's money
  int ExtraMoney() const;   // what the multiplied offer adds
  int Multiplier() const;   // _BonusMult on bonus levels, else _mult
  static std::string PercentText(float score);

  // --- reward rules and hand-offs (result_ui_rewards.cpp)
  static bool WheelIsDue(int level);
  static bool OneChestIsDue(int level);
  static bool ChestRoomIsDue();
  bool ShowLuckyWheel();         // hand-off: true when the wheel screen took over
  bool LuckyWheelShown() const;  // hand-off: the wheel screen is still up
  bool OfferSingleChest();       // hand-off: true when the single chest is offered
  bool OpenChestRoom();          // hand-off: true when the chest room took over

  // --- lifecycle
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine ConfettiRoutine();
  engine::Routine FillRoutine(int previous, int current);
  engine::Routine WaitForAnimationsAndGoOn();
  engine::Routine RefillsOver();
  engine::Routine OfferMoreKeysWhenEmpty();
  void RunScoreBar(float score);
  void CloseMoneyOffers();
  void SetUnlockedItem(bool unlocked);
  glm::vec3 CoinsStart() const;
  void Run(engine::Routine routine);
  static bool Connection();

  bool shown = false;
  bool timeScaleChanged = false;
  static const bool resetRegistered;
};
