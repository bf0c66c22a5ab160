/*
 * Builds the in-level window: its order bubble, top row, stage buttons, bonus display, tutorials
 * and polaroid, plus the world objects it drives, which are two photo cameras and the sparkle
 * trail under the finger. BuildIngameWindow creates the GameplayUI first, then passes it to one
 * helper per area; each helper makes its pictures and stores the ones the window controls in the
 * window's fields. The praise and stage effects are not made here but taken from the
 * InterfaceEffects passed in. Panels that belong to a special moment are built whole and then
 * switched off, so showing one means switching its root on.
 */
#include "game/scenes/gameplay_window_builder.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/graphics/camera.h"
#include "engine/ui/slider.h"
#include "game/config/work_type.h"
#include "game/effects/follow_pointer.h"
#include "game/effects/vendeta.h"
#include "game/effects/vfx_on_click.h"
#include "game/scenes/art_paths.h"
#include "game/scenes/layers.h"
#include "game/scenes/ui_content.h"
#include "game/ui/announcer.h"
#include "game/ui/gameplay_ui.h"
#include "game/ui/polaroid_sound_controll.h"
#include "game/ui/tween_append_sequence.h"

namespace scenes {
namespace {

using engine::Color;
using glm::vec2;
using QUELM::UI::WindowData;

// --- timings (seconds)
constexpr float kFirstNextButtonDelay = 1.0f;
constexpr float kPhotoOnScreen = 2.2f;
constexpr float kBonusBarMove = 0.35f;
constexpr float kInterstitialTimeLimit = 45.0f;

// --- colours
const Color kInk{0.17f, 0.20f, 0.25f, 1.0f};
const Color kDim{0.05f, 0.07f, 0.12f, 0.55f};

// --- the top row
constexpr vec2 kLevelPillSize{380.0f, 120.0f};
// Positions are canvas units from the window's centre, y upwards, on a canvas 1080 x 1920. The
// pill's top edge is thus at 860 + 60 = 920, 40 below the screen's top at 960.
constexpr vec2 kLevelPillAt{0.0f, 860.0f};
constexpr int kLevelFontSize = 60;
constexpr vec2 kRestartSize{150.0f, 150.0f};
constexpr vec2 kRestartAt{430.0f, 855.0f};
constexpr vec2 kKeyPillSize{250.0f, 110.0f};
// Spans x from -525 to -275, which leaves a margin of 15 at the screen's left edge and a gap of 85
// to the level pill, whose left end is at -190.
constexpr vec2 kKeyPillAt{-400.0f, 860.0f};
constexpr vec2 kKeyIconSize{84.0f, 84.0f};
constexpr vec2 kKeyIconAt{-62.0f, 0.0f};
constexpr int kKeyFontSize = 52;
constexpr vec2 kStageHolderSize{900.0f, 150.0f};
constexpr vec2 kStageHolderAt{0.0f, 690.0f};

// --- the order (a thought bubble by the customer's head)
constexpr vec2 kOrderBubbleSize{300.0f, 356.0f};
constexpr vec2 kOrderBubbleAt{-360.0f, 520.0f};
constexpr vec2 kOrderPictureSize{244.0f, 244.0f};
constexpr vec2 kOrderPictureAt{0.0f, 28.0f};
constexpr vec2 kSwatchSize{84.0f, 84.0f};
// Measured from the bubble's centre, so the swatch sits over its lower right corner and moves with
// it.
constexpr vec2 kSwatchAt{112.0f, -112.0f};
constexpr vec2 kSwatchDotSize{56.0f, 56.0f};

// --- the stage buttons
constexpr vec2 kStageButtonSize{560.0f, 168.0f};

// --- bonus levels
constexpr vec2 kCountdownIconSize{150.0f, 150.0f};
constexpr vec2 kCountdownIconAt{-90.0f, 820.0f};
constexpr vec2 kCountdownTextAt{70.0f, 820.0f};
constexpr vec2 kCountdownTextSize{240.0f, 160.0f};
constexpr int kCountdownFontSize = 88;
constexpr float kCountdownPulse = 1.18f;
constexpr float kCountdownPulseSeconds = 0.3f;
// Keep this even: each second loop brings the scale back, so an odd count would leave the clock
// enlarged. Six loops of 0.3 seconds make a pulse of 1.8 seconds.
constexpr int kCountdownPulses = 6;  // there and back three times
constexpr vec2 kReminderSize{760.0f, 160.0f};
constexpr vec2 kReminderAt{0.0f, 640.0f};
constexpr int kReminderFontSize = 44;
constexpr vec2 kBarSize{720.0f, 84.0f};
// The bar lies in the same strip as the countdown's clock and number, so the two would overlap if
// shown together.
constexpr vec2 kBarAt{0.0f, 800.0f};
constexpr vec2 kBarKnobSize{96.0f, 96.0f};
constexpr vec2 kBarStarSize{92.0f, 92.0f};
constexpr float kBarStarsAbove = 78.0f;
// The bar's stars sit where the bonus star rule gives them (more than 0.3, 0.7, 0.9 vacuumed).
constexpr float kBarStarMarks[] = {0.3f, 0.7f, 0.9f};

// --- tutorials
constexpr vec2 kTutorialCardSize{860.0f, 440.0f};
constexpr vec2 kTutorialCardAt{0.0f, -360.0f};
constexpr vec2 kTutorialIconSize{170.0f, 170.0f};
constexpr vec2 kTutorialIconAt{-300.0f, 20.0f};
constexpr vec2 kTutorialTextSize{560.0f, 300.0f};
constexpr vec2 kTutorialTextAt{80.0f, 30.0f};
constexpr int kTutorialFontSize = 46;
constexpr vec2 kTapTextAt{0.0f, -160.0f};
constexpr int kTapFontSize = 36;
constexpr vec2 kHandSize{150.0f, 184.0f};
constexpr vec2 kHandAt{120.0f, 160.0f};

// --- the polaroid
constexpr vec2 kPolaroidSize{780.0f, 920.0f};
constexpr vec2 kPolaroidAt{0.0f, 80.0f};
constexpr float kPolaroidTiltDegrees = -6.0f;
constexpr vec2 kPhotoSize{640.0f, 640.0f};
// Offset from the frame's centre: the photo spans y from -230 to 410 in a frame that reaches from
// -460 to 460. That leaves a border of 50 above it and 230 below, where the caption goes.
constexpr vec2 kPhotoAt{0.0f, 90.0f};  // the photo's square in the frame
constexpr vec2 kCaptionAt{0.0f, -330.0f};
constexpr int kCaptionFontSize = 64;
// As many pixels as the photo has canvas units along an edge, so one pixel covers one unit; change
// it together with kPhotoSize to keep the sharpness.
constexpr int kPhotoPixels = 640;
constexpr int kMatchingPixels = 512;
// Both photo cameras frame the head and its hair as the gameplay camera sees them.
constexpr glm::vec3 kPhotoCameraAt{0.0f, 0.75f, 0.0f};
// Half of the visible height. With the camera at y 0.75 and a square view, the picture covers
// world y from -2.65 to 4.15 and x from -3.4 to 3.4.
constexpr float kPhotoHalfHeight = 3.4f;
// Warning: the sound is an asset (docs/content.md).
const std::string kShutterSound = "Sounds/Shutter";

// --- the touch: a light trail of sparkles under the finger while it is down
constexpr float kTouchDepth = 10.0f;  // in front of the effects camera, with the flying coins
constexpr float kTouchSparklesPerSecond = 24.0f;
constexpr float kTouchSparkleSeconds = 0.35f;
constexpr float kTouchSparkleSpeed = 0.6f;
constexpr float kTouchSparkleSize = 0.16f;
constexpr float kTouchRadius = 0.08f;
const Color kTouchColour{1.0f, 1.0f, 1.0f, 0.8f};

// CreateLabel takes only a height, so the full position, the box and the colour are set
// afterwards; the position given here replaces the one CreateLabel was passed.
engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text, int fontSize, vec2 at,
                    vec2 box, const Color& colour) {
  engine::Text* label = CreateLabel(name, parent, text, fontSize, at.y);
  label->rectTransform()->anchoredPosition = at;
  label->rectTransform()->sizeDelta = box;
  label->color = colour;
  return label;
}

engine::GameObject* DimPanel(const std::string& name, engine::Transform* parent) {
  return CreateFullScreenPanel(name, parent, kDim);
}

// The icon and both texts are children of the card and move with it. The hand is a child of the
// panel, so kHandAt counts from the screen's centre and stays put when the card is moved.
engine::GameObject* Tutorial(const std::string& name, engine::Transform* parent, const std::string& icon,
                             const std::string& text) {
  engine::GameObject* panel = DimPanel(name, parent);
  engine::Image* card =
      CreatePicture("Card", panel->transform(), LoadArt(art_paths::kTutorialCard), kTutorialCardSize, kTutorialCardAt);
  CreatePicture("Icon", card->transform(), LoadArt(icon), kTutorialIconSize, kTutorialIconAt);
  Label("Text", card->transform(), text, kTutorialFontSize, kTutorialTextAt, kTutorialTextSize, kInk);
  Label("Tap", card->transform(), "Tap to continue", kTapFontSize, kTapTextAt, kTutorialTextSize, kInk);
  CreatePicture("Hand", panel->transform(), LoadArt(art_paths::kHandIcon), kHandSize, kHandAt);
  panel->SetActive(false);
  return panel;
}

// Shared by the polaroid and the matching picture, so both frame the customer alike and differ
// only in resolution. The view is fixed to a square (aspect 1), so `target` has to be square too
// or the picture comes out stretched.
engine::Camera* PhotoCamera(const std::string& name, engine::Transform* parent,
                            std::shared_ptr<engine::RenderTexture> target) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  object->transform()->localPosition(kPhotoCameraAt);
  auto* camera = object->AddComponent<engine::Camera>();
  camera->orthographicSize(kPhotoHalfHeight);
  camera->aspect(1.0f);
  // The same mask as the gameplay camera: what is hidden from the player, such as the order rig,
  // stays out of the photo as well.
  camera->cullingMask(layers::kGameplayCameraMask);
  camera->targetTexture(std::move(target));
  // The photo and the finished head are only ever looked at: a run whose screen nobody sees skips them.
  camera->showsOnScreenOnly(true);
  return camera;
}

void BuildTopRow(GameplayUI& window, engine::Transform* at) {
  engine::Image* pill = CreatePicture("LevelPill", at, LoadArt(art_paths::kPill), kLevelPillSize, kLevelPillAt);
  window.levelText = Label("LevelText", pill->transform(), "", kLevelFontSize, {}, kLevelPillSize, Color::white());

  PictureButton restart{art_paths::kRoundButton, art_paths::kRestartIcon, ""};
  restart.size = kRestartSize;
  restart.position = kRestartAt;
  restart.pressedFace = art_paths::kRoundButtonPressed;
  window._restartButton = CreateButton("RestartButton", at, restart);

  engine::Image* keys = CreatePicture("KeyCounter", at, LoadArt(art_paths::kPill), kKeyPillSize, kKeyPillAt);
  CreatePicture("Key", keys->transform(), LoadArt(art_paths::kKeyIcon), kKeyIconSize, kKeyIconAt);
  Label("Keys", keys->transform(), "0/3", kKeyFontSize, {40.0f, 0.0f}, kKeyPillSize, Color::white());
  // The window gets the whole pill and not the label, so hiding the counter takes icon and number
  // along. The number is reached only through the pill's child "Keys".
  window._keyCounter = keys->gameObject();
  // An empty group: it only reserves the place under which the stage marks are put.
  window._StageHolder = CreateGroup("StageHolder", at, kStageHolderSize, kStageHolderAt);
}

void BuildOrder(GameplayUI& window, engine::Transform* at) {
  engine::Image* bubble =
      CreatePicture("OrderRoot", at, LoadArt(art_paths::kOrderBubble), kOrderBubbleSize, kOrderBubbleAt);
  window._orderRoot = bubble->gameObject();
  // Starts without a picture, since the order is known only once a level is set up.
  window.Order = CreatePicture("Order", bubble->transform(), nullptr, kOrderPictureSize, kOrderPictureAt);
  engine::Image* ring =
      CreatePicture("OrderedColor", bubble->transform(), LoadArt(art_paths::kSwatchRing), kSwatchSize, kSwatchAt);
  CreatePicture("Swatch", ring->transform(), LoadArt(art_paths::kDot), kSwatchDotSize, {});
  // The field holds the ring; the coloured dot inside it is its child "Swatch", so renaming or
  // moving that child affects whoever looks it up from here.
  window.orderedColor = ring;
}

// Both buttons have the same size and place, so they would cover each other if shown together.
// kStageButtonY also places the dye picker, whose centre is 220 higher: moving the buttons moves
// the swatches, and a taller button eats into the gap of 51 between them.
void BuildStageButtons(GameplayUI& window, engine::Transform* at) {
  PictureButton next{art_paths::kGreenButton, art_paths::kNextIcon, "Next"};
  next.size = kStageButtonSize;
  next.position = {0.0f, kStageButtonY};
  next.pressedFace = art_paths::kGreenButtonPressed;
  window._nextButton = CreateButton("NextButton", at, next);
  PictureButton photo{art_paths::kOrangeButton, art_paths::kCameraIcon, "Photo"};
  photo.size = kStageButtonSize;
  photo.position = {0.0f, kStageButtonY};
  photo.pressedFace = art_paths::kOrangeButtonPressed;
  window._polaroidButton = CreateButton("PolaroidButton", at, photo);
}

// Adds one scale animation to `object` and returns the component for the window to start. It acts
// on that object alone, so here the clock swells while the number beside it keeps its size.
TweenAppendSequence* Pulse(engine::GameObject* object) {
  auto* pulse = object->AddComponent<TweenAppendSequence>();
  pulse->controlableByScript = true;
  TweenAppendSequence::Animations grow;
  grow.animType = TweenAppendSequence::AnimTypes::scale;
  grow.changeVector = glm::vec3(kCountdownPulse, kCountdownPulse, 1.0f);
  grow.duration = kCountdownPulseSeconds;
  grow.Ease = engine::Easing::Preset(engine::Ease::InOutSine);
  grow.loopType = engine::LoopType::Yoyo;
  grow.loopsAmoungt = kCountdownPulses;
  pulse->_animationsSequence = {{{grow}}};
  return pulse;
}

// The slider holds the value and the rest follows it: the slider moves the knob, its handle, and
// the listener below copies the value to the fill. The stars are separate objects that the window
// switches on itself.
void BuildBonusBar(GameplayUI& window, engine::Transform* at) {
  engine::GameObject* bar = CreateGroup("ProgressBar", at, kBarSize, kBarAt);
  CreatePicture("Track", bar->transform(), LoadArt(art_paths::kBarTrack), kBarSize, {})->preserveAspect = false;
  engine::Image* fill = CreatePicture("Fill", bar->transform(), LoadArt(art_paths::kBarFill), kBarSize, {});
  fill->preserveAspect = false;
  // A filled image shows just the fraction given by fillAmount, so the bar is revealed from its
  // end and its picture is not squeezed. It starts at zero, in step with an empty bar.
  fill->type = engine::ImageType::Filled;
  fill->fillAmount(0.0f);
  engine::GameObject* sliderObject = CreateGroup("Slider", bar->transform(), kBarSize, {});
  auto* slider = sliderObject->AddComponent<engine::Slider>();
  slider->interactable = false;  // the vacuum moves it, not the finger
  engine::Image* knob =
      CreatePicture("Knob", sliderObject->transform(), LoadArt(art_paths::kBarKnob), kBarKnobSize, {});
  slider->handleRect = knob->rectTransform();
  // The listener holds a Ref and not the bare pointer, so a value that changes after the fill is
  // gone is ignored instead of reaching a destroyed image.
  engine::Ref<engine::Image> shown(fill);
  slider->onValueChanged.Add(engine::EventKey{fill, "fill"}, [shown](float value) {
    if (engine::Image* image = shown.get()) image->fillAmount(value);
  });
  for (int i = 0; i < 3; ++i) {
    // Turns a fraction of the bar into an offset from its centre: 0.3 gives (0.3 - 0.5) * 720 =
    // -144, 0.7 gives 144 and 0.9 gives 288. The stars thus stand above the point the fill reaches
    // at that value.
    const vec2 mark((kBarStarMarks[i] - 0.5f) * kBarSize.x, kBarStarsAbove);
    engine::Image* slot = CreatePicture("StarSlot" + std::to_string(i), bar->transform(),
                                        LoadArt(art_paths::kStarEmptyIcon), kBarStarSize, mark);
    engine::Image* star =
        CreatePicture("Star" + std::to_string(i), slot->transform(), LoadArt(art_paths::kStarIcon), kBarStarSize, {});
    star->gameObject()->SetActive(false);
    // The order matters: index 0 is the star at 0.3, index 2 the one at 0.9. Each full star lies
    // over its empty slot, so switching it on covers the slot and switching it off shows it again.
    window._bonusLvlEnableStars.emplace_back(star->gameObject());
  }
  // Hidden on its own besides the bonus root, so a bonus level with a countdown can show the root
  // without the bar. To see the bar, both must be on.
  bar->SetActive(false);
  window._bonusLvlProgressBar = bar;
}

void BuildBonus(GameplayUI& window, engine::Transform* at) {
  engine::GameObject* bonus = engine::GameObject::CreateUI("BonusRoot", at);
  // Stretched over the whole window, as the timer group is, so positions inside still count from
  // the screen's centre like the other constants.
  bonus->rectTransform()->Stretch();
  engine::Transform* b = bonus->transform();

  engine::Image* reminder = CreatePicture("Reminder", b, LoadArt(art_paths::kRibbon), kReminderSize, kReminderAt);
  Label("Text", reminder->transform(), "Serve as many as you can!", kReminderFontSize, {0.0f, 8.0f}, kReminderSize,
        Color::white());
  window._bonusLvlReminder = reminder->gameObject();

  engine::GameObject* timer = engine::GameObject::CreateUI("Timer", b);
  timer->rectTransform()->Stretch();
  engine::Image* clock =
      CreatePicture("Clock", timer->transform(), LoadArt(art_paths::kTimerIcon), kCountdownIconSize, kCountdownIconAt);
  window.bonusLvlTimerAnimation = Pulse(clock->gameObject());
  window.bonusTimeLeftText = Label("TimeLeft", timer->transform(), "", kCountdownFontSize, kCountdownTextAt,
                                   kCountdownTextSize, Color::white());
  window._bonusLvlTimer = timer;

  BuildBonusBar(window, b);
  window._bonusRoot = bonus;
  bonus->SetActive(false);
}

void BuildPolaroid(GameplayUI& window, engine::Transform* at) {
  engine::GameObject* holder = DimPanel("Polaroid", at);
  engine::Image* frame =
      CreatePicture("Frame", holder->transform(), LoadArt(art_paths::kPolaroid), kPolaroidSize, kPolaroidAt);
  // Turns the frame 6 degrees clockwise. The photo and caption are its children and tilt with it,
  // so their positions are given in the untilted frame.
  frame->rectTransform()->localRotation(glm::angleAxis(glm::radians(kPolaroidTiltDegrees), glm::vec3(0, 0, 1)));
  window._polaroidContainer = CreatePicture("Photo", frame->transform(), nullptr, kPhotoSize, kPhotoAt);
  window._polaroidContainer->preserveAspect = false;
  Label("Caption", frame->transform(), "Looking sharp!", kCaptionFontSize, kCaptionAt, {kPolaroidSize.x, 140.0f}, kInk);
  auto* sound = holder->AddComponent<PolaroidSoundControll>();
  auto* source = holder->AddComponent<engine::AudioSource>();
  source->playOnAwake = false;
  // A missing sound is tolerated: the source then has no clip and the polaroid appears in silence.
  if (auto clip = engine::AudioClip::Load(kShutterSound)) source->clip = clip.value();
  sound->_audioSource = source;
  holder->SetActive(false);
  window._holderPolaroid = holder;
}

// The touch effect lives in the world (seen by the effects camera); the window plays it while
// the finger is down and takes it along when it goes.
void BuildTouchEffect(GameplayUI& window, const InterfaceEffects& effects) {
  // Created without a parent, so it is a root object in the world and not part of the window's
  // canvas.
  engine::GameObject* touch = CreateEffectObject("TouchEffect", nullptr);
  auto* follow = touch->AddComponent<FollowPointer>();
  follow->camera = effects.camera;
  follow->depth = kTouchDepth;
  // CreateBurst supplies the sparkle picture and particle settings, but a burst is not wanted
  // here: its count is 0, and the lines below clear the bursts and make it a looping stream. At 24
  // a second, each living 0.35 seconds, about 8 sparkles are visible at once.
  engine::ParticleSystem* sparkles =
      CreateBurst(touch, art_paths::kSparkle, 0, kTouchSparkleSeconds, kTouchSparkleSpeed, kTouchSparkleSize);
  sparkles->main.looping = true;
  sparkles->emission.bursts.clear();
  sparkles->emission.rateOverTime = kTouchSparklesPerSecond;
  sparkles->shape.radius = kTouchRadius;
  sparkles->main.startColor = engine::Gradient::Solid(kTouchColour);
  auto* onTouch = window.gameObject()->AddComponent<VfxOnCLick>();
  onTouch->VFXHolder = touch;
  onTouch->PS = {engine::Ref<engine::ParticleSystem>(sparkles)};
  // The effect is no child of the window, so destroying the window alone would leave it behind;
  // this component on the window's object ties the two together.
  window.gameObject()->AddComponent<Vendeta>()->_traitor = touch;
}

void BuildPhotoCameras(GameplayUI& window, IngameWindow& built) {
  engine::GameObject* cameras = engine::GameObject::Create("PhotoCameras");
  window._polaroidRenderTexture = engine::RenderTexture::Create(kPhotoPixels, kPhotoPixels, "PolaroidPhoto");
  // The window and the camera share ownership of the texture, so the picture stays valid while
  // either holds it.
  window._cameraPolaroid = PhotoCamera("PolaroidCamera", cameras->transform(), window._polaroidRenderTexture);
  // Returned through `built` because the window has no field for it here: the caller passes it to
  // whoever shows the finished head.
  built.matchingPicture = engine::RenderTexture::Create(kMatchingPixels, kMatchingPixels, "MatchingPicture");
  window._matchingCam = PhotoCamera("MatchingCamera", cameras->transform(), built.matchingPicture);
}

}  // namespace

IngameWindow BuildIngameWindow(engine::Transform* holder, const InterfaceEffects& effects) {
  IngameWindow built;
  // The window itself is clear, so the customer behind it stays visible; the dimming comes from
  // the panels that cover the screen.
  auto* window = AddWindow<GameplayUI>("GameplayUI", WindowData::Type::Ingame, holder, Color::clear());
  built.window = window;
  engine::Transform* at = window->transform();
  window->waitTImeBeforeButtonApears = kFirstNextButtonDelay;
  window->_waitTime = kPhotoOnScreen;
  window->_timeForSliderChange = kBonusBarMove;
  window->_interstitialTimeLimit = kInterstitialTimeLimit;

  BuildOrder(*window, at);
  BuildTopRow(*window, at);
  BuildStageButtons(*window, at);
  BuildBonus(*window, at);
  window->_bonusLvlTutor = Tutorial("BonusTutor", at, art_paths::kScissorsIcon,
                                    "Bonus level! Cut each customer's hair: the next one comes by itself.");
  window->_hairColorTutor = Tutorial("HairColorTutor", at, art_paths::kToolIconFolder + "HairColor",
                                     "Drag the brush over the hair to dye it.");
  BuildPolaroid(*window, at);

  engine::GameObject* announcerObject = engine::GameObject::CreateUI("Announcer", at);
  auto* announcer = announcerObject->AddComponent<Announcer>();
  // The window and its announcer only refer to effects made elsewhere, so `effects` must be filled
  // before this function runs.
  announcer->_announcer = effects.praise;
  window->_announcerManager = announcer;
  window->_haircutAnnouncer = effects.haircut;
  window->_paintAnnouncer = effects.paint;
  window->_foamAnnouncer = effects.foam;
  window->_shaveAnnouncer = effects.shave;
  BuildPhotoCameras(*window, built);
  BuildTouchEffect(*window, effects);
  return built;
}

}  // namespace scenes
