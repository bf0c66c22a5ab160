/*
 * Runs the in-level window's course between Show and Hide. Show subscribes the handlers and starts
 * SetOrder, which after a frame picks a button routine: the automatic loop of bonus levels, the
 * next-stage button, or the photo button when the level has a single stage. A press goes through
 * NextStage, which tells the level and starts the routine for the stage that follows; shaving and
 * foam go on from their own finish events instead. SetupVisual(bool) has to be called before
 * SetOrder's frame wait ends, because _isBonusLvl is read only after it.
 */
#include "game/ui/gameplay_ui.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/static_registry.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/store/store.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "game/config/bonus_level_settings.h"
#include "game/config/game_data.h"
#include "game/config/player_statistics.h"
#include "game/framework/game_manager.h"
#include "game/framework/scene_controller.h"
#include "game/level/level.h"
#include "game/level/level_result.h"
#include "game/level/scene_level.h"
#include "game/mechanics/character.h"
#include "game/mechanics/evaluate.h"
#include "game/mechanics/shaving_foam.h"
#include "game/mechanics/shaving_tool.h"
#include "game/services/ads_events.h"
#include "game/ui/announcer.h"
#include "game/ui/menu_ui.h"
#include "game/ui/result_ui.h"

engine::Ref<GameplayUI> GameplayUI::gameplayUI;
engine::Event<> GameplayUI::OnShouldWinLevel;
bool GameplayUI::inter = true;
// The initialiser registers the reset during static initialisation; a new static of this class
// needs its starting value repeated in this lambda.
const bool GameplayUI::resetRegistered = engine::StaticRegistry::Register("GameplayUI", [] {
  gameplayUI.reset();
  OnShouldWinLevel.Clear();
  inter = true;
});

namespace {

using QUELM::UI::WindowData;

const std::string kLevelTextFormat = "LEVEL ";
constexpr int kPrimaryButton = 0;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Overload for components: it switches the whole game object that holds the component, so children
// go with it, not just the component.
template <class C>
void SetShown(const engine::Ref<C>& component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}

void Play(const engine::Ref<engine::ParticleSystem>& effect) {
  if (effect) effect->Play();
}

// Stages that end through their own finish events, so NextStage offers no button for them.
bool IsShavingOrFoam(WorkType type) { return type == WorkType::Shaving || type == WorkType::Foam; }

bool PressedThisFrame() { return engine::Input::GetMouseButtonDown(kPrimaryButton); }

}  // namespace

// ---------------------------------------------------------------- start, show, hide

void GameplayUI::Started() {
  // Reached from Start and from the first Show, whichever comes first; the flag keeps the result
  // window from being subscribed twice.
  if (started) return;
  started = true;
  if (ResultUI* result = _resultUI.get()) OnShouldWinLevel.Add(result, &ResultUI::SetUpMatching);
  _bonusLvlSliderSequence = engine::Sequence();
  gameplayUI = this;
}

// A routine handed over while the window is inactive is not started, so callers cannot count on
// its later steps happening.
void GameplayUI::Run(engine::Routine routine) {
  if (isActiveAndEnabled()) StartCoroutine(std::move(routine));
}

// Before Show has looked up _gameManager the singleton is used instead. The result may be null,
// and callers check for it.
Level* GameplayUI::CurrentLevel() const {
  GameManager* manager = _gameManager ? _gameManager.get() : GameManager::Instance();
  return manager ? manager->GetLevel() : nullptr;
}

void GameplayUI::Show(std::function<void()> onShowed, std::function<void()> onHided) {
  // The state is read before the base call so that a Show on an already open window passes its
  // callbacks on but does not subscribe or reset anything a second time.
  const bool wasShown = data.state == WindowData::State::Enable;
  UIWindow::Show(std::move(onShowed), std::move(onHided));
  if (wasShown || data.state != WindowData::State::Enable) return;
  // Tells Hide that there are subscriptions to undo.
  shown = true;
  Started();
  // Never stacked: a handler left from a level that had no such stage is replaced.
  ShavingTool::FinishedShaving.Remove(this, &GameplayUI::ShavingTool_FinishedShaving);
  ShavingTool::FinishedShaving.Add(this, &GameplayUI::ShavingTool_FinishedShaving);
  ShavingFoam::FinishedShavingFoam.Remove(this, &GameplayUI::ShavingFoam_FinishedShavingFoam);
  ShavingFoam::FinishedShavingFoam.Add(this, &GameplayUI::ShavingFoam_FinishedShavingFoam);
  if (Announcer* announcer = _announcerManager.get()) announcer->InitAnnoucer();
  MenuUI::MenuHided.Remove(this, &GameplayUI::OnMenuHide);
  MenuUI::MenuHided.Add(this, &GameplayUI::OnMenuHide);
  SetShown(_keyCounter, false);
  SceneLevel::FinishedLvl.Add(this, &GameplayUI::Hide);
  if (_nextButton) _nextButton->onClick.Add(this, &GameplayUI::NextStage);
  SetShown(_nextButton, false);
  SetShown(_polaroidButton, false);
  if (!_eval) _eval = engine::FindObjectOfType<Evaluate>();
  if (!_gameManager) _gameManager = engine::FindObjectOfType<GameManager>();

  // Routines left over from the previous level end here, before SetOrder starts new ones; the
  // other way round the new one would be stopped too.
  StopAllCoroutines();
  Run(SetOrder());
  // The stored level counts from 0: Level() == 9 is displayed as "LEVEL 10".
  const int displayed = PlayerStatistics::Level() + 1;
  if (levelText) levelText->text = kLevelTextFormat + std::to_string(displayed);
  if (bonusTimeLeftText) {
    const auto bonus = PlayerStatistics::IsBonusLevel() ? GameData::GetSettings().bonusLevelSettings() : nullptr;
    // The cast drops the fraction, so 12.9 seconds shows as "12"; without bonus settings the text
    // is "0".
    bonusTimeLeftText->text = std::to_string(bonus ? static_cast<int>(bonus->durationSeconds) : 0);
  }
  // Hidden on displayed levels 10, 20, 30 and so on, shown on the others.
  SetShown(_bonusLvlReminder, displayed % kHairExtensionEvery != 0);
  SetShown(_bonusLvlProgressBar, false);
  SetShown(_bonusLvlTimer, true);
  // The stars start from none again; UpdateBonusProgressBar only lights more than this count.
  prevStars = 0;
  if (_restartButton) _restartButton->onClick.Add(this, &GameplayUI::RestartLvl);
  if (_polaroidButton) _polaroidButton->onClick.Add(this, &GameplayUI::DoPolaroidPhoto);
  if (AdsEvents* ads = AdsEvents::Instance()) OnShouldWinLevel.Add(ads, &AdsEvents::EndTimer);
}

void GameplayUI::Hide() {
  // The subscriptions are removed once per Show, while a repeated Hide goes straight to the base
  // call. Keep this block in step with what Show adds.
  if (shown) {
    shown = false;
    if (Announcer* announcer = _announcerManager.get()) announcer->DeInitAnnouncer();
    SceneLevel::FinishedLvl.Remove(this, &GameplayUI::Hide);
    ShavingFoam::FinishedShavingFoam.Remove(this, &GameplayUI::ShavingFoam_FinishedShavingFoam);
    if (_nextButton) _nextButton->onClick.Remove(this, &GameplayUI::NextStage);
    if (_restartButton) _restartButton->onClick.Remove(this, &GameplayUI::RestartLvl);
    if (_polaroidButton) _polaroidButton->onClick.Remove(this, &GameplayUI::DoPolaroidPhoto);
    if (AdsEvents* ads = AdsEvents::Instance()) OnShouldWinLevel.Remove(ads, &AdsEvents::EndTimer);
  }
  UIWindow::Hide();
}

// ---------------------------------------------------------------- the level's set-up

void GameplayUI::SetupVisual(bool isBonusLevel) {
  SetShown(_bonusRoot, isBonusLevel);
  SetShown(bonusTimeLeftText, isBonusLevel);
  const bool regular = !isBonusLevel;
  SetShown(Order, regular);
  SetShown(_orderRoot, regular);
  SetShown(orderedColor, regular);
  SetShown(_StageHolder, regular);
  SetShown(levelText, regular);
  SetShown(_keyCounter, regular);
  // SetOrder, NextStage, Win and OnMenuHide all branch on this flag for the rest of the level.
  _isBonusLvl = isBonusLevel;
  // Skipped when the displayed level is a multiple of ten: Level() == 4 displays 5 and gets the
  // tutorial, Level() == 9 displays 10 and does not.
  if (isBonusLevel && (PlayerStatistics::Level() + 1) % kHairExtensionEvery != 0) Run(BonusTutorial());
  SetShown(_restartButton, regular);
}

engine::Routine GameplayUI::BonusTutorial() {
  SetShown(_bonusLvlTutor, true);
  // The barbershop opens over the level as it starts: its presses must not put the tutorial
  // away before the player has seen it.
  co_await engine::WaitUntil{[] { return !SceneController::metaOpen; }};
  co_await engine::WaitForSeconds{kBonusTutorialWait};
  // Only a press that begins after the wait counts; earlier ones are not remembered.
  co_await engine::WaitUntil{PressedThisFrame};
  SetShown(_bonusLvlTutor, false);
}

// The stage list is copied before the first wait; the ordered colour, the button choice and the
// order picture are settled after it. An empty list, as when no settings are found, is treated
// like a single stage.
engine::Routine GameplayUI::SetOrder() {
  std::vector<WorkType> sequence;
  if (PlayerStatistics::IsBonusLevel()) {
    if (const auto bonus = GameData::GetSettings().bonusLevelSettings()) sequence = bonus->workTypeSequence;
  } else if (Level* level = CurrentLevel()) {
    if (const auto settings = level->GetSettings()) sequence = settings->WorkTypeSequence;
  }
  // The level finishes its set-up and seats the customer first.
  co_await engine::NextFrame{};
  // The first run waits two frames in all, later ones a single frame.
  if (_first) {
    _first = false;
    co_await engine::NextFrame{};
  }
  SetShown(orderedColor, true);
  // Two or more stages, such as Haircut then HairColor, start with the next-stage button; one
  // stage leads straight to the photo.
  if (_isBonusLvl)
    Run(AutoNextStage());
  else if (sequence.size() > 1)
    Run(ShowNextButton(true));
  else
    Run(ShowPolaroidButton());

  if (orderedColor) {
    // Fetched again because frames have passed since the list was copied. On bonus levels settings
    // stays null, which hides the swatch below.
    Level* level = CurrentLevel();
    const auto settings = level && !_isBonusLvl ? level->GetSettings() : nullptr;
    const bool colours = settings && !settings->Colors.empty() &&
                         std::find(settings->WorkTypeSequence.begin(), settings->WorkTypeSequence.end(),
                                   WorkType::HairColor) != settings->WorkTypeSequence.end();
    if (!colours) {
      SetShown(orderedColor, false);
    } else if (engine::Transform* first =
                   orderedColor->transform()->childCount() > 0 ? orderedColor->transform()->GetChild(0) : nullptr) {
      // The index must stay below size(), so this relies on Range leaving out its upper bound.
      const int pick = engine::Random::Range(0, static_cast<int>(settings->Colors.size()));
      if (auto* swatch = first->gameObject()->GetComponent<engine::Image>()) swatch->color = settings->Colors[pick];
    }
  }
  SetUpOrderPicture();
}

void GameplayUI::SetUpOrderPicture() {
  Character* customer = engine::FindObjectOfType<Character>();
  engine::Camera* camera = customer ? customer->OrderCamera() : nullptr;
  if (!camera) return;
  // With no texture assigned, the first customer's camera lends its own target, and that texture
  // is then given to the cameras of later customers, so the order picture keeps one source.
  if (renderTexture)
    camera->targetTexture(renderTexture);
  else
    renderTexture = camera->targetTexture();
  // Rendered by hand so the texture holds this customer before the picture is taken from it.
  camera->Render();
  if (!renderTexture || !Order) return;
  Order->sprite = engine::Sprite::Create(orderPictures.Take(renderTexture));
}

std::shared_ptr<engine::Sprite> GameplayUI::GetOrderSprite() const { return Order ? Order->sprite : nullptr; }

// ---------------------------------------------------------------- buttons

engine::Routine GameplayUI::ShowNextButton(bool isOredr) {
  SetShown(_nextButton, false);
  // The delay below starts only once play has begun, so time spent before that does not use it up.
  co_await engine::WaitUntil{[] { return GameManager::playing; }};
  if (isOredr) co_await engine::WaitForSeconds{waitTImeBeforeButtonApears};
  SetShown(_nextButton, true);
}

engine::Routine GameplayUI::ShowPolaroidButton() {
  SetShown(_polaroidButton, false);
  co_await engine::WaitUntil{[] { return GameManager::playing; }};
  SetShown(_polaroidButton, true);
}

// One round per customer of a bonus level. Clicking the button runs NextStage, which starts this
// routine again, so the rounds go on until Win or a new Show stops them.
engine::Routine GameplayUI::AutoNextStage() {
  SetShown(_nextButton, false);
  co_await engine::WaitForSeconds{kAutoNextFirstWait};
  // Polled until the share is reached: 0.91 keeps waiting, 0.92 passes. A missing evaluation also
  // keeps it waiting.
  co_await engine::WaitUntil{[this] {
    Evaluate* evaluate = _eval.get();
    return evaluate && evaluate->GetCutPercent() >= kAutoNextCutShare;
  }};
  // The count and the evaluation data are cleared before the click; otherwise the next round could
  // start from the finished customer's share.
  Evaluate::cutPixel = 0;
  if (Evaluate* evaluate = _eval.get()) evaluate->Setup(EvaluateData{});
  SetShown(_nextButton, true);
  if (_nextButton) _nextButton->Click();
}

void GameplayUI::NextStage() {
  SetShown(_nextButton, false);
  engine::Log::Info("nextStage");
  // The level is told first, and _currentWorkType is read only afterwards, so a stage that
  // SetupVisual sets during this call is the one judged below.
  Level* level = CurrentLevel();
  if (level) level->WorkSequenceLevelController_EndWork();
  SetShown(_restartButton, false);
  if (!gameObject()->activeInHierarchy()) return;  // the level was finished meanwhile
  if (_isBonusLvl) {
    Run(AutoNextStage());
    return;
  }
  const auto settings = level ? level->GetSettings() : nullptr;
  // Shaving gets its button from ShavingTool_FinishedShaving, and foam goes on by calling
  // NextStage when it finishes.
  if (!settings || settings->WorkTypeSequence.empty() || IsShavingOrFoam(_currentWorkType)) return;
  // With Haircut, HairColor as the sequence, a current type of HairColor is the last one and
  // brings the photo button; Haircut brings the next-stage button.
  if (_currentWorkType == settings->WorkTypeSequence.back())
    Run(ShowPolaroidButton());
  else
    Run(ShowNextButton(false));
}

void GameplayUI::ShavingTool_FinishedShaving() {
  // Works once per Show; the next Show subscribes it again.
  ShavingTool::FinishedShaving.Remove(this, &GameplayUI::ShavingTool_FinishedShaving);
  Run(ShowNextButton(false));
}

void GameplayUI::Win() {
  // A regular level only offers the photo here; OnShouldWinLevel is raised by PolaroidPhoto after
  // the picture has been shown. A bonus level raises it at once.
  if (!_isBonusLvl) {
    SetShown(_polaroidButton, true);
    return;
  }
  if (!OnShouldWinLevel.Empty()) OnShouldWinLevel();
  // Ends the pending AutoNextStage, which would otherwise click on to another customer.
  StopAllCoroutines();
}

void GameplayUI::OnMenuHide() {
  MenuUI::MenuHided.Remove(this, &GameplayUI::OnMenuHide);
  SetShown(_keyCounter, !_isBonusLvl);
}

// ---------------------------------------------------------------- stages

void GameplayUI::SetupVisual(WorkType type) {
  // Stored before the switch because NextStage uses it to tell whether the last stage is reached.
  _currentWorkType = type;
  switch (type) {
    case WorkType::Haircut:
      Run(AnnounceHaircutAfterBarbershop());
      break;
    case WorkType::HairColor:
      if (engine::Prefs::GetInt(kHairColorFirstKey, 0) == 0) {
        // Stored when it shows: closing the game meanwhile does not bring it back.
        engine::Prefs::SetInt(kHairColorFirstKey, 1);
        SetShown(_hairColorTutor, true);
        Run(HairColorTutorial());
      }
      Play(_paintAnnouncer);
      break;
    case WorkType::Shaving:
      Play(_shaveAnnouncer);
      break;
    case WorkType::Vacuum: {
      SetShown(_bonusLvlReminder, false);
      SetShown(_bonusLvlProgressBar, true);
      SetShown(_bonusLvlTimer, false);
      if (engine::GameObject* bar = _bonusLvlProgressBar.get()) {
        const auto sliders = bar->GetComponentsInChildren<engine::Slider>(true);
        _bonusLvlSlider = sliders.empty() ? nullptr : sliders.front();
      }
      for (const auto& star : _bonusLvlEnableStars) SetShown(star, false);
      // Running moves are ended before the value is set to zero, or they would carry on and
      // overwrite it.
      _bonusLvlSliderSequence.Kill();
      if (engine::Slider* slider = _bonusLvlSlider.get()) {
        engine::Tweens::Kill(slider);
        slider->value(0.0f);
      }
      break;
    }
    case WorkType::Foam:
      Play(_foamAnnouncer);
      break;
    case WorkType::None:
    case WorkType::HairExtension:
      break;
  }
}

engine::Routine GameplayUI::AnnounceHaircutAfterBarbershop() {
  // The effect would otherwise play while the barbershop is open.
  co_await engine::WaitUntil{[] { return !SceneController::metaOpen; }};
  Play(_haircutAnnouncer);
}

engine::Routine GameplayUI::HairColorTutorial() {
  co_await engine::WaitUntil{PressedThisFrame};
  SetShown(_hairColorTutor, false);
}

void GameplayUI::UpdateBonusProgressBar(float scored) {
  if (engine::Slider* slider = _bonusLvlSlider.get()) {
    // A newer score replaces the move in progress; the new move starts from the value the slider
    // has at that point, so the bar does not jump.
    _bonusLvlSliderSequence.Kill();
    // The tween holds a weak reference, which both callbacks check, so a slider destroyed in
    // mid-move is skipped.
    engine::Ref<engine::Slider> target(slider);
    engine::Tween move = engine::Tween::To([target] { return target ? target->value() : 0.0f; },
                                           [target](float v) {
                                             if (engine::Slider* s = target.get()) s->value(v);
                                           },
                                           scored, _timeForSliderChange)
                             .SetTarget(slider);
    _bonusLvlSliderSequence = engine::Sequence::Create().Append(move).SetTarget(slider);
  }
  // Stars follow the score itself, not the animated bar: going from 1 to 3 lights indices 0 to 2
  // at once, limited by the number of star objects.
  const int stars = LevelResultData::GetEarnedStars(scored);
  if (stars <= prevStars) return;  // stars are only ever added during a level
  prevStars = stars;
  for (int i = 0; i < prevStars && i < static_cast<int>(_bonusLvlEnableStars.size()); ++i)
    SetShown(_bonusLvlEnableStars[i], true);
}

void GameplayUI::SetupTime(const std::string& timeLeftUi) {
  if (bonusTimeLeftText) bonusTimeLeftText->text = timeLeftUi;
}
