#pragma once
// The customer's head as a relief mesh seen from the front: a grid over the head's outline whose
// depth follows the head's bump (so rays along +z hit it), texture coordinates over the head's
// bounding box (the face picture of face_features.h lines up with it), the light baked into the
// vertex colours, and six blend shapes that move the face.
#include <array>
#include <glm/glm.hpp>
#include <memory>

#include "game/mechanics/head_shape.h"

namespace engine {
class Mesh;
}

// Warning: the face-animation asset drives the shapes by these indexes (docs/content.md).
enum class HeadBlendShape : int { smile = 0, frown = 1, browsUp = 2, browsAngry = 3, eyesClosed = 4, mouthOpen = 5 };
inline constexpr std::array<const char*, 6> kHeadBlendShapeNames{"smile",      "frown",      "browsUp",
                                                                 "browsAngry", "eyesClosed", "mouthOpen"};

// How far each expression moves the face at full weight, in face units (see head_shape.h).
struct HeadExpressions {
  // smile and frown: the mouth bends into a bowl (or an arch) whose rim is at its corners
  float mouthBendReachY = 0.14f;  // how far above and below the mouth the skin follows
  float mouthBendFadeX = 0.5f;    // past the corners, in mouth half widths
  float smileLift = 0.10f;
  float smileWiden = 0.04f;
  glm::vec2 cheekReach{0.20f, 0.20f};
  float smileCheekLift = 0.04f;
  float frownDrop = 0.14f;
  // brows
  glm::vec2 browReach{0.26f, 0.10f};
  float browsLift = 0.10f;
  float browsAngryTilt = 0.09f;  // inner ends down, outer ends up
  float browsAngryPull = 0.03f;  // towards the nose
  // eyes: rows within the core close onto the eye's middle line, the band around follows
  float eyeClosure = 0.96f;
  float eyeCoreHalfHeight = 0.11f;
  float eyeBandHalfHeight = 0.18f;
  float eyeReachX = 0.19f;
  // mouth: the jaw drops, opening the lips
  float jawDrop = 0.13f;
  float jawReachX = 0.45f;
  float lipParting = 0.04f;  // height over which the lips part
  float chinDepth = 0.5f;    // below the mouth, where the jaw ends
  float neckFade = 0.25f;    // below the chin, where the drop fades out
  float upperLipLift = 0.02f;
  float upperLipReach = 0.06f;
};

// Rows and columns of the grid.
struct HeadGrid {
  int rows = 72;
  int columns = 49;  // odd: one column runs down the middle of the face
};

// `faceHalfSize`: world units of one face unit across and up (the face's half width and height).
std::shared_ptr<engine::Mesh> BuildHeadMesh(const HeadShape& shape, glm::vec2 faceHalfSize,
                                            const HeadExpressions& expressions = {}, const HeadGrid& grid = {});
