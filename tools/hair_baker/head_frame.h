#pragma once
// The head frame: every hair picture, ordered look, matching-area picture and beard sprite covers
// the same square around the customer's head, so the core camera (and the small evaluation
// cameras) that see exactly the hair's rectangle see all of them in place. Normalised
// coordinates, (0, 0) the lower left corner, y up.
//
// Warning: the customer template is built to these numbers (head mesh silhouette, face features,
// where the beard sprite and the hair quad sit); docs/content.md lists them for its authors.
#include <glm/glm.hpp>

namespace head_frame {

// --- the head mesh seen from the front: its silhouette, chin at y 0.14, crown at y 0.80
constexpr glm::vec2 kHeadCentre{0.50f, 0.47f};
constexpr glm::vec2 kHeadRadii{0.25f, 0.33f};

// --- the face: the skin that hair leaves free (fringes and bangs may fall over its top)
constexpr glm::vec2 kFaceCentre{0.50f, 0.43f};
constexpr glm::vec2 kFaceRadii{0.215f, 0.27f};

// --- the neck below the chin, kept free by long hair that falls behind it
constexpr float kNeckHalfWidth = 0.085f;
constexpr float kNeckTop = 0.22f;

// --- face features (for the skin texture and the beards)
constexpr glm::vec2 kLeftEye{0.41f, 0.48f};
constexpr glm::vec2 kRightEye{0.59f, 0.48f};
constexpr float kBrowsY = 0.545f;
constexpr glm::vec2 kNose{0.50f, 0.395f};
constexpr glm::vec2 kMouth{0.50f, 0.305f};
constexpr float kHairlineY = 0.66f;

}  // namespace head_frame
