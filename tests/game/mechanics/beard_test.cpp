// The beard, the foam can and the razor on a seated customer, with the shipped templates and the
// gameplay scene's beard holder: the grid's probe, the foam stage's end, the razor's end, and a
// new beard replacing the one before.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/polygon_collider2d.h"
#include "game/config/asset_refs.h"
#include "game/mechanics/beard_coverage.h"
#include "game/mechanics/beard_holder.h"
#include "game/mechanics/grid_cell.h"
#include "game/mechanics/shaving_foam.h"
#include "game/mechanics/shaving_tool.h"
#include "game/scenes/beard_builder.h"
#include "game/scenes/beard_layout.h"
#include "game/scenes/layers.h"
#include "tests/game/mechanics/tool_fixture.h"

namespace {

class BeardTest : public tool_test::ToolTest {
 protected:
  BeardTest() {
    holder = scenes::BuildBeardHolder();
    scenes::KeepToolHeadsApart();
    // The ends are counted and not just noted, so a test can tell a stage that ends once from one
    // that ends again on later frames.
    ShavingFoam::FinishedShavingFoam.Add(engine::EventKey{this, "foam"}, [this] { ++foamEnds; });
    ShavingTool::FinishedShaving.Add(engine::EventKey{this, "shave"}, [this] { ++shaveEnds; });
  }
  // The two events are static and outlive the fixture. A handler left behind would count into a
  // destroyed object when a later test raises the event.
  ~BeardTest() override {
    ShavingFoam::FinishedShavingFoam.Remove(engine::EventKey{this, "foam"});
    ShavingTool::FinishedShaving.Remove(engine::EventKey{this, "shave"});
  }

  static std::shared_ptr<engine::Sprite> Beard(const std::string& name) { return LoadSpriteOrNull("Beards/" + name); }
  // What the content check counts for a beard: the same cells, the same outline.
  static int Expected(const std::shared_ptr<engine::Sprite>& beard) {
    // The count is worked out from the sprite and the layout alone, independently of the physics
    // probe in the scene, so the two can check each other. A failed count gives -1, which no
    // number of targets can equal.
    auto counted = beard_coverage::CountCells(*beard, beard_layout::Placement(), beard_layout::CellPoints(), "test");
    return counted ? counted.value() : -1;
  }
  static int Targets() {
    int found = 0;
    // Objects already marked for destruction can still be found until the frame ends, so they are
    // left out of the count.
    for (engine::SphereCollider* sphere : engine::FindObjectsOfType<engine::SphereCollider>())
      found += sphere->gameObject()->layer() == layers::kFoamTarget && !sphere->gameObject()->markedForDestruction();
    return found;
  }
  // Sets a beard up and runs its four frames.
  void SetUpBeard(const std::shared_ptr<engine::Sprite>& beard) {
    holder->SetUp(beard);
    world.Step(4);
  }
  // A stage's tool, switched on as its stage does it.
  ToolController* Out(const char* name) {
    // The tool's object is switched on by hand, as StartWork would do, and the frame lets its
    // components run once before a test looks at them.
    ToolController* tool = MakeTool(name);
    tool->gameObject()->SetActive(true);
    world.Step();
    return tool;
  }
  // The finger held down and drawn over the whole lower face, row by row, then lifted.
  void SweepTheFace(const std::function<bool()>& stop = {}) {
    // Rows are 0.15 apart and run in alternating directions, so the finger never jumps across the
    // face between rows. The first goes from -2.0 to the right, the next starts at 2.1 and goes
    // back. The bounds have to cover every target, or a stage could never end.
    constexpr float kLeft = -2.0f, kRight = 2.1f, kBottom = -2.0f, kTop = 0.35f, kStep = 0.15f;
    world.input().Press(Screen({kLeft, kBottom}));
    world.Step();
    bool rightwards = true;
    for (float y = kBottom; y <= kTop; y += kStep, rightwards = !rightwards)
      for (float t = 0.0f; t <= kRight - kLeft; t += kStep) {
        world.input().MoveTo(Screen({rightwards ? kLeft + t : kRight - t, y}));
        world.Step();
        if (stop && stop()) break;
      }
    // The finger is lifted and a frame run, so the tool has seen the release before the test goes
    // on or sweeps again.
    world.input().Release();
    world.Step();
  }
  static int Foam() {
    // Gives -1 while there is no foam system, which keeps "no system" apart from "a system without
    // blobs", 0. The razor treats the two cases differently.
    const engine::ParticleSystem* foam = ShavingFoam::_particleSystem.get();
    return foam ? foam->particleCount() : -1;
  }

  BeardHolder* holder = nullptr;
  int foamEnds = 0, shaveEnds = 0;
};

TEST_F(BeardTest, EachBeardLeavesTheTargetsTheContentCheckCountsAndANewBeardReplacesTheOld) {
  const auto full = Beard("Full_Grey"), goatee = Beard("Goatee_Black");
  ASSERT_TRUE(full && goatee);
  holder->SetUp(full);
  EXPECT_TRUE(holder->_beardObj->activeSelf()) << "shown at once";
  EXPECT_FALSE(holder->_collider) << "the collider comes a frame later";
  world.Step();
  // Kept to show later that this very collider is destroyed, and not merely replaced in the
  // holder.
  const engine::Ref<engine::PolygonCollider2D> first = holder->_collider;
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->isTrigger());
  EXPECT_EQ(first->gameObject()->layer(), layers::kBeard);
  // The order is fixed: collider, then grid, one frame apart, because the cells probe for the
  // collider and would find nothing if they ran first.
  EXPECT_EQ(GridCell::grids, 0) << "the grid probes a frame after the collider";
  world.Step();
  EXPECT_TRUE(holder->_grid->activeSelf());
  const int fullCount = Expected(full);
  EXPECT_GT(fullCount, 0);
  // The counter and the target objects are checked separately. The stage ends on the counter,
  // while the can works on the objects, so a difference would end it too early or never.
  EXPECT_EQ(GridCell::grids, fullCount);
  EXPECT_EQ(Targets(), fullCount);
  world.Step();
  EXPECT_FALSE(holder->_grid->activeSelf()) << "the grid is on for one frame only";

  // The next customer's beard: the old collider goes in the frame of the set-up, the new one is
  // made in the next.
  holder->SetUp(goatee);
  EXPECT_FALSE(holder->_collider);
  world.Step();
  EXPECT_FALSE(first) << "the old collider is destroyed";
  ASSERT_TRUE(holder->_collider) << "the new one comes a frame after";
  // Exactly one: an old collider left on the object would let the grid find cells of both beards.
  EXPECT_EQ(holder->_collider->gameObject()->GetComponents<engine::PolygonCollider2D>().size(), 1u);
  world.Step(2);
  EXPECT_EQ(GridCell::grids, Expected(goatee)) << "counted from the new beard's targets only";
  EXPECT_EQ(Targets(), Expected(goatee)) << "the old beard's targets are gone";
  // The two beards differ in size, so the counts above cannot pass by keeping the old number.
  EXPECT_LT(Expected(goatee), fullCount);

  // A customer without a beard.
  holder->SetUp(nullptr);
  world.Step();
  EXPECT_FALSE(holder->_beardObj->activeSelf());
  EXPECT_EQ(GridCell::grids, 0);
  EXPECT_EQ(Targets(), 0);
}

TEST_F(BeardTest, TheLastTargetEndsTheFoamStageOnceAndStillGetsItsFoam) {
  SetUpBeard(Beard("Full_Brown"));
  // Read before the can is used, since every foamed target lowers the counter until it reaches 0.
  const int targets = GridCell::grids;
  ASSERT_GT(targets, 0);
  Out("Tool_Foam");
  EXPECT_EQ(Foam(), 0) << "the can made the foam system when it came out";
  // The sweep stops with the stage's end, so the foam counted below was laid up to and including
  // the last target.
  SweepTheFace([&] { return foamEnds > 0; });
  EXPECT_EQ(foamEnds, 1);
  EXPECT_EQ(GridCell::grids, 0);
  EXPECT_EQ(Targets(), 0);
  EXPECT_EQ(Foam(), targets) << "one blob per target, the last one included";
  EXPECT_TRUE(customer) << "the can takes targets, nothing else";
  SweepTheFace();
  EXPECT_EQ(foamEnds, 1) << "nothing is left to foam, and no second end";
  EXPECT_EQ(Foam(), targets);
}

TEST_F(BeardTest, ANewCustomerInTheFoamStageStartsFromItsOwnTargetsAndFoam) {
  const auto beard = Beard("Goatee_Grey");
  SetUpBeard(beard);
  Out("Tool_Foam");
  int half = 0;
  // Stopping at half of the targets leaves the stage open, with some foam laid and some targets
  // still waiting; the two asserts below confirm both before the customer changes.
  SweepTheFace([&] { return GridCell::grids <= Expected(beard) / 2; });
  half = Foam();
  ASSERT_GT(half, 0);
  ASSERT_EQ(foamEnds, 0);
  SetUpBeard(beard);  // the restart button: a new customer with the same beard
  // The counter starts again from the full number. If it went on from the half left over, the
  // stage would end with targets still on the face.
  EXPECT_EQ(GridCell::grids, Expected(beard));
  EXPECT_EQ(Targets(), Expected(beard));
  EXPECT_EQ(Foam(), 0) << "the old foam went with the old customer";
  SweepTheFace([&] { return foamEnds > 0; });
  EXPECT_EQ(foamEnds, 1) << "the stage ends on the new targets";
}

TEST_F(BeardTest, TheRazorHidesTheBeardWipesTheFoamAndReportsOnceInTheFirstFrameWithoutFoam) {
  SetUpBeard(Beard("Full_Ginger"));
  ToolController* can = Out("Tool_Foam");
  SweepTheFace([&] { return foamEnds > 0; });
  ASSERT_GT(Foam(), 0);
  // The can has to be put away first, or it would stay active beside the razor during the next
  // sweep.
  can->gameObject()->SetActive(false);

  ToolController* razor = Out("Tool_Shaving");
  EXPECT_FALSE(holder->_beardObj->activeSelf()) << "the beard went; its foam stays";
  // Ten frames without a touch show that the razor waits for the foam to go and does not report
  // simply for being out.
  world.Step(10);
  EXPECT_EQ(shaveEnds, 0) << "foam is left";
  SweepTheFace([&] { return shaveEnds > 0; });
  EXPECT_EQ(Foam(), 0) << "the blade took every blob";
  EXPECT_EQ(shaveEnds, 1);
  world.Step(10);
  EXPECT_EQ(shaveEnds, 1) << "once per coming out";
  // Switching the razor off and on arms its report again. No foam is left, so the very next frame
  // reports.
  razor->gameObject()->SetActive(false);
  razor->gameObject()->SetActive(true);
  world.Step();
  EXPECT_EQ(shaveEnds, 2) << "and again when it comes out again";
}

TEST_F(BeardTest, TheRazorReportsAtOnceWhenNoFoamWasLaidAndNeverWithoutAFoamSystem) {
  SetUpBeard(Beard("Full_Grey"));
  ToolController* razor = Out("Tool_Shaving");
  world.Step(30);
  EXPECT_EQ(shaveEnds, 0) << "no foam can was ever shown: there is no foam to wait for";
  razor->gameObject()->SetActive(false);

  // Coming out is enough for the can to create the foam system, even without a touch. The system
  // then holds no blobs, so the razor has something to ask and finds nothing to wait for.
  Out("Tool_Foam")->gameObject()->SetActive(false);  // the can came out, laid nothing
  razor->gameObject()->SetActive(true);
  world.Step();
  EXPECT_EQ(shaveEnds, 1) << "the first frame without live foam";
}

}  // namespace
