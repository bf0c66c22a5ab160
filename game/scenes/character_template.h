#pragma once
// The customer's object templates: "Character" (the customer in the chair, GameData's
// templates.character) and "Head_Default" (the head mesh a HeadData names as SkinMeshRenderer).
//
// The customer sits in front of the gameplay camera (at the origin, looking along +z): the
// template's root is placed at CharacterLayout::kSeat under whatever the level gives it.
//
//   Character                      Character, EmotionController
//     Body                         the cape; takes the player's blanket
//     HeadSpawn                    skinSpawnTransform: the head template is copied here
//     Hair, MatchingArea           the hair picture's rectangle, in front of the head
//     HairShape                    the matching area's hair in black, for the evaluation's cameras
//     MaskRoot, AccessoryRoot
//     CoreCamera                   draws the trail into the cut mask, on demand
//     RenderTextureCamera          draws the matching area into the current tool's picture
//     Poof/Cloud, Poof/Sparkles    played when the customer is dressed
//     OrderRig                     far to the side: the ordered look, for the order camera
//       OrderMesh (+ FaceFeatures), OrderedHaircut, OrderSprite, OrderCamera
//   Head_Default                   SkinnedMeshRenderer, the face features over it
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/graphics/color.h"

namespace engine {
class Camera;
class RenderTexture;
class Transform;
}  // namespace engine

namespace character_template {

// Warning: the assets name these templates (GameData.json, Levels/*.json).
inline const std::string kCharacterTemplateName = "Character";
inline const std::string kDefaultHeadTemplateName = "Head_Default";

// Where things are. The hair pictures (assets/Hair/) are drawn for this head: they cover the
// hair rectangle exactly, and the face sits in them at kFaceCentreInHair.
struct CharacterLayout {
  // --- the hair picture
  static constexpr float kHairSize = 6.2f;        // world units per side of the hair rectangle
  static constexpr int kHairPicturePixels = 256;  // pixels per side of the hair pictures
  // The head's centre and half size as fractions of the hair picture ((0, 0) its lower left);
  // warning: the hair baker's head frame (tools/hair_baker/head_frame.h) has the same numbers.
  static constexpr glm::vec2 kFaceCentreInHair{0.50f, 0.47f};
  static constexpr glm::vec2 kFaceHalfSizeInHair{0.25f, 0.33f};

  // --- placement, relative to the template's root
  static constexpr glm::vec3 kSeat{0.0f, 0.0f, 10.0f};  // the root under the level
  static constexpr glm::vec3 kFaceCentre{0.0f, 0.6f, 0.0f};
  // The ordered look's rig, out of the gameplay camera's sight.
  static constexpr glm::vec3 kOrderRig{50.0f, 0.0f, 0.0f};
  static glm::vec2 FaceHalfSize() { return kFaceHalfSizeInHair * kHairSize; }
  static glm::vec3 HairCentre() {
    const glm::vec2 offset = (glm::vec2(0.5f) - kFaceCentreInHair) * kHairSize;
    return kFaceCentre + glm::vec3(offset, kHairDepth);
  }
  // Depths in front of the head's back plane (negative: towards the viewer). The camera sorts
  // by depth, so these decide what covers what: head < body < mask < hair < accessory < poof.
  static constexpr float kBodyDepth = -0.9f;
  static constexpr float kMaskDepth = -1.5f;
  static constexpr float kHairDepth = -1.6f;
  static constexpr float kAccessoryDepth = -1.8f;
  static constexpr float kPoofDepth = -2.0f;
};

// A camera that looks at the hair rectangle centred at `hairCentre` (local to `parent`) from the
// front, seeing exactly it, into `target` on `background`; it renders only when asked.
engine::Camera* HairCamera(const std::string& name, engine::Transform* parent, glm::vec3 hairCentre, uint32_t mask,
                           std::shared_ptr<engine::RenderTexture> target, const engine::Color& background);

// Registers both templates (replacing placeholders of the same names).
void RegisterCharacterTemplates();

}  // namespace character_template
