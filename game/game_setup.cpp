/*
 * Gathers the registration calls of the game's modules behind one entry point, and forwards
 * starting the game and checking its content to the scene manager and the global content check.
 */
#include "game/game_setup.h"

#include "engine/core/scene.h"
#include "game/config/content_check.h"
#include "game/config/placeholder_templates.h"
#include "game/mechanics/hair_composers.h"
#include "game/scenes/character_template.h"
#include "game/scenes/cosmetic_templates.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/hair_scrap_templates.h"
#include "game/scenes/interface_effects_builder.h"
#include "game/scenes/meta_scene_models.h"
#include "game/scenes/reward_screens.h"
#include "game/scenes/tool_templates.h"
#include "game/scenes/vfx_templates.h"

namespace game {

void RegisterGame() {
  RegisterGameScenes();
  character_template::RegisterCharacterTemplates();
  tool_templates::RegisterToolTemplates();
  scenes::RegisterHairScrapTemplates();
  scenes::RegisterInterfaceEffectTemplates();
  scenes::RegisterEffectTemplates();
  meta_scene::RegisterUpgradeTemplates();
  cosmetic_templates::RegisterCosmeticTemplates();
  scenes::RegisterRewardTemplates();
  RegisterHairComposers();
  // Real templates are registered above; stand-ins fill only the names still missing.
  RegisterPlaceholderTemplates();
}

void StartGame() { engine::SceneManager::LoadScene(scenes::kGameplaySceneName); }

// The leading :: picks the global function; without it the call would find this function again and
// recurse.
std::vector<std::string> CheckContent() { return ::CheckContent(); }

}  // namespace game
