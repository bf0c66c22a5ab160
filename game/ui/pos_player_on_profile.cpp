/*
 * The pose is copied once, so later moves of profileTransform are not followed.
 */
#include "game/ui/pos_player_on_profile.h"

#include "game/services/ab_testing_triggers.h"

void PosPlayerOnProfile::Start() {
  if (!ABTestingTriggers::profile) return;
  if (const engine::Transform* pose = profileTransform.get()) {
    transform()->position(pose->position());
    transform()->rotation(pose->rotation());
  }
}
