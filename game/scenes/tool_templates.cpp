#include "game/scenes/tool_templates.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture2d.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody2d.h"
#include "game/config/asset_refs.h"
#include "game/config/evaluate_data.h"
#include "game/config/work_type.h"
#include "game/effects/sound_controll.h"
#include "game/effects/vibration_control.h"
#include "game/mechanics/hair_scrap_spawner.h"
#include "game/mechanics/hair_vfx_controll.h"
#include "game/mechanics/model_rotate_handler.h"
#include "game/mechanics/safe_result.h"
#include "game/mechanics/shaving_foam.h"
#include "game/mechanics/shaving_tool.h"
#include "game/mechanics/show_tool_pop_ups.h"
#include "game/mechanics/tool_controller.h"
#include "game/mechanics/trail_controll.h"
#include "game/mechanics/vacuum_counter.h"
#include "game/scenes/beard_layout.h"
#include "game/scenes/character_template.h"
#include "game/scenes/foam_templates.h"
#include "game/scenes/hair_scrap_templates.h"
#include "game/scenes/layers.h"
#include "game/scenes/ring_indicator.h"
#include "game/scenes/tool_art.h"

namespace tool_templates {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;

// --- size: the pictures' height in world units (a tenth of the gameplay camera's view or so)
constexpr float kToolHeight = 1.9f;
constexpr float kUnitsPerPixel = kToolHeight / tool_art::kPictureSize.y;

// --- where a tool is
// Made out of sight (as if just lifted), until the first touch.
const glm::vec3 kOutOfSight{0.0f, 0.0f, -ToolController::kLiftedDistance};
// The model under the tool's root while the finger holds the root on the near plane: about where
// it hovers over the middle of the head, so the first frame looks as the next ones will.
constexpr float kModelDepthUnderFinger = 6.2f;
// Hovering: in front of the head's surface by this much (in front of the hair, the accessory and
// the poof, see CharacterLayout), or off the head this far in front of the head point.
constexpr float kOverHeadDepthOffset = -2.4f;
constexpr float kOffHeadDepthOffset = -3.0f;
constexpr float kProbeLead = 6.0f;  // the depth rays start this far in front of their points
constexpr float kDepthRate = 12.0f;
// Turning: towards a point inside the head, so a tool at the head's edge leans by some 25
// degrees; upright within 8 degrees of straight ahead.
const glm::vec3 kHeadPoint =
    character_template::CharacterLayout::kSeat + character_template::CharacterLayout::kFaceCentre;
const glm::vec3 kHeadOffset{0.0f, 0.0f, 2.0f};
const float kUprightCone = std::cos(8.0f * std::numbers::pi_v<float> / 180.0f);
constexpr float kTurnRate = 8.0f;

// --- look
const Color kShadow{0.0f, 0.0f, 0.0f, 0.28f};
const glm::vec3 kShadowOffset{0.10f, -0.14f, 0.35f};  // down and right, behind the tool
constexpr float kTipLift = 0.01f;                     // the bristles in front of the brush's body
const Color kDefaultDye{0.75f, 0.22f, 0.17f, 1.0f};   // until the colour picker gives one

// --- trail
constexpr float kSpawnStep = 0.08f;  // world units between trail points: a gap-free band
constexpr int kTrailSeconds = 3600;  // outlives any stage; cleared per customer
// Hair-extension and cutting trails split over the hair (red) and elsewhere (blue).
enum class Trail { None, Cut, Paint };

struct ToolLook {
  WorkType kind;
  tool_art::ToolPicture picture;
  Trail trail;
  bool comparedWithOrder;            // carries a SafeResult
  const tool_art::ToolPicture* tip;  // tinted part (the brush's bristles), or null
  const char* sound;                 // Sounds/Tools/<sound>Cut and <sound>Run
};

// --- sound: the loops sit under the interface's sounds (levels mixed in tools/sound_synth)
constexpr float kToolVolume = 0.8f;
const std::string kToolSounds = "Sounds/Tools/";
constexpr float kSilentClipSeconds = 1.0f;  // the loops' length

const ToolLook kTools[] = {
    {WorkType::Haircut, tool_art::kClippers, Trail::Cut, true, nullptr, "Clippers"},
    {WorkType::HairColor, tool_art::kBrush, Trail::Paint, true, &tool_art::kBrushTip, "Brush"},
    {WorkType::Shaving, tool_art::kRazor, Trail::None, false, nullptr, "Razor"},
    {WorkType::Vacuum, tool_art::kVacuumNozzle, Trail::None, false, nullptr, "Vacuum"},
    {WorkType::Foam, tool_art::kFoamCan, Trail::None, false, nullptr, "Foam"},
    {WorkType::HairExtension, tool_art::kExtensionComb, Trail::Cut, true, nullptr, "Comb"},
};

// --- feedback along the path
constexpr float kEffectSpacing = 0.5f;  // path length between two effects within one frame's sweep
constexpr float kScrapSpacing = 0.6f;   // path walked between two scraps (bonus levels)
// The comb lays along shorter strokes than the clippers cut: closer strands, so a fully laid head
// drops about as many as a bonus haircut.
constexpr float kCombScrapSpacing = 0.5f;
constexpr float kVacuumReach = 0.55f;  // radius of the vacuum's mouth, in world units

// The effects and scraps the cutting tools drag along, the ring on the tools that cut or paint,
// the vacuum's mouth.
void AddFeedback(ToolController& tool, WorkType kind) {
  GameObject* root = tool.gameObject();
  if (kind == WorkType::Haircut || kind == WorkType::HairColor) {
    auto* effects = root->AddComponent<HairVFXControll>();
    effects->VFXtype = kind == WorkType::Haircut ? VFXtypes::VFXTypes::hair : VFXtypes::VFXTypes::spray;
    effects->timeBeforeNextVFX = kEffectSpacing;
    effects->spawnOnTrim = true;  // only while something is really cut or painted
    tool.spawners.emplace_back(effects);
  }
  // The bonus levels' scraps: cut hair falls from the clippers, loose strands from the comb that
  // lays extensions; the vacuum stage after them scores what is picked up.
  if (kind == WorkType::Haircut || kind == WorkType::HairExtension) {
    auto* scraps = root->AddComponent<HairScrapSpawner>();
    scraps->spawnDelta = kind == WorkType::HairExtension ? kCombScrapSpacing : kScrapSpacing;
    scraps->spawnOnTrim = true;
    scraps->_hairScrapSprites = scenes::HairScrapTemplateNames();
    tool.spawners.emplace_back(scraps);
  }
  if (kind == WorkType::Haircut || kind == WorkType::HairColor || kind == WorkType::HairExtension)
    scenes::AddRingIndicator(tool);
  if (kind == WorkType::Vacuum) {
    root->AddComponent<engine::Rigidbody2D>()->bodyType(engine::RigidbodyType2D::Kinematic);
    auto* mouth = root->AddComponent<engine::CircleCollider2D>();
    mouth->radius(kVacuumReach);
    mouth->isTrigger(true);
    root->AddComponent<VacuumCounter>();
  }
}

std::string TemplateName(WorkType kind) { return "Tool_" + std::string(WorkTypeName(kind)); }

// A flat picture facing the viewer, placed so the picture's head sits at the parent's origin.
engine::MeshRenderer* Flat(const char* name, Transform* parent, const tool_art::ToolPicture& picture,
                           const Color& colour, glm::vec3 offset) {
  GameObject* object = GameObject::Create(name, parent);
  object->layer(layers::kDefault);
  const glm::vec2 centre = (tool_art::kPictureSize * 0.5f - picture.head) * kUnitsPerPixel;
  object->transform()->localPosition(glm::vec3(centre, 0.0f) + offset);
  const glm::vec2 size = tool_art::kPictureSize * kUnitsPerPixel;
  object->AddComponent<engine::MeshFilter>()->sharedMesh(engine::Mesh::Quad(size.x, size.y));
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  auto material = engine::Material::Create();
  material->name = name;
  if (auto texture = LoadPictureOrNull(picture.path)) {
    texture->filterMode(engine::FilterMode::Bilinear);
    material->mainTexture(texture);
  }
  material->color(colour);
  renderer->sharedMaterial(std::move(material));
  return renderer;
}

void AddModel(ToolController& tool, const ToolLook& look) {
  GameObject* model = GameObject::Create("Model", tool.transform());
  model->transform()->localPosition({0.0f, 0.0f, kModelDepthUnderFinger});
  Flat("Shadow", model->transform(), look.picture, kShadow, kShadowOffset);
  engine::MeshRenderer* body = Flat("Body", model->transform(), look.picture, Color::white(), glm::vec3(0.0f));
  tool.modelRenderer = body;
  if (look.tip) tool.modelRenderer = Flat("Tip", model->transform(), *look.tip, kDefaultDye, {0.0f, 0.0f, -kTipLift});

  auto* handler = tool.gameObject()->AddComponent<ModelRotateHandler>();
  handler->model = model->transform();
  handler->headLayer = layers::kHeadMask;
  handler->head = kHeadPoint;
  handler->headOffset = kHeadOffset;
  handler->useHeadCollider = true;
  handler->overHeadDepthOffset = kOverHeadDepthOffset;
  handler->defaultDepthOffset = kOffHeadDepthOffset;
  handler->depthCheckOffset = kProbeLead;
  handler->depthMoveDamping = kDepthRate;
  handler->defaultRotationThreshold = kUprightCone;
  handler->rotationDamping = kTurnRate;
  // The head and a point down the body: enough to tell over the head from beside it.
  const float bodyDown = (look.picture.head.y - tool_art::kPictureSize.y * 0.5f) * kUnitsPerPixel;
  handler->pointsToCheck = {glm::vec3(0.0f), glm::vec3(0.0f, -bodyDown, 0.0f)};
}

void AddTrail(ToolController& tool, const ToolLook& look) {
  GameObject* point = GameObject::Create("SpawnPoint", tool.transform());
  auto* trail = tool.gameObject()->AddComponent<TrailControll>();
  trail->SpawnPoint = point->transform();
  trail->matchingAreaLayer = layers::kMatchingAreaMask;
  trail->size = look.picture.headWidth * kUnitsPerPixel;
  trail->duration = kTrailSeconds;
  trail->spawnDelta = kSpawnStep;
  trail->spawnOnTrim = false;  // trimming is detected from the trail's own effect
  if (look.trail == Trail::Paint) {
    trail->painter = true;
    trail->useHelper = false;
    trail->_trailColor = kDefaultDye.ToColor32();
  } else {
    trail->painter = false;
    trail->useHelper = true;
  }
  tool.spawners.emplace_back(trail);
}

// The working head of the foam can or the razor: a box under the finger, reaching from the
// finger's plane deep past the face (a lifted tool, in front of that plane, or a tool landing
// behind the head for one frame reaches nothing).
engine::BoxCollider* Head(const char* name, ToolController& tool, int layer, glm::vec2 size) {
  GameObject* head = GameObject::Create(name, tool.transform());
  head->layer(layer);
  auto* box = head->AddComponent<engine::BoxCollider>();
  box->center({0.0f, 0.0f, beard_layout::kToolHeadReach * 0.5f});
  box->size({size.x, size.y, beard_layout::kToolHeadReach});
  return box;
}

// Every target the nozzle touches becomes a blob of foam.
void AddNozzle(ToolController& tool) {
  engine::BoxCollider* nozzle =
      Head("Nozzle", tool, layers::kFoamNozzle, glm::vec2(beard_layout::kNozzleWidth, beard_layout::kNozzleWidth));
  nozzle->isTrigger(true);
  nozzle->gameObject()->AddComponent<engine::Rigidbody>();  // so the trigger hears the still targets
  auto* foam = nozzle->gameObject()->AddComponent<ShavingFoam>();
  foam->_particleSystemObj = {foam_templates::kFoamName};
  foam->instancePosition = beard_layout::FoamPosition();
  foam->targetLayers = engine::LayerMask::Of({layers::kFoamTarget});
}

// The blade wipes the foam where it passes (the foam's kill zones); the razor ends the stage.
void AddBlade(ToolController& tool, const ToolLook& look) {
  Head("Blade", tool, layers::kRazorBlade,
       glm::vec2(look.picture.headWidth * kUnitsPerPixel, beard_layout::kBladeHeight));
  tool.gameObject()->AddComponent<ShavingTool>();
}

// The tool's sound (cutting and running loops) and its haptic tick per moving frame.
void AddSoundAndHaptics(GameObject& root, const ToolLook& look) {
  auto* source = root.AddComponent<engine::AudioSource>();
  source->loop = true;
  source->playOnAwake = false;
  source->volume(kToolVolume);
  auto* sound = root.AddComponent<SoundControll>();
  sound->_audioSource = source;
  for (const char* kind : {"Cut", "Run"}) {
    const std::string path = kToolSounds + look.sound + kind;
    auto clip = engine::AudioClip::Load(path);
    if (clip) {
      sound->_audioClips.push_back(clip.value());
      continue;
    }
    // Without a mixer (no audio device at all) nothing can be heard anyway: the tool plays on
    // silently, as the rest of the game does.
    engine::Log::Warning(clip.error() + "; the tool stays silent");
    sound->_audioClips.push_back(engine::AudioClip::Silent(path, kSilentClipSeconds));
  }
  root.AddComponent<VibrationControl>();
}

GameObject* BuildTool(const ToolLook& look, Transform* parent) {
  GameObject* root = GameObject::Create(TemplateName(look.kind), parent);
  auto* tool = root->AddComponent<ToolController>();
  tool->defaultPos = kOutOfSight;
  tool->spawnCheckStep = kSpawnStep;
  tool->controlable = true;
  AddModel(*tool, look);
  if (look.trail != Trail::None) AddTrail(*tool, look);
  if (look.kind == WorkType::HairColor) root->AddComponent<ShowToolPopUps>();
  AddFeedback(*tool, look.kind);
  AddSoundAndHaptics(*root, look);
  if (look.kind == WorkType::Foam) AddNozzle(*tool);
  if (look.kind == WorkType::Shaving) {
    AddBlade(*tool, look);
    // Made switched off: the razor hides the beard when it comes out, which must be when its stage
    // begins, not when the level makes its tools.
    root->SetActive(false);
  }
  if (look.comparedWithOrder) {
    auto* safe = root->AddComponent<SafeResult>();
    const int size = EvaluateData::PictureSize;
    safe->toolRenderTexture = engine::RenderTexture::Create(size, size, TemplateName(look.kind) + "Picture");
    safe->toolledSheet = engine::Texture2D::Create(size, size, engine::TextureFormat::RGBA32, "ToolledSheet");
  }
  return root;
}

}  // namespace

void RegisterToolTemplates() {
  foam_templates::RegisterFoamTemplates();
  for (const ToolLook& look : kTools)
    engine::Templates::Register(TemplateName(look.kind),
                                [&look](engine::Transform* parent) { return BuildTool(look, parent); });
}

}  // namespace tool_templates
