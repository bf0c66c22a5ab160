#pragma once
// HeadShape: one description of the customer's head, from which both the relief mesh (with its
// blend shapes) and the picture of the face features are made, so features and geometry never
// drift apart.
//
// Coordinates are "face units": x = 1 is the head's half width, y = 1 the crown and y = -1 the
// chin, the origin the head's centre. The face looks towards -z (the viewer); depths are in face
// half-widths and grow towards the viewer.
//
// Warning: the hair pictures are drawn around this head (tools/hair_baker/head_frame.h: the head
// is the ellipse of kHeadCentre and kHeadRadii there, the features sit where it says); the
// defaults below are that frame in face units.
#include <glm/glm.hpp>

struct HeadShape {
  // --- outline
  float crownRoundness = 2.0f;  // superellipse exponent of the upper half (2: an ellipse)
  float jawTaper = 0.18f;       // how much narrower the face gets towards the chin
  float earTop = 0.22f;         // the ears' vertical extent
  float earBottom = -0.30f;
  float earReach = 0.16f;  // how far an ear sticks out past the face
  float neckHalfWidth = 0.34f;
  float neckFlare = 0.12f;   // the neck widens downwards by this share per face unit
  float neckTop = -0.76f;    // the neck shows below the jaw from here down
  float neckBottom = -1.5f;  // lowest point of the mesh (hidden under the cape)

  // --- relief (depth in face half-widths)
  float domeDepth = 0.8f;
  float neckDepth = 0.35f;
  float earDepth = 0.08f;
  glm::vec2 noseCentre{0.0f, -0.14f};
  glm::vec2 noseRadius{0.11f, 0.20f};
  float noseHeight = 0.15f;

  // --- features
  glm::vec2 eyeCentre{0.36f, 0.03f};  // right eye; the left one mirrors it
  glm::vec2 eyeRadius{0.135f, 0.095f};
  float irisRadius = 0.072f;
  float pupilRadius = 0.038f;
  float browY = 0.22f;
  float browInnerX = 0.18f;
  float browOuterX = 0.54f;
  float browArch = 0.035f;
  float browThickness = 0.045f;
  glm::vec2 nostril{0.07f, -0.25f};
  float mouthY = -0.50f;
  float mouthHalfWidth = 0.25f;
  float mouthCurve = 0.05f;  // corners above the middle at rest: a content face
  float lipThickness = 0.028f;
  glm::vec2 cheek{0.56f, -0.22f};
  glm::vec2 cheekRadius{0.17f, 0.10f};

  // --- lighting baked into the mesh's vertex colours
  glm::vec3 towardsLight{-0.35f, 0.45f, -0.82f};
  float ambient = 0.58f;
  float diffuse = 0.46f;

  // --- derived shape
  // Half width of the face alone (no ears, no neck) at height y; 0 outside -1..1.
  float FaceHalfWidth(float y) const;
  // Half width of the neck at height y (widening towards the shoulders).
  float NeckHalfWidth(float y) const { return neckHalfWidth * (1.0f + neckFlare * (neckTop - y)); }
  // Half width of the whole head at height y: face, ears and neck.
  float HalfWidth(float y) const;
  // Depth of the surface at (x, y) towards the viewer (0 at the outline and behind).
  float Depth(float x, float y) const;
  // Lowest and highest x and y the head reaches.
  glm::vec2 Min() const { return {-(1.0f + earReach), neckBottom}; }
  glm::vec2 Max() const { return {1.0f + earReach, 1.0f}; }
};
