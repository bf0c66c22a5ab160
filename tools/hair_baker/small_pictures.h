#pragma once
// The small pictures that go with a hair picture, and the numbers the game reads from them.
//
// The evaluation's cameras (the shaved, ordered and result pictures) see exactly the hair's
// rectangle at EvaluateData::PictureSize, on opaque white, the hair layer only. Photograph()
// draws a hair picture that way with the engine's own renderer, so Starting_32 is what those
// cameras will see of the uncut hair.
#include <memory>

#include "engine/graphics/texture2d.h"

namespace small_pictures {

// Width and height of the evaluation's pictures (warning: EvaluateData::PictureSize).
constexpr int kSize = 32;

// The hair picture drawn over opaque white into a kSize x kSize target, as a camera draws it.
std::shared_ptr<engine::Texture2D> Photograph(const std::shared_ptr<engine::Texture2D>& hair);

// The matching area at the hair picture's size: opaque white where the hair's alpha is above
// one half (the trail probe's test), transparent white elsewhere.
std::shared_ptr<engine::Texture2D> MatchingArea(const engine::Texture2D& hair);

// The hair as a perfect cut leaves it: the grown texel wherever the ordered look has hair, nothing
// elsewhere (the hair material's rule with a mask that is white exactly over the ordered look).
std::shared_ptr<engine::Texture2D> CutTo(const engine::Texture2D& grown, const engine::Texture2D& ordered);

// Pixels that differ in any channel (the per-frame comparison's notion of a change).
int ChangedPixels(const engine::Texture2D& before, const engine::Texture2D& after);

// --- the cut fraction without a starting picture: cutPixel * 3000 / (numOfPixels * 950)
constexpr int kReferencePixels = 3000;
constexpr int kPixelsPerReference = 950;
constexpr int kDefaultNumOfPixels = 3000;  // HeadData's default, kept when a cut changes nothing
// The numOfPixels that makes that fraction 1 once `changedPixels` pixels have changed.
int NumOfPixelsFor(int changedPixels);

}  // namespace small_pictures
