/*
 * Builds a small scene in code and registers it by name, so nothing is created until the scene
 * manager loads that name. The builder makes a camera, sprites with textures painted pixel by
 * pixel, a body that falls towards an edge collider, a particle emitter and a canvas with a title
 * and a button. A small behaviour on the button subscribes to its clicks and writes the result to
 * the label and image that the builder hands it.
 */
#include "app/demo_scene.h"

#include <memory>
#include <string>

#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture2d.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace app {
namespace {

// --- scene values
constexpr engine::Color kSky{0.55f, 0.78f, 0.93f, 1.0f};
constexpr engine::Color kChequerA{0.95f, 0.55f, 0.25f, 1.0f};
constexpr engine::Color kChequerB{0.98f, 0.93f, 0.80f, 1.0f};
constexpr engine::Color kBall{0.85f, 0.20f, 0.30f, 1.0f};
constexpr engine::Color kButtonIdle{0.20f, 0.55f, 0.35f, 1.0f};
constexpr engine::Color kButtonPressed{0.90f, 0.75f, 0.20f, 1.0f};
// The camera sits at y = 0, so the view spans y from -8 to 8; the ball's start at 6 and the floor
// at -4 both lie inside it.
constexpr float kCameraSize = 8.0f;  // half the view height in world units
constexpr int kChequerPixels = 64;   // texture size
constexpr int kChequerCell = 8;      // pixels per chequer cell
constexpr float kBallStartHeight = 6.0f;
constexpr float kFloorHeight = -4.0f;

// The parity of the cell column plus the cell row picks the colour, with integer division turning
// pixels into cells. Pixel (0, 0) gives 0 and takes b, pixel (8, 0) gives 1 and takes a; 64 pixels
// at 8 per cell make 8 cells a side.
std::shared_ptr<engine::Texture2D> Chequer(engine::Color a, engine::Color b) {
  auto tex = engine::Texture2D::Create(kChequerPixels, kChequerPixels, engine::TextureFormat::RGBA32, "Chequer");
  for (int y = 0; y < kChequerPixels; ++y) {
    for (int x = 0; x < kChequerPixels; ++x) {
      tex->SetPixel(x, y, ((x / kChequerCell + y / kChequerCell) % 2) ? a : b);
    }
  }
  tex->Apply();
  return tex;
}

std::shared_ptr<engine::Texture2D> Disc(engine::Color c, int size) {
  auto tex = engine::Texture2D::Create(size, size, engine::TextureFormat::RGBA32, "Disc");
  float r = size * 0.5f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Distances run from the pixel's centre, hence the half, which keeps the disc symmetric.
      // With size 64, r is 32: pixel (0, 32) is at (-31.5, 0.5) and gets the colour, corner (0, 0)
      // at (-31.5, -31.5) stays clear.
      float dx = x + 0.5f - r, dy = y + 0.5f - r;
      tex->SetPixel(x, y, dx * dx + dy * dy <= r * r ? c : engine::Color::clear());
    }
  }
  tex->Apply();
  return tex;
}

// Counts clicks and shows the count on its label.
class ClickCounter : public engine::Behaviour {
 public:
  // BuildDemo fills both references after adding the component; OnClick tests each, so a counter
  // without them still counts.
  engine::Ref<engine::Text> label;
  engine::Ref<engine::Image> background;
  int clicks = 0;
  void Awake() override {
    // The button is looked up just once, here, so it has to be on the object before this
    // component; without one no click is ever counted.
    if (auto* button = GetComponent<engine::Button>()) button->onClick.Add(this, &ClickCounter::OnClick);
  }
  void OnClick() {
    ++clicks;
    if (label) label->text = "Clicked " + std::to_string(clicks) + (clicks == 1 ? " time" : " times");
    // The colour follows the parity of the count, not whether the button is held: the first click
    // shows kButtonPressed, the second goes back to kButtonIdle.
    if (background) background->color = clicks % 2 ? kButtonPressed : kButtonIdle;
  }
};

void BuildDemo(engine::Scene&) {
  using namespace engine;
  auto* cameraObject = GameObject::Create("Main Camera");
  cameraObject->tag(Camera::kMainCameraTag);
  cameraObject->transform()->position({0, 0, -10});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->orthographicSize(kCameraSize);
  camera->backgroundColor(kSky);

  auto* sprite = GameObject::Create("Chequered sprite");
  sprite->transform()->position({-2.5f, 2.5f, 0});
  sprite->transform()->localScale({4, 4, 1});
  sprite->AddComponent<SpriteRenderer>()->sprite(Sprite::Create(Chequer(kChequerA, kChequerB)));

  auto* floor = GameObject::Create("Floor");
  floor->transform()->position({0, kFloorHeight, 0});
  floor->AddComponent<EdgeCollider2D>()->points({{-6, 0.5f}, {-2, 0}, {2, 0}, {6, 0.5f}});
  auto* floorSprite = floor->AddComponent<SpriteRenderer>();
  floorSprite->sprite(Sprite::Create(Chequer(Color(0.3f, 0.3f, 0.35f), Color(0.4f, 0.4f, 0.45f))));
  floor->transform()->localScale({12, 0.2f, 1});

  auto* ball = GameObject::Create("Ball");
  ball->transform()->position({2.0f, kBallStartHeight, 0});
  ball->AddComponent<SpriteRenderer>()->sprite(Sprite::Create(Disc(kBall, 64)));
  ball->AddComponent<Rigidbody2D>();
  ball->AddComponent<CircleCollider2D>()->radius(0.32f);

  auto* sparks = GameObject::Create("Sparks");
  sparks->transform()->position({2.5f, 1.0f, 0});
  auto* ps = sparks->AddComponent<ParticleSystem>();
  ps->main.startLifetime = 1.6f;
  ps->main.startSpeed = 3.0f;
  ps->main.startSize = 0.25f;
  ps->main.gravityModifier = 0.6f;
  ps->main.looping = true;
  // The colour keys run from yellow at 0 to pink at 1; the single alpha key keeps it opaque.
  ps->main.startColor = Gradient{{{Color(1, 0.9f, 0.2f), 0}, {Color(1, 0.3f, 0.6f), 1}}, {{1, 0}}};
  // At 60 a second and 1.6 s of life, about 96 particles are alive once the emitter has settled.
  ps->emission.rateOverTime = 60;
  ps->shape.shapeType = ParticleShapeType::Cone;
  ps->shape.radius = 0.3f;
  sparks->AddComponent<ParticleSystemRenderer>();

  auto* canvasObject = GameObject::CreateUI("Canvas");
  canvasObject->AddComponent<Canvas>();
  canvasObject->AddComponent<EventSystem>();
  auto* title = GameObject::CreateUI("Title", canvasObject->transform());
  auto* titleRect = title->rectTransform();
  // Anchored along the whole top edge, so the width in sizeDelta is relative: 80 less than the
  // canvas, 40 on each side.
  titleRect->anchorMin = {0, 1};
  titleRect->anchorMax = {1, 1};
  titleRect->pivot = {0.5f, 1};
  titleRect->sizeDelta = {-80, 160};
  titleRect->anchoredPosition = {0, -60};
  auto* titleText = title->AddComponent<Text>();
  titleText->text = "Barber engine demo";
  titleText->fontSize = 80;
  titleText->alignment = TextAnchor::MiddleCenter;
  titleText->color = Color(0.1f, 0.15f, 0.3f);

  auto* buttonObject = GameObject::CreateUI("Button", canvasObject->transform());
  auto* buttonRect = buttonObject->rectTransform();
  // Both anchors meet at one point, so sizeDelta is the button's actual size here.
  buttonRect->anchorMin = buttonRect->anchorMax = {0.5f, 0};
  buttonRect->pivot = {0.5f, 0};
  buttonRect->sizeDelta = {600, 180};
  buttonRect->anchoredPosition = {0, 120};
  auto* buttonImage = buttonObject->AddComponent<Image>();
  buttonImage->color = kButtonIdle;
  buttonObject->AddComponent<Button>()->targetGraphic = buttonImage;
  auto* label = GameObject::CreateUI("Label", buttonObject->transform());
  label->rectTransform()->Stretch();
  auto* labelText = label->AddComponent<Text>();
  labelText->text = "Tap me";
  labelText->fontSize = 64;
  labelText->alignment = TextAnchor::MiddleCenter;
  labelText->color = Color::white();
  // The label is stretched over the whole button; leaving it out of raycasts lets a tap land on
  // the button's image.
  labelText->raycastTarget = false;
  auto* counter = buttonObject->AddComponent<ClickCounter>();
  counter->label = labelText;
  counter->background = buttonImage;
}

}  // namespace

void RegisterDemoScene() { engine::SceneManager::Register(kDemoSceneName, BuildDemo); }

}  // namespace app
