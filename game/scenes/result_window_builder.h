#pragma once
// The result window (ResultUI) on the 1080 x 1920 canvas, over a dimmed level:
//
//   ResultUI (full screen, dim)
//     Title (ribbon), MoneyCounter (MoneyAnimator; the coins' force field follows its coin)
//     MatchingContainer: Card
//       MatchingContent  the order and the finished head in photo frames, the x3 offer, no thanks
//       BonusContent     the bonus banner and heap, the x5 offer, no thanks
//       ScoreBar (slider, percentage), Stars (slots, stars that pop in, "+n")
//     MoneyHolder (coin and the level's money), FillRoot (the accessory filling up)
//     UnlockRoot (the new accessory; tap it to claim), FinishButton (pops in after the choice)
#include <memory>

#include "engine/core/transform.h"
#include "engine/graphics/render_texture.h"
#include "game/scenes/interface_effects_builder.h"

class ResultUI;

namespace scenes {

// The result window's buttons on the canvas (from its centre); the end-to-end tests press there.
inline constexpr float kNoThanksY = -740.0f;
inline constexpr float kFinishButtonY = -790.0f;

ResultUI* BuildResultWindow(engine::Transform* holder, const InterfaceEffects& effects,
                            std::shared_ptr<engine::RenderTexture> matchingPicture);

}  // namespace scenes
