#include "game/scenes/character_template.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/base/static_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_cache.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/skinned_mesh_renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture2d.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/physics/mesh_collider.h"
#include "game/config/evaluate_data.h"
#include "game/mechanics/character.h"
#include "game/mechanics/cut_mask_pictures.h"
#include "game/mechanics/face_features.h"
#include "game/mechanics/face_features_renderer.h"
#include "game/mechanics/hair_composers.h"
#include "game/mechanics/hair_silhouette_renderer.h"
#include "game/mechanics/head_mesh.h"
#include "game/mechanics/head_shape.h"
#include "game/scenes/layers.h"

namespace character_template {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using Layout = CharacterLayout;

// --- the head
constexpr int kFacePictureWidth = 512;
constexpr float kFeatureLift = 0.01f;  // the face features float this far in front of the skin
const Color kDefaultSkin{0.949f, 0.827f, 0.722f, 1.0f};
const Color kOrderSkin{0.93f, 0.84f, 0.76f, 1.0f};  // the neutral head of the ordered look

// --- the body: a cape from the collar down past the bottom of the screen
struct CapeShape {
  float collarY = -1.12f;         // in face half-heights below the face's centre
  float collarHalfWidth = 0.55f;  // in face half-widths
  float shoulderDrop = 0.9f;
  float shoulderHalfWidth = 1.75f;
  float bottomY = -3.6f;
  int rows = 24;
  int columns = 17;
};
// The cape's picture covers its bounding box (planar texture coordinates).
constexpr int kCapePictureWidth = 256;
constexpr int kCapePictureHeight = 256;
constexpr float kNeckStripHeight = 0.07f;    // the paper strip round the neck, of the cape's height
constexpr float kNeckStripHalfWidth = 0.3f;  // of the cape's width, either side of the middle
constexpr float kStripShadowHeight = 0.015f;
constexpr int kPleats = 9;
constexpr float kPleatShade = 0.08f;
const Color kCapeCloth{0.30f, 0.47f, 0.62f, 1.0f};
constexpr int kEdgeSearchSteps = 20;
const Color kNeckStrip{0.96f, 0.96f, 0.94f, 1.0f};
const Color kStripShadow{0.20f, 0.32f, 0.44f, 1.0f};

// --- cameras
constexpr float kCameraDistance = 20.0f;  // in front of the head, behind the tool's plane
constexpr float kCameraNear = 0.01f;
constexpr float kCameraFar = 1000.0f;
// The core camera sees the tool's near plane but not 300 units behind the head, where a tool
// lands for the one frame of a touch: what it drags from its last place then is left out.
constexpr float kCoreCameraFar = 100.0f;
constexpr int kOrderPicturePixels = 256;
const Color kOrderBackground{0.90f, 0.95f, 1.0f, 1.0f};

// --- poof
struct PoofSettings {
  const char* name;
  int count;
  float lifetime;
  float speed;
  float size;
  float radius;
  Color color;
};
constexpr float kPoofDuration = 0.6f;
const PoofSettings kPoofs[] = {
    {"Cloud", 28, 0.45f, 2.5f, 0.55f, 1.9f, {1.0f, 1.0f, 1.0f, 0.85f}},
    {"Sparkles", 16, 0.6f, 4.0f, 0.14f, 1.6f, {1.0f, 0.88f, 0.35f, 1.0f}},
};

// --- shared assets, made once like imported assets (the static reset drops them)
struct Assets {
  std::shared_ptr<engine::Mesh> head;
  std::shared_ptr<engine::Material> faceFeatures;
  std::shared_ptr<engine::Mesh> cape;
  std::shared_ptr<engine::Texture2D> capePicture;
};

Assets& Shared() {
  static Assets assets;
  return assets;
}
const bool kAssetsReset = engine::StaticRegistry::Register("game.CharacterTemplateAssets", [] { Shared() = Assets{}; });

const std::shared_ptr<engine::Mesh>& HeadMesh() {
  auto& mesh = Shared().head;
  if (!mesh) mesh = BuildHeadMesh(HeadShape{}, Layout::FaceHalfSize());
  return mesh;
}

// Painting the face costs a moment, so it is painted once per process: the master copy is a pure
// result of the constants above, never drawn and never changed; each set of assets draws a clone.
const engine::Texture2D& FacePictureMaster() {
  static const std::shared_ptr<engine::Texture2D> master = [] {
    const HeadShape shape;
    const glm::vec2 extent = (shape.Max() - shape.Min()) * Layout::FaceHalfSize();
    const int height = static_cast<int>(std::lround(kFacePictureWidth * extent.y / extent.x));
    return PaintFaceFeatures(shape, kFacePictureWidth, height);
  }();
  return *master;
}

const std::shared_ptr<engine::Material>& FaceFeaturesMaterial() {
  auto& material = Shared().faceFeatures;
  if (!material) {
    auto picture = FacePictureMaster().Clone();
    picture->name = "FaceFeatures";
    picture->filterMode(engine::FilterMode::Bilinear);
    material = engine::Material::Create();
    material->name = "FaceFeatures";
    material->mainTexture(std::move(picture));
  }
  return material;
}

float CapeHalfWidth(const CapeShape& cape, float y) {
  const float t = std::clamp((cape.collarY - y) / cape.shoulderDrop, 0.0f, 1.0f);
  const float rounded = std::sqrt(std::sin(t * std::numbers::pi_v<float> * 0.5f));
  return cape.collarHalfWidth + (cape.shoulderHalfWidth - cape.collarHalfWidth) * rounded;
}

// Height of the cape's top edge at half width x (the inverse of CapeHalfWidth), by bisection.
float CapeEdgeY(const CapeShape& cape, float x) {
  if (x <= cape.collarHalfWidth) return cape.collarY;
  float above = cape.collarY, below = cape.collarY - cape.shoulderDrop;
  if (x >= CapeHalfWidth(cape, below)) return below;
  for (int i = 0; i < kEdgeSearchSteps; ++i) {
    const float middle = (above + below) * 0.5f;
    (CapeHalfWidth(cape, middle) < x ? above : below) = middle;
  }
  return below;
}

const std::shared_ptr<engine::Mesh>& CapeMesh() {
  auto& mesh = Shared().cape;
  if (mesh) return mesh;
  const CapeShape cape;
  const glm::vec2 unit = Layout::FaceHalfSize();
  mesh = std::make_shared<engine::Mesh>();
  mesh->name = "Cape";
  for (int row = 0; row < cape.rows; ++row) {
    const float down = static_cast<float>(row) / static_cast<float>(cape.rows - 1);
    const float y = cape.collarY + (cape.bottomY - cape.collarY) * down;
    const float halfWidth = CapeHalfWidth(cape, y);
    for (int column = 0; column < cape.columns; ++column) {
      const float across = static_cast<float>(column) / static_cast<float>(cape.columns - 1);
      mesh->vertices.push_back({halfWidth * (across * 2.0f - 1.0f) * unit.x, y * unit.y, 0.0f});
      mesh->uv.push_back({0.5f + halfWidth * (across - 0.5f) / cape.shoulderHalfWidth, 1.0f - down});
    }
  }
  for (int row = 0; row + 1 < cape.rows; ++row) {
    for (int column = 0; column + 1 < cape.columns; ++column) {
      const auto a = static_cast<uint32_t>(row * cape.columns + column);
      const auto b = a + 1, c = a + static_cast<uint32_t>(cape.columns), d = c + 1;
      mesh->triangles.insert(mesh->triangles.end(), {a, b, c, b, d, c});
    }
  }
  return mesh;
}

// The cape as it comes when the player has no blanket: cloth with soft pleats and the paper
// strip round the neck (the strip follows the collar's curve down onto the shoulders a little).
const std::shared_ptr<engine::Texture2D>& CapePicture() {
  auto& picture = Shared().capePicture;
  if (picture) return picture;
  const CapeShape cape;
  picture = engine::Texture2D::Create(kCapePictureWidth, kCapePictureHeight, engine::TextureFormat::RGBA32, "Cape");
  picture->filterMode(engine::FilterMode::Bilinear);
  const float height = cape.collarY - cape.bottomY;
  // What depends on the column alone, worked out once per column: how far below the top the
  // cape's edge lies there (a bisection), whether the neck strip reaches it, and the pleat shade.
  struct Column {
    float edgeDown;
    bool inStrip;
    engine::Color32 cloth;
  };
  std::vector<Column> columns(kCapePictureWidth);
  for (int x = 0; x < kCapePictureWidth; ++x) {
    const float across = (static_cast<float>(x) + 0.5f) / kCapePictureWidth;
    const float side = std::fabs(across - 0.5f);
    const float pleat =
        1.0f - kPleatShade * (0.5f + 0.5f * std::cos(across * kPleats * 2.0f * std::numbers::pi_v<float>));
    columns[x] = {(cape.collarY - CapeEdgeY(cape, side * 2.0f * cape.shoulderHalfWidth)) / height,
                  side < kNeckStripHalfWidth,
                  Color(kCapeCloth.r * pleat, kCapeCloth.g * pleat, kCapeCloth.b * pleat, 1.0f).ToColor32()};
  }
  const engine::Color32 strip = kNeckStrip.ToColor32(), shadow = kStripShadow.ToColor32();
  std::vector<engine::Color32> row(kCapePictureWidth);
  for (int y = 0; y < kCapePictureHeight; ++y) {
    const float down = 1.0f - (static_cast<float>(y) + 0.5f) / kCapePictureHeight;
    for (int x = 0; x < kCapePictureWidth; ++x) {
      const Column& column = columns[x];
      // How far below the cape's top edge this point lies, in shares of the cape's height.
      const float belowEdge = down - column.edgeDown;
      if (column.inStrip && belowEdge < kNeckStripHeight)
        row[x] = strip;
      else if (column.inStrip && belowEdge < kNeckStripHeight + kStripShadowHeight)
        row[x] = shadow;
      else
        row[x] = column.cloth;
    }
    picture->WriteRow(0, y, row);
  }
  picture->Apply();
  return picture;
}

std::shared_ptr<engine::Material> PlainMaterial(const Color& color, std::shared_ptr<engine::Texture> texture = {}) {
  auto material = engine::Material::Create();
  material->color(color);
  if (texture) material->mainTexture(std::move(texture));
  return material;
}

GameObject* Child(const char* name, Transform* parent, glm::vec3 position, int layer = layers::kDefault) {
  GameObject* object = GameObject::Create(name, parent);
  object->transform()->localPosition(position);
  object->layer(layer);
  return object;
}

// A quad over the hair rectangle. Its material draws nothing until dressing gives it the hair:
// the hair and matching area get a hair material, the ordered haircut its picture.
engine::MeshRenderer* HairQuad(const char* name, Transform* parent, glm::vec3 position, int layer,
                               std::shared_ptr<engine::Material> material) {
  GameObject* object = Child(name, parent, position, layer);
  auto quad = engine::Mesh::Quad(Layout::kHairSize, Layout::kHairSize);
  object->AddComponent<engine::MeshFilter>()->sharedMesh(quad);
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->sharedMaterial(std::move(material));
  return renderer;
}

std::shared_ptr<engine::Material> Invisible() { return PlainMaterial(Color::clear()); }

std::shared_ptr<engine::Material> NoPictureYet() {
  auto none = engine::Texture2D::Create(1, 1, engine::TextureFormat::RGBA32, "NoPicture");
  none->Fill({0, 0, 0, 0});
  none->Apply();
  return PlainMaterial(Color::white(), none);
}

// The colour stage's hair: keeps the cut frozen at the stage's start and dyes where painted.
std::shared_ptr<engine::Material> PaintMaterial() {
  auto material = engine::Material::Create(HairComposers::kPaint);
  material->name = "HairPaint";
  material->composer(HairComposers::kPaint);
  material->SetTexture(HairComposers::kCutMask, CutMaskPictures::Mask());
  material->SetTexture(HairComposers::kTrimmedZone, CutMaskPictures::TrimmedZone());
  return material;
}

FaceFeaturesRenderer* AddFaceFeatures(engine::SkinnedMeshRenderer* head, int layer) {
  GameObject* features = Child("FaceFeatures", head->transform(), {0.0f, 0.0f, -kFeatureLift}, layer);
  auto* renderer = features->AddComponent<FaceFeaturesRenderer>();
  renderer->source = head;
  renderer->sharedMaterial(FaceFeaturesMaterial());
  return renderer;
}

std::vector<engine::Ref<engine::ParticleSystem>> BuildPoof(Transform* parent) {
  GameObject* holder = Child("Poof", parent, Layout::kFaceCentre + glm::vec3(0.0f, 0.0f, Layout::kPoofDepth));
  std::vector<engine::Ref<engine::ParticleSystem>> systems;
  for (const PoofSettings& settings : kPoofs) {
    GameObject* object = Child(settings.name, holder->transform(), glm::vec3(0.0f));
    auto* poof = object->AddComponent<engine::ParticleSystem>();
    poof->main.playOnAwake = false;
    poof->main.looping = false;
    poof->main.duration = kPoofDuration;
    poof->main.startLifetime = settings.lifetime;
    poof->main.startSpeed = settings.speed;
    poof->main.startSize = settings.size;
    poof->main.startColor = engine::Gradient::Solid(settings.color);
    poof->emission.rateOverTime = 0.0f;
    poof->emission.bursts = {{0.0f, settings.count}};
    poof->shape.shapeType = engine::ParticleShapeType::Circle;
    poof->shape.radius = settings.radius;
    object->AddComponent<engine::ParticleSystemRenderer>()->renderShape = engine::ParticleRenderShape::Disc;
    systems.emplace_back(poof);
  }
  return systems;
}

void BuildOrderRig(Character& character, Transform* root) {
  GameObject* rig = Child("OrderRig", root, Layout::kOrderRig);
  const glm::vec3 hairCentre = Layout::HairCentre();

  GameObject* orderHead = Child("OrderMesh", rig->transform(), Layout::kFaceCentre, layers::kOrder);
  auto* orderMesh = orderHead->AddComponent<engine::SkinnedMeshRenderer>();
  orderMesh->sharedMaterial(PlainMaterial(kOrderSkin));
  AddFaceFeatures(orderMesh, layers::kOrder);
  character._orderMesh = orderMesh;

  character._orderedHaircut = HairQuad("OrderedHaircut", rig->transform(), hairCentre, layers::kOrder, NoPictureYet());

  GameObject* sprite = Child("OrderSprite", rig->transform(), hairCentre, layers::kOrderSprite);
  const float spriteScale = Layout::kHairSize * engine::Sprite::kDefaultPixelsPerUnit / Layout::kHairPicturePixels;
  sprite->transform()->localScale(glm::vec3(spriteScale, spriteScale, 1.0f));
  character._orderSprite = sprite->AddComponent<engine::SpriteRenderer>();

  auto picture = engine::RenderTexture::Create(kOrderPicturePixels, kOrderPicturePixels, "OrderPicture");
  character._orderCamera =
      HairCamera("OrderCamera", rig->transform(), hairCentre, layers::kOrderCameraMask, picture, kOrderBackground);
  // The order is shown in the level's window and read by nothing: unseen, it is not drawn.
  character._orderCamera->showsOnScreenOnly(true);
}

GameObject* BuildCharacter(Transform* parent) {
  (void)kAssetsReset;
  GameObject* root = GameObject::Create(kCharacterTemplateName, parent);
  root->transform()->localPosition(Layout::kSeat);
  auto* character = root->AddComponent<Character>();
  root->AddComponent<EmotionController>();
  character->headLayer = layers::kHeadMask;
  Transform* at = root->transform();
  const glm::vec3 face = Layout::kFaceCentre;
  const glm::vec3 hairCentre = Layout::HairCentre();

  GameObject* body = Child("Body", at, face + glm::vec3(0.0f, 0.0f, Layout::kBodyDepth));
  body->AddComponent<engine::MeshFilter>()->sharedMesh(CapeMesh());
  character->bodyMeshRenderer = body->AddComponent<engine::MeshRenderer>();
  character->bodyMeshRenderer->sharedMaterial(PlainMaterial(Color::white(), CapePicture()));
  // A picture over a third of the screen that changes only with the player's blanket.
  body->AddComponent<engine::RenderCache>();

  character->skinSpawnTransform = Child("HeadSpawn", at, face)->transform();
  character->hairRenderer = HairQuad("Hair", at, hairCentre, layers::kHair, Invisible());
  engine::MeshRenderer* matching = HairQuad("MatchingArea", at, hairCentre, layers::kMatchingArea, Invisible());
  matching->gameObject()->AddComponent<engine::MeshCollider>()->sharedMesh(
      matching->GetComponent<engine::MeshFilter>()->sharedMesh());
  character->MatchingRenderer = matching;
  GameObject* shape = Child("HairShape", at, hairCentre, layers::kHairShape);
  shape->AddComponent<engine::MeshFilter>()->sharedMesh(matching->GetComponent<engine::MeshFilter>()->sharedMesh());
  shape->AddComponent<HairSilhouetteRenderer>()->source = matching;
  character->_maskRoot = Child("MaskRoot", at, face + glm::vec3(0.0f, 0.0f, Layout::kMaskDepth))->transform();
  character->_accessoryRoot =
      Child("AccessoryRoot", at, face + glm::vec3(0.0f, 0.0f, Layout::kAccessoryDepth))->transform();

  engine::Camera* core =
      HairCamera("CoreCamera", at, hairCentre, layers::kCoreCameraMask, CutMaskPictures::Mask(), Color::white());
  core->farClipPlane(kCoreCameraFar);
  // The trail only grows while a stroke goes on: each render draws just the new particles.
  core->drawsAdditionsOnly(true);
  character->_coreCamera = core;
  auto toolPicture = engine::RenderTexture::Create(EvaluateData::PictureSize, EvaluateData::PictureSize, "ToolPicture");
  character->_renderTextureCamera =
      HairCamera("RenderTextureCamera", at, hairCentre, layers::kRenderTextureCameraMask, toolPicture, Color::white());
  character->_Poof = BuildPoof(at);
  character->_paintMaterial = PaintMaterial();
  BuildOrderRig(*character, at);
  return root;
}

GameObject* BuildDefaultHead(Transform* parent) {
  (void)kAssetsReset;
  GameObject* head = GameObject::Create(kDefaultHeadTemplateName, parent);
  head->layer(layers::kHead);
  auto* skin = head->AddComponent<engine::SkinnedMeshRenderer>();
  skin->sharedMesh(HeadMesh());
  skin->sharedMaterial(PlainMaterial(kDefaultSkin));
  AddFaceFeatures(skin, layers::kHead);
  // Thousands of triangles that change only while a face animation moves them: drawn once into
  // a picture and from it until they change (the skin under the face keeps the picture exact).
  head->AddComponent<engine::RenderCache>();
  return head;
}

}  // namespace

engine::Camera* HairCamera(const std::string& name, Transform* parent, glm::vec3 hairCentre, uint32_t mask,
                           std::shared_ptr<engine::RenderTexture> target, const Color& background) {
  GameObject* object = Child(name.c_str(), parent, {hairCentre.x, hairCentre.y, -kCameraDistance});
  auto* camera = object->AddComponent<engine::Camera>();
  camera->orthographic(true);
  camera->orthographicSize(Layout::kHairSize * 0.5f);
  camera->aspect(1.0f);
  camera->nearClipPlane(kCameraNear);
  camera->farClipPlane(kCameraFar);
  camera->cullingMask(mask);
  camera->clearFlags(engine::CameraClearFlags::SolidColor);
  camera->backgroundColor(background);
  camera->targetTexture(std::move(target));
  return camera;
}

void RegisterCharacterTemplates() {
  engine::Templates::Register(kCharacterTemplateName, BuildCharacter);
  engine::Templates::Register(kDefaultHeadTemplateName, BuildDefaultHead);
}

}  // namespace character_template
