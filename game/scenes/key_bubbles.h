#pragma once
// The keys of a level: the "KeyBubble" template (a key inside a bubble, touched on layer 17), the
// key camera that draws them over the level, the spawner and PickUpAbleManager, and the key
// counter in the in-level window that a touched key flies to.
//
//   KeyBubble                  KeyPickUpAble, SphereCollider (layer 17, tag "Key")
//     Float                    Bob: Bubble, Key (sprites), Pop (particles when touched)
//   PickUpAbleManager          PickUpAbleManager
//     KeyCamera                draws layer 17 over the gameplay camera
//     KeySpawner               KeyPickUpAble (tag "Key"): makes KeyBubble copies, is never one
#include <string>

#include "engine/core/transform.h"

class PickUpAbleManager;

namespace scenes {

inline const std::string kKeyBubbleTemplate = "KeyBubble";
inline const std::string kKeyTag = "Key";

void RegisterKeyBubbleTemplate();
// `windows` is the windows' holder; the counter goes into the in-level window found under it.
PickUpAbleManager* BuildKeyBubbles(engine::Transform* windows);

}  // namespace scenes
