// Right, wrong and idle cutting told apart frame by frame: a shaved camera looks at a picture the
// test paints, the ordered picture keeps hair on its left half, and the module compares each
// frame's picture with the previous one's.
#include "game/mechanics/trimm_events_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture2d.h"
#include "game/config/evaluate_data.h"
#include "game/config/player_statistics.h"
#include "game/framework/game_manager.h"
#include "game/mechanics/evaluate.h"
#include "game/scenes/character_template.h"
#include "game/scenes/layers.h"
#include "tests/support/test_world.h"

namespace {

constexpr int kSize = EvaluateData::PictureSize;
constexpr int kOrderedHalf = kSize / 2;  // columns 0..15 keep their hair, 16..31 are to go
const engine::Color32 kHair{20, 10, 5, 255};
const engine::Color32 kBare = engine::Color32::white();
using Layout = character_template::CharacterLayout;

class TrimmEventsTest : public ::testing::Test {
 protected:
  TrimmEventsTest() {
    // The head: a flat quad of the hair's size carrying a picture the test paints.
    sheet = engine::Texture2D::Create(kSize, kSize, engine::TextureFormat::RGBA32, "Head");
    sheet->Fill(kHair);
    sheet->Apply();
    engine::GameObject* head = engine::GameObject::Create("Head");
    head->layer(layers::kHairShape);
    head->transform()->localPosition(Layout::HairCentre());
    head->AddComponent<engine::MeshFilter>()->sharedMesh(engine::Mesh::Quad(Layout::kHairSize, Layout::kHairSize));
    auto material = engine::Material::Create();
    material->mainTexture(sheet);
    head->AddComponent<engine::MeshRenderer>()->sharedMaterial(material);

    events = engine::GameObject::Create("TrimmEventsManager")->AddComponent<TrimmEventsManager>();
    events->shaved = engine::RenderTexture::Create(kSize, kSize, "Shaved");
    events->shavedRenderer =
        character_template::HairCamera("ShavedCamera", nullptr, Layout::HairCentre(), layers::kHairShapeCameraMask,
                                       events->shaved, engine::Color::white());
    evaluate = engine::GameObject::Create("Evaluate")->AddComponent<Evaluate>();
    order = engine::Texture2D::Create(kSize, kSize, engine::TextureFormat::RGB24, "Order");
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) order->SetPixel(x, y, x < kOrderedHalf ? kHair : kBare);
    order->Apply();

    TrimmEventsManager::StartedTrimmingRight.Add(engine::EventKey{this, "right"},
                                                 [this] { journal.push_back("right"); });
    TrimmEventsManager::StartedTrimmingWrong.Add(engine::EventKey{this, "wrong"},
                                                 [this] { journal.push_back("wrong"); });
    TrimmEventsManager::Idle.Add(engine::EventKey{this, "idle"}, [this] { journal.push_back("idle"); });
    GameManager::playing = true;
    world.Step();
  }

  // Set-up and the two steps that only settle: the reference (at once), then a compare that adds
  // nothing.
  void SetUpAndSettle() {
    events->SetUp(order, evaluate);
    world.Step();
    journal.clear();
  }
  // Cuts `count` pixels of the ordered-bare half (right) or the ordered-hair half (wrong).
  void Cut(int count, bool right) {
    for (int i = 0; i < count; ++i) {
      const int column = (right ? kOrderedHalf : 0) + (next % kOrderedHalf);
      const int row = (next / kOrderedHalf) % kSize;
      sheet->SetPixel(column, row, kBare);
      ++next;
    }
    sheet->Apply();
  }

  testing_support::TestWorld world;
  std::shared_ptr<engine::Texture2D> sheet, order;
  TrimmEventsManager* events = nullptr;
  Evaluate* evaluate = nullptr;
  std::vector<std::string> journal;
  int next = 0;  // the next pixel to cut, counted along the half's rows
};

TEST_F(TrimmEventsTest, TheShavedPictureSeesThePaintedHeadPixelForPixel) {
  Cut(3, true);
  events->shavedRenderer->Render();
  auto picture = events->shaved->Snapshot();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->GetPixel32(kOrderedHalf, 0), kBare);
  EXPECT_EQ(picture->GetPixel32(kOrderedHalf + 2, 0), kBare);
  EXPECT_NE(picture->GetPixel32(kOrderedHalf + 3, 0), kBare);
  EXPECT_NE(picture->GetPixel32(0, kSize - 1), kBare);
}

TEST_F(TrimmEventsTest, TheFirstTwoStepsAfterSetUpAddNothingAndTheThirdAddsWhatChanged) {
  Evaluate::cutPixel = 77;
  events->SetUp(order, evaluate);  // the routine's first step runs at once
  EXPECT_EQ(Evaluate::cutPixel, 0) << "the first step takes the reference and clears the count";
  Cut(10, true);
  world.Step();  // compared, not counted
  EXPECT_TRUE(TrimmEventsManager::trimming);
  EXPECT_EQ(Evaluate::cutPixel, 0);
  Cut(10, true);
  world.Step();
  EXPECT_EQ(Evaluate::cutPixel, 10);
  EXPECT_TRUE(world.NoErrors());
}

// What one compared frame of changes makes of the state, the counts and the cut count.
TEST_F(TrimmEventsTest, OneFrameOfChangesIsJudgedByItsBalanceAndCountedUpToTheCap) {
  struct Case {
    const char* what;
    int right, wrong;
    TrimmEventsManager::AnimationState state;
    std::vector<std::string> events;
    int added;
  };
  using State = TrimmEventsManager::AnimationState;
  const Case cases[] = {
      {"only right", 7, 0, State::trimmingRight, {"right"}, 7},
      {"5 right and 5 wrong count as right", 5, 5, State::trimmingRight, {"right"}, 10},
      {"more wrong than right", 4, 6, State::trimmingWrong, {"wrong"}, 10},
      {"300 changed pixels add 200", 300, 0, State::trimmingRight, {"right"}, TrimmEventsManager::kMaxCutPerFrame},
      {"nothing changed stays idle", 0, 0, State::idle, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sheet->Fill(kHair);
    sheet->Apply();
    TrimmEventsManager::SetIdle();
    SetUpAndSettle();
    const int before = Evaluate::cutPixel;
    evaluate->majorFails = 0;
    Cut(c.right, true);
    next = 0;
    Cut(c.wrong, false);
    next = 0;
    world.Step();
    EXPECT_EQ(TrimmEventsManager::curState, c.state);
    EXPECT_EQ(journal, c.events);
    EXPECT_EQ(events->perfetcs, c.right);
    EXPECT_EQ(TrimmEventsManager::fails, c.wrong);
    EXPECT_EQ(evaluate->majorFails, c.wrong) << "each wrong pixel is a fail of the evaluation";
    EXPECT_EQ(Evaluate::cutPixel - before, c.added);
  }
}

TEST_F(TrimmEventsTest, OnAHairExtensionBonusLayingHairWhereTheOrderHasItIsRight) {
  PlayerStatistics::Level(9);  // the shipped list's hair-extension bonus
  ASSERT_TRUE(PlayerStatistics::IsBonusHairExtensionLevel());
  SetUpAndSettle();
  Cut(6, false);  // changes where the order has hair: the laid hair's place
  world.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"right"}));
  EXPECT_EQ(events->perfetcs, 6);
  EXPECT_EQ(TrimmEventsManager::fails, 0);
}

TEST_F(TrimmEventsTest, AStateIsAnnouncedOnceAndAStillFrameOrAReleaseMakesItIdle) {
  SetUpAndSettle();
  Cut(4, true);
  world.Step();
  Cut(4, true);
  world.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"right"})) << "two frames of right cutting raise one event";
  Cut(6, false);
  world.Step();
  world.Step();  // nothing changed
  EXPECT_EQ(journal, (std::vector<std::string>{"right", "wrong", "idle"}));
  EXPECT_EQ(TrimmEventsManager::curState, TrimmEventsManager::AnimationState::idle);

  journal.clear();
  TrimmEventsManager::SetIdle();
  EXPECT_EQ(journal, (std::vector<std::string>{"idle"})) << "a release raises Idle even when idle";
  Cut(4, true);
  world.Step();
  TrimmEventsManager::SetIdle();  // the finger lifts in the middle of a cut
  EXPECT_TRUE(TrimmEventsManager::trimming) << "the release leaves the flag alone";
  Cut(4, true);
  world.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"idle", "right", "idle", "right"}))
      << "pixels still changing bring the state back";
}

TEST_F(TrimmEventsTest, NothingIsComparedOutOfPlayOrAfterTheCheckStops) {
  SetUpAndSettle();
  GameManager::playing = false;
  Cut(5, true);
  world.Step();
  EXPECT_TRUE(journal.empty());
  GameManager::playing = true;
  world.Step();
  EXPECT_TRUE(journal.empty()) << "a change made out of play is not cutting";

  events->StopCheck();
  EXPECT_FALSE(events->Checking());
  Cut(5, true);
  world.Step(2);
  EXPECT_TRUE(journal.empty());
}

TEST_F(TrimmEventsTest, AnOrderOfAnotherSizeIsRefusedWithAnError) {
  auto small = engine::Texture2D::Create(kSize / 2, kSize / 2, engine::TextureFormat::RGB24, "Small");
  events->SetUp(small, evaluate);
  EXPECT_FALSE(events->Checking());
  EXPECT_FALSE(world.NoErrors());
}

}  // namespace
