#pragma once
// Every layer number the game uses, and who uses it. Cameras choose what they draw by these
// numbers (culling masks) and ray casts choose what they hit (layer masks).
//
// Warning: layer numbers are coupled to the scene builders (the objects they put on a layer) and
// to every camera mask and ray mask built from them; change a number here and nowhere else.
#include <cstdint>

#include "engine/physics/layer_mask.h"

namespace layers {

// --- the numbers
// The beard on the customer's face (BeardHolder::_beardObj) and its 2D trigger, which the grid's
// cells probe with this layer's mask (GridCell::kBeardMask). The gameplay camera draws it.
inline constexpr int kBeard = 4;
// Everything ordinary: the customer's body and blanket, accessories, masks, the background and the
// bonus scenery behind the customer, the tools, the barbershop. The gameplay camera draws it.
inline constexpr int kDefault = 0;
// The customer's head mesh and its face features. The gameplay camera draws it; the tool's depth
// probes cast against it (Character::headLayer, ModelRotateHandler::headLayer).
inline constexpr int kHead = 8;
// The hair quad in front of the head (Character::hairRenderer). The gameplay camera draws it.
inline constexpr int kHair = 9;
// The matching-area mesh (Character::MatchingRenderer): the same hair, probed by the trail
// (TrailControll::matchingAreaLayer) and drawn by the small picture cameras of the evaluation and
// by the customer's render-texture camera. The gameplay camera does not draw it.
inline constexpr int kMatchingArea = 10;
// Trail particles: drawn into the cut mask by the customer's core camera, and by nothing else.
inline constexpr int kTrail = 11;
// The order mesh and the ordered haircut on it: drawn by the customer's order camera only.
inline constexpr int kOrder = 12;
// The ordered look as a flat picture (Character::_orderSprite): for the evaluation's camera of
// the ordered picture; no camera of the customer draws it.
inline constexpr int kOrderSprite = 13;
// Effects in front of the interface (confetti, flying coins, stage announcements, praise): drawn
// by the interface-effects camera, an overlay camera among the windows, and by nothing else.
inline constexpr int kInterfaceEffects = 14;
// The barbershop's house, its furnishings and their effects: drawn by the barbershop's own camera
// only (the scene lies in the same world as the level, far below it).
inline constexpr int kMeta = 15;
// Pick-ups on the screen during a level (the keys in their bubbles): drawn by the key camera and
// touched by PickUpAbleManager's rays (layer mask 0x20000).
inline constexpr int kPickUps = 17;
// The chest room's touch boxes, one per chest: ChestManager's rays meet them (layer mask 0x40000).
// Nothing draws this layer: the chests themselves are interface pictures.
inline constexpr int kChests = 18;

// The foam targets the grid's cells leave on the beard: invisible spheres that only the foam can's
// nozzle meets.
inline constexpr int kFoamTarget = 16;
// The foam can's nozzle, a 3D trigger: it meets the foam targets and nothing else (the scene
// keeps it so, see beard_builder.h), since whatever enters it is taken for a target.
inline constexpr int kFoamNozzle = 19;
// The razor's blade: the kill zone of the foam particles (their system kills on this layer only,
// so the nozzle does not wipe the foam it lays). It meets nothing as a trigger.
inline constexpr int kRazorBlade = 20;

// --- masks
constexpr uint32_t Bit(int layer) { return 1u << static_cast<uint32_t>(layer); }
// What the player sees of the customer.
inline constexpr uint32_t kGameplayCameraMask = Bit(kDefault) | Bit(kBeard) | Bit(kHead) | Bit(kHair);
inline constexpr uint32_t kCoreCameraMask = Bit(kTrail);
inline constexpr uint32_t kOrderCameraMask = Bit(kOrder);
inline constexpr uint32_t kRenderTextureCameraMask = Bit(kMatchingArea);
inline constexpr uint32_t kInterfaceEffectsCameraMask = Bit(kInterfaceEffects);
inline constexpr uint32_t kMetaCameraMask = Bit(kMeta);
inline constexpr engine::LayerMask kHeadMask = engine::LayerMask::Of({kHead});
inline constexpr engine::LayerMask kMatchingAreaMask = engine::LayerMask::Of({kMatchingArea});
inline constexpr uint32_t kPickUpCameraMask = Bit(kPickUps);
inline constexpr engine::LayerMask kPickUpsMask = engine::LayerMask::Of({kPickUps});
inline constexpr engine::LayerMask kChestsMask = engine::LayerMask::Of({kChests});
inline constexpr engine::LayerMask kBeardMask = engine::LayerMask::Of({kBeard});
inline constexpr engine::LayerMask kRazorBladeMask = engine::LayerMask::Of({kRazorBlade});

}  // namespace layers
