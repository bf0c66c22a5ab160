// Effects along the tool's path: one at the tool for every frame it moves, and one more at every
// sweep point an exact multiple of the spacing away; on a bonus level each comes with coins.
#include "game/mechanics/hair_vfx_controll.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "game/effects/vfx_controller.h"
#include "game/framework/game_manager.h"
#include "game/level/level_result.h"
#include "tests/game/mechanics/tool_fixture.h"

namespace {

// Checks how many effects a drag sets off by counting them, without looking at what they show. The
// fixture registers a template for each effect type whose factory adds to a tally, and a
// VFXController maps the types to those templates. The test then moves a tool with simulated input
// and reads the tally after the world has stepped. The tally has to be emptied between the press
// and the move, so that only the stroke is measured.
class HairVFXControllTest : public tool_test::ToolTest {
 protected:
  HairVFXControllTest() {
    for (const auto& effect : std::map<VFXtypes::VFXTypes, const char*>{
             {VFXtypes::VFXTypes::hair, "TestHair"}, {VFXtypes::VFXTypes::coinShower, "TestCoins"}}) {
      const VFXtypes::VFXTypes type = effect.first;
      // The type is copied into the factory because the map being looped over is a temporary, gone
      // by the time an effect is played.
      engine::Templates::Register(effect.second, [this, type](engine::Transform* parent) {
        ++played[type];
        return engine::GameObject::Create("effect", parent);
      });
    }
    {
      engine::BuildScope scope;
      engine::GameObject::Create("manager")->AddComponent<GameManager>();
      auto* vfx = engine::GameObject::Create("VFXController")->AddComponent<VFXController>();
      vfx->VFXs = {{VFXtypes::VFXTypes::hair, "TestHair"}, {VFXtypes::VFXTypes::coinShower, "TestCoins"}};
    }
    world.Step(2);
    GameManager::Instance()->ModuleInit();
  }
  std::map<VFXtypes::VFXTypes, int> played;
};

TEST_F(HairVFXControllTest, AStrokeOf06WithSpacing05AndSweepStep025GivesEffectsAtOffsets0And05) {
  struct Case {
    const char* what;
    bool bonus;
    int coins;
  };
  for (const Case c : {Case{"a regular level", false, 0}, Case{"a bonus level adds coins", true, 2}}) {
    SCOPED_TRACE(c.what);
    played.clear();
    LevelResultData::isBonusLvl = c.bonus;
    auto* effects = engine::GameObject::Create("Effects")->AddComponent<HairVFXControll>();
    effects->timeBeforeNextVFX = 0.5f;
    ToolController* tool = MakeBareTool(0.25f, {effects});
    effects->transform()->SetParent(tool->transform(), false);
    world.input().Press(Screen({-1.0f, 0.0f}));
    world.Step(2);
    played.clear();
    // The sweep points of this stroke lie 0, 0.25 and 0.5 from its start at x -1, and 0.25 is no
    // multiple of the 0.5 spacing.
    world.input().MoveTo(Screen({-0.4f, 0.0f}));
    world.Step();
    EXPECT_EQ(played[VFXtypes::VFXTypes::hair], 2) << "offsets 0 and 0.5, not 0.25";
    // Reading a type that was not played since the clear creates its entry with 0, which is what
    // the regular level expects.
    EXPECT_EQ(played[VFXtypes::VFXTypes::coinShower], c.coins);
    world.Step(3);
    EXPECT_EQ(played[VFXtypes::VFXTypes::hair], 2) << "nothing while the tool rests";
    world.input().Release();
    world.Step();
    // Both cases share one world, so the first tool is switched off before the second is pressed
    // at the same point.
    tool->gameObject()->SetActive(false);
  }
}

}  // namespace
