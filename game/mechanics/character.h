#pragma once
// Character: the customer in the chair. The level copies the character template for every
// customer, dresses it from the customer's HeadData (SetupInitialData), enables its face
// (Initialize) and, before destroying it, disables the face (Deinitialize). It owns the three
// cameras around the head that the cutting pipeline uses, and plays the faces the level's face
// controller asks for as tweens on the head's blend-shape weights.
//
// Lifetime: every field names an object of the character's own template (the builder fills them
// in) through a weak reference. Face tweens target this component and reset tweens carry
// resetAnimationId; their setters hold the head renderer weakly, so a tween that outlives the
// head writes nothing. Routines are this component's and stop with it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/physics/layer_mask.h"
#include "game/config/character_face_animation_type.h"

namespace engine {
class Camera;
class Material;
class Mesh;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class SkinnedMeshRenderer;
class SpriteRenderer;
class Transform;
}  // namespace engine
struct HeadData;

class Character : public engine::Behaviour {
 public:
  // --- the cut count: numOfPixels of the current customer (reset to 0 between tests)
  static int curPixelsToCut;

  // --- scene data (filled in by the character template)
  engine::LayerMask headLayer;  // exactly one layer: the head mesh goes on it
  engine::Ref<engine::Renderer> _orderedHaircut;
  engine::Ref<engine::SpriteRenderer> _orderSprite;
  engine::Ref<engine::Transform> skinSpawnTransform;
  engine::Ref<engine::MeshRenderer> bodyMeshRenderer;
  engine::Ref<engine::Renderer> hairRenderer;
  engine::Ref<engine::Renderer> MatchingRenderer;
  engine::Ref<engine::Transform> _accessoryRoot;
  engine::Ref<engine::Transform> _maskRoot;
  engine::Ref<engine::SkinnedMeshRenderer> _orderMesh;
  engine::Ref<engine::Camera> _renderTextureCamera;
  engine::Ref<engine::Camera> _orderCamera;
  engine::Ref<engine::Camera> _coreCamera;  // rendered on demand only
  std::vector<engine::Ref<engine::ParticleSystem>> _Poof;
  std::shared_ptr<engine::Material> _paintMaterial;  // the hair material of the colour stage

  // --- state
  bool _initialized = false;                                  // face animation allowed
  engine::Ref<engine::SkinnedMeshRenderer> skinMeshRenderer;  // the created head
  std::shared_ptr<engine::Mesh> skinMesh;                     // its shared mesh
  std::string resetAnimationId;                               // tag of the reset tweens
  bool isPlaying = false;                                     // a face is running; the face controller waits for it

  // --- properties
  engine::Camera* RenderTextureCamera() const;
  engine::Camera* OrderCamera() const;
  engine::Camera* CoreCamera() const;
  CharacterFaceAnimationType CurrentAnimationType() const { return currentAnimationType; }
  void CurrentAnimationType(CharacterFaceAnimationType type) { currentAnimationType = type; }
  // The hair renderer's own material instance (made on first use).
  std::shared_ptr<engine::Material> HairMaterial() const;
  engine::SkinnedMeshRenderer* GetSkin() const;

  // --- level calls
  // Dresses the customer; the level calls it right after copying the template.
  void SetupInitialData(const HeadData& data);
  void Initialize();
  void Deinitialize();
  // Switches the hair to the paint material; called when the colour stage starts.
  void SetUpPainting();

  // --- face, called by the level's face controller
  void ResetBlendShapes(float duration);
  void PlayFaceAnimation(CharacterFaceAnimationType type);

 private:
  // Dressing steps that create objects.
  void CreateHead(const HeadData& data);
  void DressBody();
  void AdvanceAccessory();
  void CreateMaskAndAccessory();
  void SetWeight(int index, float weight) const;
  engine::Routine RenderCoreCameraOnFollowingFrames();
  engine::Routine HoldPlaying(float seconds);

  CharacterFaceAnimationType currentAnimationType = CharacterFaceAnimationType::None;
  engine::RoutineHandle playingRoutine;
  static const bool resetRegistered;
};

// Marks the object whose animator plays the customer's emotions; it has no behaviour of its own.
class EmotionController : public engine::Behaviour {};
