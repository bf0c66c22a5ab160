/*
 * Builds the result window's elements and hands them to the window through its fields.
 * BuildResultWindow adds the ResultUI and sets its timings, effects and picture, then four helpers
 * add the top, the card, the money with the accessory, and the finish button under the same root.
 * Nothing is animated here: the helpers set start states, attach tween, sound and effect
 * components, and leave the parts for later moments inactive. The coins' target is the exception
 * to the tree, as it lives in the world and is tied to the window by a component.
 */
#include "game/scenes/result_window_builder.h"

#include "engine/core/game_object.h"
#include "engine/ui/slider.h"
#include "game/effects/interface_sound_on_enable.h"
#include "game/effects/vendeta.h"
#include "game/effects/vfx_after_delay.h"
#include "game/effects/vfx_after_open_instrument.h"
#include "game/rewards/reward_motion.h"
#include "game/scenes/art_paths.h"
#include "game/scenes/layers.h"
#include "game/scenes/reward_art_paths.h"
#include "game/scenes/ui_content.h"
#include "game/ui/coin_anim.h"
#include "game/ui/interface_points.h"
#include "game/ui/loading_no_reward.h"
#include "game/ui/money_animator.h"
#include "game/ui/result_ui.h"
#include "game/ui/tween_anim.h"
#include "game/ui/tween_append_sequence.h"

namespace scenes {
namespace {

using engine::Color;
using glm::vec2;
using glm::vec3;
using QUELM::UI::WindowData;

// --- timings (seconds)
constexpr float kScoreBarSeconds = 1.6f;
constexpr float kConfettiDelay = 0.4f;
constexpr float kFillSeconds = 1.2f;
constexpr float kFillDelay = 0.4f;
constexpr float kCountSeconds = 1.4f;
// Shared by the money count and its sparkles. Keep one constant for both, or the burst and the
// count drift apart.
constexpr float kCountDelay = 0.5f;
constexpr float kCoinPulseSeconds = 0.2f;
constexpr float kCoinPulseScale = 1.25f;

// --- the money's sparkles: they burst from the counter's coin as the count starts
constexpr int kMoneySparkles = 16;
constexpr float kMoneySparkleSeconds = 0.7f;
constexpr float kMoneySparkleSpeed = 2.4f;
constexpr float kMoneySparkleSize = 0.3f;
const engine::Color kMoneySparkleColour{1.0f, 0.86f, 0.35f, 1.0f};
// --- the new accessory's glow, behind it while it is shown
constexpr float kUnlockGlowShare = 1.6f;  // of the accessory's size
constexpr float kStarPopSeconds = 0.35f;
constexpr float kFirstStarAfter = 0.9f;  // once the bar is well on its way
constexpr float kNextStarAfter = 0.3f;
constexpr float kFinishPopDelay = 0.9f;
constexpr float kFinishPopSeconds = 0.4f;
// Must stay above zero: the finish button's growth is worked out as one divided by this value.
constexpr float kRestScale = 0.001f;  // elements that pop in rest almost invisible
// When the player leaves while the fill or the count still runs, they finish this much faster.
constexpr float kHurryTimeScale = 3.0f;

// --- colours
const Color kBackdrop{0.08f, 0.10f, 0.18f, 0.72f};
const Color kInk{0.17f, 0.20f, 0.25f, 1.0f};
const Color kGoldText{1.0f, 0.85f, 0.30f, 1.0f};
const Color kStarText{0.88f, 0.56f, 0.10f, 1.0f};

// --- the top
constexpr vec2 kTitleSize{900.0f, 210.0f};
constexpr vec2 kTitleAt{0.0f, 775.0f};
constexpr int kTitleFontSize = 72;
constexpr vec2 kCounterSize{330.0f, 110.0f};
constexpr vec2 kCounterAt{330.0f, 905.0f};
constexpr vec2 kCounterCoinSize{96.0f, 96.0f};
constexpr vec2 kCounterCoinAt{-112.0f, 0.0f};
constexpr int kCounterFontSize = 56;
constexpr float kCoinsDepth = 10.0f;  // where the coins fly, in front of the effects camera

// --- the card
constexpr vec2 kCardSize{960.0f, 1000.0f};
// Centred at 190 and 1000 high, the card spans y from -310 to 690. The money, 120 high around
// -395, tops out at -335 and so sits just below it.
constexpr vec2 kCardAt{0.0f, 190.0f};
constexpr vec2 kFrameSize{380.0f, 434.0f};
constexpr float kFramesY = 420.0f;
// The frames stand at -212 and 212. With a width of 380 that leaves a gap of 44 between them, and
// their outer edges at 402 stay inside the card's half width of 480.
constexpr float kFramesX = 212.0f;
constexpr vec2 kPictureSize{336.0f, 336.0f};
constexpr vec2 kPictureAt{0.0f, 40.0f};
constexpr vec2 kFrameLabelAt{0.0f, -172.0f};
constexpr int kFrameLabelSize = 40;
constexpr vec2 kBonusBannerSize{760.0f, 190.0f};
constexpr vec2 kBonusBannerAt{0.0f, 520.0f};
constexpr vec2 kHeapSize{620.0f, 194.0f};
constexpr vec2 kHeapAt{0.0f, 330.0f};
constexpr vec2 kBarSize{760.0f, 90.0f};
constexpr vec2 kBarAt{0.0f, 135.0f};
constexpr vec2 kKnobSize{110.0f, 110.0f};
constexpr int kPercentFontSize = 54;
constexpr float kStarsY = -60.0f;
constexpr float kStarSpacing = 190.0f;
constexpr float kMiddleStarRaise = 26.0f;
constexpr vec2 kStarSize{170.0f, 170.0f};
constexpr vec2 kStarCountAt{350.0f, -60.0f};
constexpr int kStarCountFontSize = 56;

// --- money and the offers
constexpr vec2 kMoneyAt{0.0f, -395.0f};
constexpr vec2 kMoneyCoinSize{120.0f, 120.0f};
constexpr vec2 kMoneyCoinAt{-110.0f, 0.0f};
constexpr vec2 kMoneyTextAt{70.0f, 0.0f};
constexpr int kMoneyFontSize = 96;
constexpr vec2 kOfferSize{600.0f, 180.0f};
constexpr float kOfferY = -575.0f;
constexpr vec2 kOfferCoinSize{86.0f, 86.0f};
constexpr vec2 kOfferCoinAt{200.0f, 0.0f};
constexpr int kOfferFontSize = 68;
constexpr vec2 kNoThanksSize{420.0f, 100.0f};
constexpr int kNoThanksFontSize = 46;

// --- the accessory
constexpr vec2 kFillAt{0.0f, -575.0f};
constexpr vec2 kRingSize{250.0f, 250.0f};
constexpr vec2 kRingAt{-215.0f, 0.0f};
constexpr vec2 kAccessorySize{170.0f, 170.0f};
constexpr vec2 kFillTextBox{470.0f, 100.0f};
// The box is 470 wide around 165, so its left edge is at -70, 20 clear of the ring's right edge at
// -90. Change the ring, the box or this place together.
constexpr vec2 kFillTextAt{165.0f, 28.0f};  // left-aligned beside the ring
constexpr int kFillFontSize = 72;
constexpr vec2 kFillLabelAt{165.0f, -50.0f};
constexpr int kFillLabelSize = 38;
const Color kSilhouette{0.0f, 0.0f, 0.0f, 0.22f};
constexpr vec2 kUnlockAt{0.0f, -420.0f};
constexpr vec2 kUnlockedSize{260.0f, 260.0f};
constexpr vec2 kUnlockLabelAt{0.0f, 170.0f};

// --- leaving
constexpr vec2 kFinishSize{560.0f, 168.0f};

// CreateLabel takes only a height, so the full position and the box are set afterwards and replace
// what it chose.
engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text, int fontSize, vec2 at,
                    vec2 box, const Color& colour) {
  engine::Text* label = CreateLabel(name, parent, text, fontSize, at.y);
  label->rectTransform()->anchoredPosition = at;
  label->rectTransform()->sizeDelta = box;
  label->color = colour;
  return label;
}

// A group as large as its parent. Inside the full-screen window its children can keep positions
// measured from the window's centre, and the whole group can be switched on or off as one.
engine::GameObject* Stretched(const std::string& name, engine::Transform* parent) {
  engine::GameObject* object = engine::GameObject::CreateUI(name, parent);
  object->rectTransform()->Stretch();
  return object;
}

// A picture that pops in `delay` seconds after it is shown (from almost nothing, overshooting).
void PopIn(engine::GameObject* object, float delay, float seconds) {
  // Shrunk already while building, because the tween first waits for its delay; at full size the
  // picture would be visible during that wait. The depth scale stays 1.
  object->transform()->localScale(vec3(kRestScale, kRestScale, 1.0f));
  auto* pop = object->AddComponent<TweenAppendSequence>();
  TweenAppendSequence::Animations grow;
  grow.changeVector = vec3(1.0f);
  grow.duration = seconds;
  grow.delay = delay;
  grow.Ease = engine::Easing::Preset(engine::Ease::OutBack);
  pop->_animationsSequence = {{{grow}}};
}

// Returns the inner picture, not the frame, since that is what the window has to fill. It starts
// without a sprite.
engine::Image* Frame(const std::string& name, engine::Transform* parent, float x, const std::string& caption) {
  engine::Image* frame = CreatePicture(name, parent, LoadArt(art_paths::kPhotoFrame), kFrameSize, {x, kFramesY});
  Label("Label", frame->transform(), caption, kFrameLabelSize, kFrameLabelAt, {kFrameSize.x, 60.0f}, kInk);
  engine::Image* picture = CreatePicture("Picture", frame->transform(), nullptr, kPictureSize, kPictureAt);
  // Whatever is put in the frame is stretched over the full 336 square, even if its own shape
  // differs.
  picture->preserveAspect = false;
  return picture;
}

// Builds one rewarded offer. It is called for both the regular and the bonus content, and each
// call adds its caption to the window's list of "+" amounts, so both offers are reached through
// that one list.
engine::Button* Offer(ResultUI& window, const std::string& name, engine::Transform* parent) {
  PictureButton look{art_paths::kGreenButton, art_paths::kVideoIcon, "+0"};
  look.size = kOfferSize;
  look.position = {0.0f, kOfferY};
  look.fontSize = kOfferFontSize;
  look.pressedFace = art_paths::kGreenButtonPressed;
  engine::Button* button = CreateButton(name, parent, look);
  CreatePicture("Coin", button->transform(), LoadArt(art_paths::kCoinIcon), kOfferCoinSize, kOfferCoinAt);
  // ButtonCaption can give null, in which case the offer is simply left out of the list.
  if (engine::Text* caption = ButtonCaption(*button)) window._textToSetEarnedMoneyWplus.emplace_back(caption);
  // Clickable only once a rewarded ad is loaded.
  auto* guard = button->gameObject()->AddComponent<LoadingNoReward>();
  guard->_button = button;
  return button;
}

engine::Button* NoThanks(const std::string& name, engine::Transform* parent) {
  engine::Text* text = Label(name, parent, "No, thanks", kNoThanksFontSize, {0.0f, kNoThanksY}, kNoThanksSize,
                             Color(1.0f, 1.0f, 1.0f, 0.85f));
  // The text is the button's only surface, so it has to take the pointer itself; otherwise there
  // would be nothing to press.
  text->raycastTarget = true;
  return AddButton(*text->gameObject());
}

void BuildTop(ResultUI& window, engine::Transform* at, const InterfaceEffects& effects) {
  engine::Image* ribbon = CreatePicture("Title", at, LoadArt(art_paths::kRibbon), kTitleSize, kTitleAt);
  window._matchingTest =
      Label("Text", ribbon->transform(), "", kTitleFontSize, {0.0f, 14.0f}, kTitleSize, Color::white());

  engine::Image* pill = CreatePicture("MoneyCounter", at, LoadArt(art_paths::kPill), kCounterSize, kCounterAt);
  // This coin has two users: the counter pulses it and the coins' force field follows it.
  // Replacing it means updating both references.
  engine::Image* coin =
      CreatePicture("Coin", pill->transform(), LoadArt(art_paths::kCoinIcon), kCounterCoinSize, kCounterCoinAt);
  auto* counter = pill->gameObject()->AddComponent<MoneyAnimator>();
  counter->_moneyText =
      Label("Money", pill->transform(), "0", kCounterFontSize, {36.0f, 0.0f}, kCounterSize, Color::white());
  counter->_coin = coin->rectTransform();
  // Given a duration in seconds, although the field's name speaks of speed.
  counter->_changeSpeed = kCountSeconds;
  counter->_delayBeforeMoneyUpdate = kCountDelay;
  counter->_textEase = engine::Easing::Preset(engine::Ease::OutCubic);
  counter->_coinEase = engine::Easing::Preset(engine::Ease::InOutSine);
  counter->_scaleMultiplier = kCoinPulseScale;
  counter->timeForOneCoinAnim = kCoinPulseSeconds;

  // The coins fly to the counter's coin, wherever the window's size puts it.
  engine::GameObject* field = engine::GameObject::Create("ForceField");
  // The tag comes from CoinAnim itself, so the field and the coins can't disagree on its spelling.
  field->tag(CoinAnim::_forceFieldTag);
  field->layer(layers::kInterfaceEffects);
  auto* follow = field->AddComponent<FollowInterfaceElement>();
  follow->element = coin->rectTransform();
  follow->camera = effects.camera;
  follow->depth = kCoinsDepth;
  // The field lives in the world, outside the window: it goes when the window goes.
  window.gameObject()->AddComponent<Vendeta>()->_traitor = field;

  // Once the money is chosen the counter sparkles, as its count starts.
  engine::GameObject* sparkleObject = CreateEffectObject("MoneySparkles", field->transform());
  engine::ParticleSystem* sparkles = CreateBurst(sparkleObject, art_paths::kSparkle, kMoneySparkles,
                                                 kMoneySparkleSeconds, kMoneySparkleSpeed, kMoneySparkleSize);
  sparkles->main.startColor = engine::Gradient::Solid(kMoneySparkleColour);
  auto* afterChoice = sparkleObject->AddComponent<VFXAfterDelay>();
  afterChoice->particles = {engine::Ref<engine::ParticleSystem>(sparkles)};
  // The same delay as the counter's own, which lines the burst up with the first change of the
  // number.
  afterChoice->delayOnSpawn = kCountDelay;
}

// The card, the score bar and the stars are shared, while the regular and the bonus content are
// two alternatives laid over the same card. The regular one starts active and the bonus one
// hidden. The card is created first so that everything else is drawn over it.
void BuildCard(ResultUI& window, engine::Transform* at) {
  engine::GameObject* matching = Stretched("MatchingContainer", at);
  // Not to be confused with _matchingContainer below, which differs only in one capital. This one
  // is the whole block with bar and stars; the other is just the regular content with its frames
  // and buttons.
  window._MatchingContainer = matching->rectTransform();
  CreatePicture("Card", matching->transform(), LoadArt(art_paths::kCard), kCardSize, kCardAt);

  engine::GameObject* regular = Stretched("MatchingContent", matching->transform());
  window._OrderContainer = Frame("Order", regular->transform(), -kFramesX, "ORDER");
  window._ResultContainer = Frame("Result", regular->transform(), kFramesX, "YOURS");
  // The field's name doesn't show it, but this is the x3 offer's button; its bonus counterpart is
  // _bonusLvlButtonNext.
  window.goToInstruments = Offer(window, "X3Button", regular->transform());
  window._noThx = NoThanks("NoThanks", regular->transform());
  window._matchingContainer = regular;

  engine::GameObject* bonus = Stretched("BonusContent", matching->transform());
  engine::Image* banner =
      CreatePicture("Banner", bonus->transform(), LoadArt(art_paths::kBonusBanner), kBonusBannerSize, kBonusBannerAt);
  Label("Text", banner->transform(), "BONUS", kTitleFontSize, {0.0f, 14.0f}, kBonusBannerSize, Color::white());
  CreatePicture("Heap", bonus->transform(), LoadArt(art_paths::kHairHeap), kHeapSize, kHeapAt);
  window._bonusLvlButtonNext = Offer(window, "X5Button", bonus->transform());
  window._noThxBonus = NoThanks("NoThanks", bonus->transform());
  window._bonusContainer = bonus;
  bonus->SetActive(false);

  // The score bar: a slider moved by the window (not by the finger) and a fill that follows it.
  engine::GameObject* bar = CreateGroup("ScoreBar", matching->transform(), kBarSize, kBarAt);
  CreatePicture("Track", bar->transform(), LoadArt(art_paths::kBarTrack), kBarSize, {})->preserveAspect = false;
  engine::Image* fill = CreatePicture("Fill", bar->transform(), LoadArt(art_paths::kBarFill), kBarSize, {});
  fill->preserveAspect = false;
  fill->type = engine::ImageType::Filled;
  window._progressBar = fill;
  engine::GameObject* sliderObject = CreateGroup("Slider", bar->transform(), kBarSize, {});
  auto* slider = sliderObject->AddComponent<engine::Slider>();
  // Keeps the player from dragging the knob, while code can still set the value.
  slider->interactable = false;
  slider->handleRect =
      CreatePicture("Knob", sliderObject->transform(), LoadArt(art_paths::kBarKnob), kKnobSize, {})->rectTransform();
  engine::Ref<engine::Image> shown(fill);
  // The listener holds a Ref and tests it on each call, so it does nothing once the image is gone.
  // The value is passed on unscaled, so the slider's range has to match that of the fill amount.
  slider->onValueChanged.Add(engine::EventKey{fill, "fill"}, [shown](float value) {
    if (engine::Image* image = shown.get()) image->fillAmount(value);
  });
  window._fillBar = slider;
  window._score = Label("Percent", bar->transform(), "0%", kPercentFontSize, {}, kBarSize, Color::white());

  engine::GameObject* starsRoot =
      CreateGroup("Stars", matching->transform(), {kCardSize.x, kStarSize.y}, {0.0f, kStarsY});
  for (int i = 0; i < 3; ++i) {
    // Gives x of -190, 0 and 190 for the three stars, with the middle one raised by 26 to form a
    // shallow arch.
    const vec2 place((static_cast<float>(i) - 1.0f) * kStarSpacing, i == 1 ? kMiddleStarRaise : 0.0f);
    engine::Image* slot = CreatePicture("Slot" + std::to_string(i), starsRoot->transform(),
                                        LoadArt(art_paths::kStarEmptyIcon), kStarSize, place);
    // The star is a child of its slot, with the same size and centre. It covers the empty star
    // when shown, and the slot stays visible when the star was not earned.
    engine::Image* star =
        CreatePicture("Star" + std::to_string(i), slot->transform(), LoadArt(art_paths::kStarIcon), kStarSize, {});
    // Delays of 0.9, 1.2 and 1.5 seconds. The last star ends its pop at 1.85, shortly after the
    // bar's 1.6 seconds if both start together. The chime uses the same delay, so it sounds as its
    // star appears.
    const float popAfter = kFirstStarAfter + kNextStarAfter * static_cast<float>(i);
    PopIn(star->gameObject(), popAfter, kStarPopSeconds);
    auto* chime = star->gameObject()->AddComponent<InterfaceSoundOnEnable>();
    chime->sound = InterfaceSounds::Sound::star;
    chime->delay = popAfter;
    star->gameObject()->SetActive(false);
    // Added from left to right, so an index in this list is also the star's place.
    window.stars.emplace_back(star->gameObject());
  }
  // The place is given from the window's centre but the label hangs under the stars' group, itself
  // at y -60. Taking that off gives -60 + 60 = 0, so the label lands at (350, 0) within the group.
  window._numStars = Label("Count", starsRoot->transform(), "+0", kStarCountFontSize,
                           kStarCountAt - vec2(0.0f, kStarsY), {200.0f, 100.0f}, kStarText);
  window._starsRoot = starsRoot;
}

// Builds three separate groups so that the window can switch each by itself. The money starts
// visible; the accessory's fill and the unlock start hidden.
void BuildMoneyAndAccessory(ResultUI& window, engine::Transform* at) {
  engine::GameObject* money = CreateGroup("MoneyHolder", at, {kCardSize.x, kMoneyCoinSize.y}, kMoneyAt);
  CreatePicture("Coin", money->transform(), LoadArt(art_paths::kCoinIcon), kMoneyCoinSize, kMoneyCoinAt);
  window._textToSetEarnedMoney.emplace_back(
      Label("Money", money->transform(), "0", kMoneyFontSize, kMoneyTextAt, {300.0f, 140.0f}, kGoldText));
  window._moneyHolder = money;

  engine::GameObject* fill = CreateGroup("FillRoot", at, {kCardSize.x, kRingSize.y}, kFillAt);
  engine::Image* ring =
      CreatePicture("Ring", fill->transform(), LoadArt(art_paths::kAccessoryRing), kRingSize, kRingAt);
  // The dark shape lies under the coloured picture, at the same size and place. As the upper one
  // fills vertically it covers the silhouette, which only works if both get the same sprite.
  // Neither has one yet.
  window._silhouette = CreatePicture("Silhouette", ring->transform(), nullptr, kAccessorySize, {});
  window._silhouette->color = kSilhouette;
  window.resultSprite = CreatePicture("Accessory", ring->transform(), nullptr, kAccessorySize, {});
  window.resultSprite->type = engine::ImageType::Filled;
  window.resultSprite->fillMethod = engine::FillMethod::Vertical;
  window.fillAmountText =
      Label("Stars", fill->transform(), "0/0", kFillFontSize, kFillTextAt, kFillTextBox, Color::white());
  window.fillAmountText->alignment = engine::TextAnchor::MiddleLeft;
  engine::Text* label = Label("Label", fill->transform(), "stars to the next accessory", kFillLabelSize, kFillLabelAt,
                              kFillTextBox, Color(1.0f, 1.0f, 1.0f, 0.85f));
  label->alignment = engine::TextAnchor::MiddleLeft;
  fill->SetActive(false);
  window.fillRoot = fill;

  engine::GameObject* unlock = CreateGroup("UnlockRoot", at, {kCardSize.x, kUnlockedSize.y}, kUnlockAt);
  Label("Label", unlock->transform(), "NEW ACCESSORY!", kTitleFontSize, kUnlockLabelAt, {kCardSize.x, 100.0f},
        kGoldText);
  // The glow behind the new accessory: shown once the accessory is complete, hidden again each
  // time the window opens, popping in as it shows.
  engine::Image* glow =
      CreatePicture("Glow", unlock->transform(), LoadArt(reward_art::kGlow), kUnlockedSize * kUnlockGlowShare, {});
  // The leading colons are needed: a plain PopIn here would find this file's function instead of
  // the component.
  glow->gameObject()->AddComponent<::PopIn>();
  // Sits on the window rather than on the glow, because it has to react when the window opens, and
  // the glow's group is inactive at that time.
  window.gameObject()->AddComponent<VFXAfterOpenInstrument>()->VFX = glow->gameObject();
  window._unlockedItem = CreatePicture("Item", unlock->transform(), nullptr, kUnlockedSize, {});
  window._unlockedItem->raycastTarget = true;  // tap the new accessory to claim it
  window._GetTool = AddButton(*window._unlockedItem->gameObject());
  unlock->SetActive(false);
  window._unlockRoot = unlock;
}

void BuildFinishButton(ResultUI& window, engine::Transform* at) {
  PictureButton look{art_paths::kBlueButton, art_paths::kPlayIcon, "Continue"};
  look.size = kFinishSize;
  look.position = {0.0f, kFinishButtonY};
  look.pressedFace = art_paths::kBlueButtonPressed;
  // Its area, y from -874 to -706, overlaps the "No, thanks" text at -790 to -690. Starting
  // without size keeps it from covering that text while the choice is still open.
  engine::Button* finish = CreateButton("FinishButton", at, look);
  // Hidden (no size) until the money choice is made, then it pops in.
  finish->transform()->localScale(vec3(0.0f, 0.0f, 1.0f));
  auto* pop = finish->gameObject()->AddComponent<TweenAnimAfterMatching>();
  pop->_startAnimScale = vec3(kRestScale, kRestScale, 1.0f);
  // The inverse of the start scale: 0.001 * 1000 = 1, so width and height end at their normal
  // size. Change the start scale and this follows.
  pop->_scaleMultiplier = 1.0f / kRestScale;
  pop->_scaleDuration = kFinishPopSeconds;
  pop->_scaleEase = engine::Easing::Preset(engine::Ease::OutBack);
  pop->delay = kFinishPopDelay;
  window.finishButton = finish;
}

}  // namespace

ResultUI* BuildResultWindow(engine::Transform* holder, const InterfaceEffects& effects,
                            std::shared_ptr<engine::RenderTexture> matchingPicture) {
  auto* window = AddWindow<ResultUI>("ResultUI", WindowData::Type::Result, holder, kBackdrop);
  engine::Transform* at = window->transform();
  // Times the score bar. The similarly named fillAmountDuration below gets the time of the
  // accessory's fill instead.
  window->fillProgressDuration = kScoreBarSeconds;
  window->fillCurve = engine::Easing::Preset(engine::Ease::OutCubic);
  window->confettiDelay = kConfettiDelay;
  window->fillAmountDuration = kFillSeconds;
  window->delayAfterMatchingFinishedBeforeFill = kFillDelay;
  window->_animationSpeed = kHurryTimeScale;
  window->Confetti = effects.confetti;
  window->_effectsCamera = effects.camera;
  window->_resultForMatching = std::move(matchingPicture);

  // Each helper adds its parts directly under the window, so the order of these calls is the
  // drawing order. The finish button comes last and lies over the rest.
  BuildTop(*window, at, effects);
  BuildCard(*window, at);
  BuildMoneyAndAccessory(*window, at);
  BuildFinishButton(*window, at);
  return window;
}

}  // namespace scenes
