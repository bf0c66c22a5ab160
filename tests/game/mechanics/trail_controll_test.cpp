// The trail: where and what it emits for the three kinds of trail, the matching-area probe
// through the hit's texture coordinate, its set-up and its reset; and the shipped tools' trails.
#include "game/mechanics/trail_controll.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/texture2d.h"
#include "engine/physics/mesh_collider.h"
#include "game/mechanics/trail_switcher.h"
#include "game/scenes/layers.h"
#include "game/scenes/tool_art.h"
#include "tests/game/mechanics/tool_fixture.h"

namespace {

using engine::Color32;
using tool_test::ToolTest;

const Color32 kRed{255, 0, 0, 255};
const Color32 kBlue{0, 0, 255, 255};
const Color32 kDye{30, 160, 90, 255};

class TrailControllTest : public ToolTest {
 protected:
  // A trail made the way the tool templates make one: fields set, then set up (Awake).
  TrailControll* Trail(bool painter, bool useHelper, Color32 colour = Color32::white()) {
    engine::BuildScope scope;
    auto* object = engine::GameObject::Create("Trail tool");
    auto* trail = object->AddComponent<TrailControll>();
    engine::GameObject* point = engine::GameObject::Create("SpawnPoint", object->transform());
    trail->SpawnPoint = point->transform();
    trail->matchingAreaLayer = layers::kMatchingAreaMask;
    trail->painter = painter;
    trail->useHelper = useHelper;
    trail->_trailColor = colour;
    trail->size = 0.4f;
    trail->duration = 90;
    return trail;
  }
  static void PutAt(TrailControll& trail, glm::vec2 at) {
    trail.SpawnPoint->position(glm::vec3(at, engine::Camera::kDefaultNearClip));
  }
  // The customer's hair: its matching area is the grown hair's picture (alpha above one half).
  glm::vec2 OnTheHair() const { return {0.0f, 2.3f}; }    // the top of the head
  glm::vec2 OffTheHair() const { return {0.0f, -4.5f}; }  // below the chin, outside the hair's square
  static Color32 ColourOf(const engine::ParticleSystem& ps, int i) { return ps.particles()[i].color.ToColor32(); }
};

TEST_F(TrailControllTest, WithTheHelperPointsOverTheHairAreRedInTheOrderEmitterAndOthersBlueInTheTrailEmitter) {
  TrailControll* trail = Trail(true, true, kDye);
  trail->SetColor(kDye);  // the colour picker has no say here
  PutAt(*trail, OnTheHair());
  ASSERT_TRUE(trail->IsOnMatchingArea());
  trail->Spawn({0.5f, 0.0f, 0.0f}, 0.1f);
  PutAt(*trail, OffTheHair());
  ASSERT_FALSE(trail->IsOnMatchingArea());
  trail->Spawn({0.0f, 0.0f, 0.0f}, 0.1f);
  ASSERT_EQ(OrderEmitter().particleCount(), 1);
  ASSERT_EQ(TrailEmitter().particleCount(), 1);
  EXPECT_EQ(ColourOf(OrderEmitter(), 0), kRed);
  EXPECT_EQ(ColourOf(TrailEmitter(), 0), kBlue);
}

TEST_F(TrailControllTest, WithoutTheHelperAPainterPaintsItsLastColourAndAnyOtherTrailPaintsRed) {
  struct Case {
    const char* what;
    bool painter;
    Color32 expected;
  };
  const Case cases[] = {{"painter", true, kDye}, {"not a painter", false, kRed}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TrailEmitter().Clear();
    TrailControll* trail = Trail(c.painter, false, Color32(1, 2, 3, 255));  // a colour before set-up
    trail->SetColor(kDye);  // the colour picker: only a painter takes it
    PutAt(*trail, OnTheHair());
    trail->Spawn({}, 0.1f);
    ASSERT_EQ(TrailEmitter().particleCount(), 1);
    EXPECT_EQ(ColourOf(TrailEmitter(), 0), c.expected);
    EXPECT_EQ(OrderEmitter().particleCount(), 0) << "the order emitter is the helper's";
  }
}

TEST_F(TrailControllTest, AParticleIsBornAtTheSpawnPointLessTheOffsetStillSizedAndLongLived) {
  TrailControll* trail = Trail(false, false);
  PutAt(*trail, {1.0f, 1.0f});
  trail->Spawn({0.3f, -0.2f, 0.0f}, 0.1f);
  const engine::Particle& p = TrailEmitter().particles().at(0);
  EXPECT_NEAR(p.position.x, 0.7f, 1e-5f);
  EXPECT_NEAR(p.position.y, 1.2f, 1e-5f);
  EXPECT_EQ(p.velocity, glm::vec3(0.0f));
  EXPECT_EQ(p.size, 0.4f);
  EXPECT_EQ(p.startLifetime, 90.0f);
}

TEST_F(TrailControllTest, OneSweepGoesWhereItsProbeAtTheSpawnPointSays) {
  // The tool is over the hair; its path back reaches off the hair, but the probe is at the tool.
  TrailControll* trail = Trail(false, true);
  PutAt(*trail, OnTheHair());
  for (float back = 0.0f; back <= 8.0f; back += 1.0f) trail->Spawn({0.0f, back, 0.0f}, 1.0f);
  EXPECT_EQ(OrderEmitter().particleCount(), 9);
  EXPECT_EQ(TrailEmitter().particleCount(), 0);
}

TEST_F(TrailControllTest, TheProbeReadsTheAlphaOfTheHitsTexelAndAnythingUntexturedIsOutside) {
  // A 2 x 2 picture over a 2 x 2 quad: left column transparent, right column opaque; a quad with
  // no texture beside it.
  auto picture = engine::Texture2D::Create(2, 2);
  picture->SetPixel(0, 0, Color32(0, 0, 0, 100));
  picture->SetPixel(0, 1, Color32(0, 0, 0, 140));  // above a half for the switcher only
  picture->SetPixel(1, 0, Color32(0, 0, 0, 255));
  picture->SetPixel(1, 1, Color32(0, 0, 0, 255));
  picture->Apply();
  auto quad = [&](glm::vec3 at, std::shared_ptr<engine::Texture2D> texture) {
    auto* object = engine::GameObject::Create("Area");
    object->layer(layers::kMatchingArea);
    object->transform()->position(at);
    auto mesh = engine::Mesh::Quad(2.0f, 2.0f);
    object->AddComponent<engine::MeshFilter>()->sharedMesh(mesh);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    auto material = engine::Material::Create();
    if (texture) material->mainTexture(texture);
    renderer->sharedMaterial(material);
    object->AddComponent<engine::MeshCollider>()->sharedMesh(mesh);
  };
  customer->gameObject()->SetActive(false);  // its own matching area out of the way
  quad({20.0f, 0.0f, 5.0f}, picture);
  quad({24.0f, 0.0f, 5.0f}, nullptr);
  TrailControll* trail = Trail(false, true);
  auto* switcher = trail->gameObject()->AddComponent<TrailSwitcher>();
  switcher->spawnPoint = trail->SpawnPoint;
  switcher->matchingAreaLayer = layers::kMatchingAreaMask;
  struct Case {
    glm::vec2 at;
    bool trail, switcher;
  };
  const Case cases[] = {
      {{20.5f, -0.5f}, true, true},   // the opaque column
      {{19.5f, -0.5f}, false, true},  // 100 / 255: above 0, not above a half
      {{19.5f, 0.5f}, true, true},    // 140 / 255
      {{24.0f, 0.0f}, false, false},  // no texture
      {{30.0f, 0.0f}, false, false},  // nothing hit
  };
  for (const Case& c : cases) {
    PutAt(*trail, c.at);
    EXPECT_EQ(trail->IsOnMatchingArea(), c.trail) << c.at.x << ", " << c.at.y;
    EXPECT_EQ(switcher->IsOnMatchingArea(), c.switcher) << c.at.x << ", " << c.at.y;
  }
}

TEST_F(TrailControllTest, SetUpFindsAndClearsBothEmittersAndDrawsTheCoreCameraOnce) {
  TrailEmitter().Emit(3);
  OrderEmitter().Emit(2);
  const int renders = CoreRenders();
  TrailControll* trail = Trail(true, true);
  EXPECT_EQ(trail->_trailEmitter.get(), &TrailEmitter());
  EXPECT_EQ(trail->_orderTrailEmitter.get(), &OrderEmitter());
  EXPECT_EQ(TrailEmitter().particleCount() + OrderEmitter().particleCount(), 0);
  EXPECT_EQ(CoreRenders(), renders + 1);
  EXPECT_TRUE(world.NoErrors());
}

TEST_F(TrailControllTest, ResettingClearsBothEmittersSoANewCustomerStartsUncut) {
  TrailControll* trail = Trail(false, true);
  PutAt(*trail, OnTheHair());
  trail->Spawn({}, 0.1f);
  PutAt(*trail, OffTheHair());
  trail->Spawn({}, 0.1f);
  trail->resetTrail();
  EXPECT_EQ(TrailEmitter().particleCount(), 0);
  EXPECT_EQ(OrderEmitter().particleCount(), 0) << "the red cuts of the last customer would show";
}

TEST_F(TrailControllTest, WithoutEmittersTheTrailSaysSoAndSpawnsNothing) {
  engine::Destroy(emitters);
  world.Step();
  TrailControll* trail = Trail(false, true);
  ASSERT_EQ(world.Errors().size(), 1u);
  EXPECT_NE(world.Errors()[0].find("tagged \"Trail\""), std::string::npos) << world.Errors()[0];
  PutAt(*trail, OnTheHair());
  trail->Spawn({}, 0.1f);
  trail->resetTrail();
}

TEST_F(TrailControllTest, TheShippedTrailsAreAsWideAsTheirToolsHeadsAndNeverWaitForTrimming) {
  struct Case {
    const char* tool;
    const tool_art::ToolPicture& picture;
    bool painter, useHelper;
  };
  const Case cases[] = {{"Tool_Haircut", tool_art::kClippers, false, true},
                        {"Tool_HairColor", tool_art::kBrushTip, true, false},
                        {"Tool_HairExtension", tool_art::kExtensionComb, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    ToolController* tool = MakeTool(c.tool);
    auto* trail = tool->GetComponent<TrailControll>();
    ASSERT_NE(trail, nullptr);
    EXPECT_FALSE(trail->SpawnOnTrim());
    EXPECT_EQ(trail->painter, c.painter);
    EXPECT_EQ(trail->useHelper, c.useHelper);
    // The head's width on the model, in world units: the picture's width scaled like the model.
    auto* body = tool->transform()->Find("Model/Body");
    ASSERT_NE(body, nullptr);
    const auto* mesh = body->gameObject()->GetComponent<engine::MeshFilter>()->sharedMesh().get();
    const float modelWidth = mesh->bounds().size().x;
    EXPECT_NEAR(trail->size, modelWidth * c.picture.headWidth / tool_art::kPictureSize.x, 1e-4f);
    ASSERT_EQ(tool->spawners.size(), 1u);
    EXPECT_EQ(tool->spawners[0].get(), trail);
    EXPECT_GE(trail->duration, 600) << "outlives any stage";
  }
  for (const char* tool : {"Tool_Shaving", "Tool_Foam", "Tool_Vacuum"})
    EXPECT_EQ(MakeTool(tool)->GetComponent<TrailControll>(), nullptr) << tool;
}

}  // namespace
