/*
 * Dresses one customer and animates the face. SetupInitialData creates the head early, because the
 * order mesh, the face methods and GetSkin read the skinMeshRenderer that CreateHead fills in.
 * Initialize then takes the head's mesh and opens the face methods, which do nothing while
 * _initialized is false; Deinitialize shuts them again. Face tweens and reset tweens write the
 * same blend-shape weights but are stopped separately, the first through this component and the
 * second through resetAnimationId. The static curPixelsToCut is overwritten at each dressing and
 * feeds the cut share in Evaluate.
 */
#include "game/mechanics/character.h"

#include <algorithm>
#include <bit>
#include <string>

#include "engine/base/log.h"
#include "engine/base/static_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/skinned_mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture2d.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/mesh_collider.h"
#include "engine/tween/tweens.h"
#include "game/config/asset_refs.h"
#include "game/config/game_data.h"
#include "game/config/head_data.h"
#include "game/config/player_statistics.h"
#include "game/effects/vfx_controller.h"
#include "game/mechanics/evaluate.h"
#include "game/mechanics/hair_composers.h"
#include "game/ui/number_animation.h"

namespace {

// The core camera is rendered in this many frames after the frame that follows dressing.
constexpr int kCoreCameraFollowUpFrames = 4;
constexpr int64_t kMillisecondsPerSecond = 1000;
const std::string kResetIdPrefix = "Character.reset.";

// The number goes into each character's reset id, so two characters alive at once do not stop each
// other's reset tweens.
uint64_t& ResetIdCounter() {
  static uint64_t counter = 0;
  return counter;
}

}  // namespace

int Character::curPixelsToCut = 0;

const bool Character::resetRegistered = engine::StaticRegistry::Register("game.Character", [] {
  curPixelsToCut = 0;
  ResetIdCounter() = 0;
});

// --- properties

engine::Camera* Character::RenderTextureCamera() const { return _renderTextureCamera.get(); }
engine::Camera* Character::OrderCamera() const { return _orderCamera.get(); }
engine::Camera* Character::CoreCamera() const { return _coreCamera.get(); }
engine::SkinnedMeshRenderer* Character::GetSkin() const { return skinMeshRenderer.get(); }

std::shared_ptr<engine::Material> Character::HairMaterial() const {
  engine::Renderer* hair = hairRenderer.get();
  return hair ? hair->material() : nullptr;
}

// --- dressing

void Character::SetupInitialData(const HeadData& data) {
  (void)resetRegistered;
  // Both halves of the cut share start together: Evaluate::GetCutPercent can weigh cutPixel
  // against curPixelsToCut, so an old count of either would give the new customer a wrong share.
  Evaluate::cutPixel = 0;
  curPixelsToCut = data.numOfPixels;

  for (const auto& poof : _Poof)
    if (poof) poof->Play();

  const std::shared_ptr<engine::Material> hairMaterial = data.HairMaterial();
  // The hair is cut by the mask this customer's core camera draws (assets cannot name it).
  if (hairMaterial && CoreCamera()) hairMaterial->SetTexture(HairComposers::kCutMask, CoreCamera()->targetTexture());
  if (hairRenderer) hairRenderer->sharedMaterial(hairMaterial);
  if (MatchingRenderer) MatchingRenderer->sharedMaterial(hairMaterial);

  CreateHead(data);
  if (_orderMesh && skinMeshRenderer) _orderMesh->sharedMesh(skinMeshRenderer->sharedMesh());
  if (_orderSprite) _orderSprite->sprite(data.OrderedSprite());
  if (auto* vfx = engine::FindObjectOfType<VFXController>()) vfx->SetColor(data.VFXColor);
  DressBody();

  engine::Log::Info("stars " + std::to_string(PlayerStatistics::TotalStars()));
  // Advancing first lets an accessory unlocked by the current star total be in place when the next
  // step asks for the accessory object.
  AdvanceAccessory();
  CreateMaskAndAccessory();

  if (_orderedHaircut) _orderedHaircut->material()->SetTexture(HeadData::MainTextureName, data.OrderedHair());

  if (engine::Camera* core = CoreCamera()) core->Render();
  StartCoroutine(RenderCoreCameraOnFollowingFrames());
}

void Character::CreateHead(const HeadData& data) {
  engine::GameObject* head = engine::Templates::Instantiate(data.SkinMeshRenderer.name, skinSpawnTransform.get());
  if (!head) return;
  skinMeshRenderer = head->GetComponent<engine::SkinnedMeshRenderer>();
  if (!skinMeshRenderer) {
    engine::Log::Error(ToString() + ": the head template \"" + data.SkinMeshRenderer.name +
                       "\" has no skinned mesh renderer");
    return;
  }
  // The head goes on the one layer of headLayer, which the tool's depth probes cast against.
  if (std::popcount(headLayer.value) != 1) engine::Log::Error(ToString() + ": headLayer must name exactly one layer");
  // bit_width turns the mask into a layer number: 256 has width 9, giving layer 8. With several
  // bits the highest wins, 5 giving layer 2, and an empty mask is skipped because it would give
  // -1.
  if (headLayer.value != 0) head->layer(std::bit_width(headLayer.value) - 1);
  head->AddComponent<engine::MeshCollider>()->sharedMesh(skinMeshRenderer->sharedMesh());
  skinMeshRenderer->sharedMaterial(data.Skins());
}

void Character::DressBody() {
  const std::string blanket = PlayerStatistics::CurBlanket();
  if (blanket.empty() || !bodyMeshRenderer) return;
  if (auto texture = LoadPictureOrNull(blanket)) bodyMeshRenderer->material()->mainTexture(texture);
}

// Moves on by at most one accessory per customer, even when the star total covers several. With
// starsToUnlock at 10, a total of 10 is enough and 9 is not.
void Character::AdvanceAccessory() {
  const auto& accessories = GameData::GetAccessories();
  const auto current = accessories.GetCurAccessory();
  if (current && PlayerStatistics::TotalStars() >= current->starsToUnlock) accessories.NextAccessory();
}

void Character::CreateMaskAndAccessory() {
  const engine::TemplateRef accessory = GameData::GetAccessories().GetAccessoryObject();
  const engine::TemplateRef mask = PlayerStatistics::Mask();
  const std::string blanket = PlayerStatistics::CurBlanket();
  // What the customer wears, for the log a player's report comes with.
  engine::Log::Info("customer dressed: mask " + (mask ? mask.name : "none") + ", accessory " +
                    (accessory ? accessory.name : "none") + ", blanket " + (blanket.empty() ? "none" : blanket));
  if (mask) engine::Templates::Instantiate(mask.name, _maskRoot.get());
  if (accessory) engine::Templates::Instantiate(accessory.name, _accessoryRoot.get());
}

// Counting the dressing frame as 0, this renders in frames 2 to 5; SetupInitialData has already
// rendered in frame 0. The camera is looked up each time because its weak reference may have
// emptied in between.
engine::Routine Character::RenderCoreCameraOnFollowingFrames() {
  co_await engine::NextFrame{};
  for (int frame = 0; frame < kCoreCameraFollowUpFrames; ++frame) {
    co_await engine::NextFrame{};
    if (engine::Camera* core = CoreCamera()) core->Render();
  }
}

// --- face on and off

void Character::Initialize() {
  _initialized = true;
  resetAnimationId = kResetIdPrefix + std::to_string(++ResetIdCounter());
  // Taken from the created head, so SetupInitialData must have run; without a head the mesh is
  // null and no weight is touched.
  skinMesh = skinMeshRenderer ? skinMeshRenderer->sharedMesh() : nullptr;
  if (skinMesh)
    for (int i = 0; i < skinMesh->blendShapeCount(); ++i) SetWeight(i, 0.0f);
  // The seed is only the millisecond part of the time: 1234567 gives 567, so there are 1000
  // possible seeds.
  const int64_t millis = engine::Clock::ToUnixMillis(engine::Clock::Now()) % kMillisecondsPerSecond;
  engine::Random::InitState(static_cast<uint32_t>(millis));
}

void Character::Deinitialize() {
  _initialized = false;
  engine::Tweens::Kill(resetAnimationId);
  engine::Tweens::Kill(this);
}

// --- faces

void Character::SetWeight(int index, float weight) const {
  if (engine::SkinnedMeshRenderer* skin = skinMeshRenderer.get()) skin->SetBlendShapeWeight(index, weight);
}

void Character::ResetBlendShapes(float duration) {
  if (!_initialized) return;
  engine::Tweens::Kill(this);
  // Finishing an earlier reset puts its shapes at zero before the weights are read below, so a
  // shape does not get two reset tweens at once.
  engine::Tweens::Complete(resetAnimationId);
  if (!skinMesh || !skinMeshRenderer) return;
  for (int i = 0; i < skinMesh->blendShapeCount(); ++i) {
    const float weight = skinMeshRenderer->GetBlendShapeWeight(i);
    // A shape at rest gets no tween: with weights 0, 40 and 100, only the last two run down to
    // zero.
    if (weight <= 0.0f) continue;
    engine::Ref<engine::SkinnedMeshRenderer> skin = skinMeshRenderer;
    engine::Tween::FromTo(
        [skin, i](float value) {
          if (skin) skin->SetBlendShapeWeight(i, value);
        },
        weight, 0.0f, duration)
        .SetId(resetAnimationId);
    SetWeight(i, 0.0f);
  }
}

// currentAnimationType keeps its value after the face has ended, so the same face plays again only
// after another one has played or another type has been set through CurrentAnimationType.
void Character::PlayFaceAnimation(CharacterFaceAnimationType type) {
  if (!_initialized || type == currentAnimationType) return;
  // Looked up before the running face is touched: an unknown face leaves it playing to its end.
  const auto face = GameData::GetSettings().characterFaceAnimationSettings.FindData(type);
  if (!face) {
    engine::Log::Error(ToString() + ": the face configuration has no face " +
                       std::string(CharacterFaceAnimationTypeName(type)));
    return;
  }
  engine::Tweens::Kill(this);
  const int shapes = skinMesh ? skinMesh->blendShapeCount() : 0;
  float longest = 0.0f;
  for (const auto& entry : face->blendShapesAnimation) {
    const NumberAnimation animation = NumberAnimation::FromData(entry.animation);
    // The longest entry sets the hold: times of 0.5 and 1.2 hold for 1.2 seconds. It is taken
    // before the index test, so an entry skipped below still counts.
    longest = std::max(longest, animation.Time());
    if (entry.index < 0 || entry.index >= shapes) {
      engine::Log::Error(ToString() + ": face " + std::string(CharacterFaceAnimationTypeName(type)) +
                         " drives blend shape " + std::to_string(entry.index) + ", which the head does not have");
      continue;
    }
    engine::Ref<engine::SkinnedMeshRenderer> skin = skinMeshRenderer;
    const int index = entry.index;
    animation.Play(
        [skin, index](float value) {
          if (skin) skin->SetBlendShapeWeight(index, value);
        },
        this, {}, false);
  }
  // One hold at a time: a new face restarts the hold rather than being cut short by the old one.
  if (playingRoutine) StopCoroutine(playingRoutine);
  playingRoutine = StartCoroutine(HoldPlaying(longest));
  currentAnimationType = type;
}

// Stopping this routine midway skips its last step, so isPlaying stays true until a newer hold
// runs out.
engine::Routine Character::HoldPlaying(float seconds) {
  isPlaying = true;
  co_await engine::WaitForSeconds{seconds};
  isPlaying = false;
}

// --- colour stage

void Character::SetUpPainting() {
  if (!_paintMaterial || !hairRenderer) return;
  // The pictures are copied before the swap, since the renderer's current material is their
  // source. That material may be null, in which case the swap goes ahead without copying.
  if (const auto& current = hairRenderer->sharedMaterial()) {
    for (const std::string& property : {HeadData::MainTextureName, HeadData::OrderedHairName})
      _paintMaterial->SetTexture(property, current->GetTexture(property));
  }
  hairRenderer->sharedMaterial(_paintMaterial);
  if (MatchingRenderer) MatchingRenderer->sharedMaterial(_paintMaterial);
}
