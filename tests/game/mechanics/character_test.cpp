// The customer in the chair: dressing, the core camera's renders, and the faces on the head's
// blend shapes.
#include "game/mechanics/character.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/skinned_mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture2d.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/store/store.h"
#include "engine/tween/tweens.h"
#include "game/config/game_data.h"
#include "game/config/head_data.h"
#include "game/config/player_statistics.h"
#include "game/effects/vfx_controller.h"
#include "game/mechanics/evaluate.h"
#include "game/mechanics/hair_composers.h"
#include "game/mechanics/head_mesh.h"
#include "game/mechanics/trimming_manager.h"
#include "game/scenes/character_template.h"
#include "game/scenes/layers.h"
#include "tests/support/test_world.h"

namespace {

using Face = CharacterFaceAnimationType;
using FaceSettings = CharacterFaceAnimationSettings;

// The enum's values serve directly as blend shape indices on the head's skin, so its order has to
// match the mesh.
constexpr int kSmile = static_cast<int>(HeadBlendShape::smile);
constexpr int kFrown = static_cast<int>(HeadBlendShape::frown);
constexpr int kBrowsUp = static_cast<int>(HeadBlendShape::browsUp);

// Describes the drive of one blend shape to endValue, in its 0 to 100 weight. The face that holds
// it lasts until delay + duration of its slowest entry.
FaceSettings::BlendShapeAnimation Drive(int index, float endValue, float duration, float delay) {
  FaceSettings::BlendShapeAnimation entry;
  entry.index = index;
  entry.animation.duration = duration;
  entry.animation.delay = delay;
  entry.animation.endValue = endValue;
  return entry;
}

// Good: 0.5 s after a delay of 0.2 s, and 1.0 s at once (the longest run is 1.0 s).
// Angry: a single short frown.
GameData FaceData() {
  GameData data;
  data.gameSettings.AB_levels = {Levels({std::make_shared<LevelSettings>()})};  // one regular level
  // Only these two faces are configured. The tests of a missing face ask for Idle and rely on its
  // absence, so adding it here would break them.
  data.gameSettings.characterFaceAnimationSettings = FaceSettings({
      {Face::Good, {Drive(kSmile, 100.0f, 0.5f, 0.2f), Drive(kBrowsUp, 60.0f, 1.0f, 0.0f)}},
      {Face::Angry, {Drive(kFrown, 100.0f, 0.25f, 0.0f)}},
  });
  return data;
}

// Builds the same description on each call, so a test can dress with one copy and compare the
// result with another. The colour and the pixel count are picked to be recognisable when they
// arrive in the effects and in curPixelsToCut.
HeadData Head() {
  HeadData head;
  head.SkinMeshRenderer = {character_template::kDefaultHeadTemplateName};
  head.SkinsPath = "Materials/Skin/Medium";
  head.HairMaterialPath = "Materials/Hair/Bob";
  head.VFXColor = engine::Gradient::Solid(engine::Color::red());
  head.numOfPixels = 2400;
  return head;
}

class CharacterTest : public ::testing::Test {
 protected:
  CharacterTest() {
    character_template::RegisterCharacterTemplates();
    // Replaces the shipped settings, so the durations and weights in the tests depend on FaceData
    // alone. A derived test may call Use again before it spawns.
    GameData::Use(FaceData());
  }

  Character* Spawn() {
    engine::GameObject* object = engine::Templates::Instantiate(character_template::kCharacterTemplateName);
    // An unknown template gives null here, but the callers below use the result without a check,
    // so the registration in the constructor is a precondition.
    return object ? object->GetComponent<Character>() : nullptr;
  }
  // A dressed customer with its face enabled, the way the level spawns one.
  Character* SpawnDressed() {
    Character* character = Spawn();
    // Dressing makes the head and Initialize enables the faces; the order matters because faces
    // work on the head's skin.
    character->SetupInitialData(Head());
    character->Initialize();
    return character;
  }
  static float Weight(const Character* character, int index) {
    return character->GetSkin()->GetBlendShapeWeight(index);
  }

  testing_support::TestWorld world;
};

// --- dressing

TEST_F(CharacterTest, DressingPutsTheHeadOnTheHeadLayerAndGivesEveryPartItsPicture) {
  // The effects controller has to exist before dressing, which is when the hair's colour is passed
  // to it.
  auto* vfx = engine::GameObject::Create("VFX")->AddComponent<VFXController>();
  // Any value but 0 would do: it shows that dressing clears the count left by the previous
  // customer.
  Evaluate::cutPixel = 77;
  Character* character = Spawn();
  character->SetupInitialData(Head());

  EXPECT_EQ(Evaluate::cutPixel, 0);
  EXPECT_EQ(Character::curPixelsToCut, 2400);
  const HeadData head = Head();
  EXPECT_EQ(character->hairRenderer->sharedMaterial(), head.HairMaterial());
  EXPECT_EQ(character->MatchingRenderer->sharedMaterial(), head.HairMaterial());

  engine::SkinnedMeshRenderer* skin = character->GetSkin();
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->transform()->parent(), character->skinSpawnTransform.get());
  EXPECT_EQ(skin->gameObject()->layer(), layers::kHead);
  EXPECT_EQ(skin->sharedMaterial(), head.Skins());
  auto* collider = skin->GetComponent<engine::MeshCollider>();
  ASSERT_NE(collider, nullptr);
  // The collider, the ordered picture's head and the visible skin share one mesh. If one were left
  // on another head, rays and the order would no longer fit what the player sees.
  EXPECT_EQ(collider->sharedMesh(), skin->sharedMesh());
  EXPECT_EQ(character->_orderMesh->sharedMesh(), skin->sharedMesh());

  EXPECT_EQ(character->_orderSprite->sprite()->texture(), head.OrderedHair());
  EXPECT_EQ(character->_orderedHaircut->sharedMaterial()->GetTexture2D(HeadData::MainTextureName), head.OrderedHair());
  // A solid gradient has the same colour at every point, so one sample in the middle is enough.
  EXPECT_EQ(vfx->currentGradient.Evaluate(0.5f), engine::Color::red());
  for (const auto& poof : character->_Poof) EXPECT_TRUE(poof->isPlaying());
  EXPECT_TRUE(world.log().Contains("stars 0"));
}

TEST_F(CharacterTest, TheHeadIsAReliefThatARayAlongTheViewHitsInFrontOfItsBackPlane) {
  Character* character = Spawn();
  character->SetupInitialData(Head());
  const glm::vec3 faceCentre = character->skinSpawnTransform->position();
  // The ray starts 50 units in front of the face and runs along +z, away from the viewer. The mask
  // lets only the head layer answer, so this also depends on dressing having put the head on that
  // layer.
  const engine::RaycastHit hit = engine::Physics::Raycast(faceCentre - glm::vec3(0.0f, 0.0f, 50.0f), {0.0f, 0.0f, 1.0f},
                                                          engine::Physics::kUnlimited, layers::kHeadMask);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.gameObject(), character->GetSkin()->gameObject());
  // A flat plate would be hit at the centre's own z. A point more than 0.5 nearer shows that the
  // collider has the relief's depth.
  EXPECT_LT(hit.point.z, faceCentre.z - 0.5f) << "the face bulges towards the viewer";
}

// Places a single still particle on the given layer. Nothing plays by itself and the velocity is
// zero, so the picture shows exactly this one particle, at the world position given.
engine::ParticleSystem* OneParticle(int layer, glm::vec3 at, engine::Color color) {
  engine::GameObject* object = engine::GameObject::Create("Particles");
  object->layer(layer);
  auto* particles = object->AddComponent<engine::ParticleSystem>();
  particles->main.playOnAwake = false;
  // In world space the emitted position is used as it stands, whatever the transform of the object
  // that holds the system.
  particles->main.simulationSpace = engine::ParticleSimulationSpace::World;
  object->AddComponent<engine::ParticleSystemRenderer>();
  engine::ParticleSystem::EmitParams params;
  params.position = at;
  params.velocity = glm::vec3(0.0f);
  params.startColor = color;
  params.startSize = 0.5f;
  particles->Emit(params);
  return particles;
}

// The cut mask is the trimming module's picture, drawn by the core camera over exactly the hair's
// rectangle, white but where trail particles are; other layers never reach it.
TEST_F(CharacterTest, TheCoreCameraDrawsOnlyTheTrailIntoTheCutMaskOverTheHairRectangle) {
  // The trimming module must exist before the customer is dressed, as dressing connects its
  // picture to the core camera and to the hair's material.
  engine::GameObject::Create("Modules")->AddComponent<TrimmingManager>();
  Character* character = Spawn();
  character->SetupInitialData(Head());
  engine::Camera* core = character->CoreCamera();
  const auto& mask = TrimmingManager::Instance()->renderTexture;
  EXPECT_EQ(core->targetTexture(), mask);
  EXPECT_EQ(Head().HairMaterial()->GetTexture(HairComposers::kCutMask), mask) << "the hair is cut by that mask";

  const engine::Bounds hair = character->hairRenderer->bounds();
  // The opposite corners of the hair's bounds must land on (0, 0) and (1, 1) of the view. Then a
  // point of the mask and the same point of the hair coincide, and a cut appears where the tool
  // went.
  const glm::vec3 lowerLeft = core->WorldToViewportPoint(hair.min), upperRight = core->WorldToViewportPoint(hair.max);
  EXPECT_NEAR(lowerLeft.x, 0.0f, 1e-4f);
  EXPECT_NEAR(lowerLeft.y, 0.0f, 1e-4f);
  EXPECT_NEAR(upperRight.x, 1.0f, 1e-4f);
  EXPECT_NEAR(upperRight.y, 1.0f, 1e-4f);

  const glm::vec3 centre = hair.center() - glm::vec3(0.0f, 0.0f, 5.0f);  // on the tool's side of the head
  OneParticle(layers::kTrail, centre, engine::Color::blue());
  // The second particle lies one unit beside the first, inside the same view, so only its layer
  // can keep it out of the picture.
  OneParticle(layers::kDefault, centre + glm::vec3(1.0f, 0.0f, 0.0f), engine::Color::red());
  core->Render();
  std::shared_ptr<engine::Texture2D> picture = mask->Snapshot();
  const int middle = picture->width() / 2;
  // The picture's width spans kHairSize world units, so width / kHairSize pixels make up one unit,
  // the distance at which the red particle was placed.
  const int offRight = middle + static_cast<int>(picture->width() / character_template::CharacterLayout::kHairSize);
  EXPECT_EQ(picture->GetPixel32(middle, middle), engine::Color32(0, 0, 255, 255));
  EXPECT_EQ(picture->GetPixel32(offRight, middle), engine::Color32::white()) << "a particle off the trail layer";
  // The corner is far from both particles and shows the camera's clear colour: white means uncut.
  EXPECT_EQ(picture->GetPixel32(0, 0), engine::Color32::white());
}

struct AccessoryCase {
  const char* name;
  int stars;
  int unlockedAfter;  // value of the accessory count when the worn accessory is created
  int starsAfter;
};

class AccessoryTest : public CharacterTest, public ::testing::WithParamInterface<AccessoryCase> {};

// The accessory being worked towards needs 10 stars: with 10 the player unlocks it during
// dressing, before the worn accessory and the mask are created (mask first).
TEST_P(AccessoryTest, DressingAdvancesTheAccessoryBeforeCreatingItsObject) {
  // Starting from accessory 0, the next is B at 10 stars. With 10 stars it is unlocked and paid
  // for, leaving count 1 and 0 stars; with 9 nothing changes. The limits 3 and 14 of its
  // neighbours would give other results if the wrong entry were used.
  GameData data = FaceData();
  data.accessories.AccessoryPairs = {{{"Accessory_A"}, "", 3}, {{"Accessory_B"}, "", 10}, {{"Accessory_C"}, "", 14}};
  GameData::Use(data);
  std::vector<std::string> created;
  // Makes a template factory that notes the accessory count and the stars at the moment it is
  // called. Reading them after dressing could not show whether the unlocking came before or after
  // the objects. The name is captured by copy, as the factory outlives this call.
  auto recorder = [&created](const std::string& name) {
    return [&created, name](engine::Transform* parent) {
      created.push_back(name + " at " + std::to_string(engine::Prefs::GetInt(GameData::Accessories::AccessoryKey, 0)) +
                        " with " + std::to_string(PlayerStatistics::TotalStars()));
      return engine::GameObject::Create(name, parent);
    };
  };
  engine::Templates::Register("Worn", recorder("accessory"));
  engine::Templates::Register("Mask", recorder("mask"));
  // The worn accessory and the mask are the player's choice and name the two recording templates;
  // they are separate from the accessory being unlocked.
  PlayerStatistics::SetCurAccessory({"Worn"});
  PlayerStatistics::SetMask({"Mask"});
  PlayerStatistics::TotalStars(GetParam().stars);

  Character* character = Spawn();
  character->SetupInitialData(Head());

  const std::string state =
      " at " + std::to_string(GetParam().unlockedAfter) + " with " + std::to_string(GetParam().starsAfter);
  // The comparison covers the order of creation as well as the state, so swapping the mask and the
  // accessory fails too.
  EXPECT_EQ(created, (std::vector<std::string>{"mask" + state, "accessory" + state}));
  EXPECT_EQ(PlayerStatistics::CheckUnlocked("Accessory_B"), GetParam().unlockedAfter == 1);
  EXPECT_EQ(character->_accessoryRoot->childCount(), 1);
  EXPECT_EQ(character->_maskRoot->childCount(), 1);
  // The log shows the stars from before the unlocking: "stars 10" even where 0 are left
  // afterwards.
  EXPECT_TRUE(world.log().Contains("stars " + std::to_string(GetParam().stars)));
}

// One case on the limit and one just below it: exactly 10 is enough, 9 is not.
INSTANTIATE_TEST_SUITE_P(Stars, AccessoryTest,
                         ::testing::Values(AccessoryCase{"exactly_enough", 10, 1, 0},
                                           AccessoryCase{"one_short", 9, 0, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterTest, DressingWithAMissingHairMaterialIsAnErrorNamingIt) {
  Character* character = Spawn();
  HeadData head = Head();
  head.HairMaterialPath = "Materials/Hair/NoSuchStyle";
  character->SetupInitialData(head);
  // The errors are searched for the path because dressing may report more than one; what counts is
  // that the missing material can be found from the message.
  const auto errors = world.Errors();
  EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
    return e.find("Materials/Hair/NoSuchStyle") != std::string::npos;
  })) << world.NoErrors().message();
}

TEST_F(CharacterTest, WithoutBlanketMaskOrAccessoryNothingIsCreated) {
  Character* character = Spawn();
  // The material is taken before dressing, so the later comparison shows that the body kept what
  // the template gave it.
  auto cape = character->bodyMeshRenderer->sharedMaterial();
  character->SetupInitialData(Head());
  EXPECT_EQ(character->_accessoryRoot->childCount(), 0);
  EXPECT_EQ(character->_maskRoot->childCount(), 0);
  EXPECT_EQ(character->bodyMeshRenderer->sharedMaterial(), cape);
  EXPECT_TRUE(world.NoErrors());
}

// Dressing renders the core camera once, skips the next frame, renders once in each of the four
// frames after it, and never again on the customer's own account.
TEST_F(CharacterTest, TheCoreCameraRendersAtDressingAndInTheFourFramesAfterTheNext) {
  Character* character = Spawn();
  engine::Camera* core = character->CoreCamera();
  ASSERT_NE(core, nullptr);
  // A frame before dressing shows that the camera does not render by itself; each render counted
  // later is one the customer asked for.
  world.Step();
  EXPECT_EQ(core->renderCount(), 0);

  character->SetupInitialData(Head());
  std::vector<int> counts{core->renderCount()};
  for (int frame = 0; frame < 6; ++frame) {
    world.Step();
    counts.push_back(core->renderCount());
  }
  // The first number is taken right after dressing, the others after each frame: the first frame
  // adds nothing, the next four add one each, up to 5, and the sixth adds nothing.
  EXPECT_EQ(counts, (std::vector<int>{1, 1, 2, 3, 4, 5, 5}));

  // Initialising, resetting and playing a face change blend shapes only, so the count has to stay
  // at 5.
  character->Initialize();
  character->ResetBlendShapes(0.1f);
  character->PlayFaceAnimation(Face::Good);
  world.StepSeconds(2.0f);
  EXPECT_EQ(core->renderCount(), 5);
}

// --- faces

TEST_F(CharacterTest, IsPlayingHoldsForTheLongestDurationPlusDelayOfTheFace) {
  Character* character = SpawnDressed();
  character->PlayFaceAnimation(Face::Good);
  EXPECT_TRUE(character->isPlaying);
  // The smile is done at 0.2 + 0.5 = 0.7 s and the brows at 1.0 s. At 0.95 s the hold must still
  // be on, and 0.1 s later, at 1.05 s, it must be over.
  world.StepSeconds(0.95f);
  EXPECT_TRUE(character->isPlaying) << "0.5 s + 0.2 s ends first; 1.0 s is the longest";
  world.StepSeconds(0.1f);
  EXPECT_FALSE(character->isPlaying);
  EXPECT_EQ(character->CurrentAnimationType(), Face::Good);
  EXPECT_NEAR(Weight(character, kSmile), 100.0f, 0.01f);
  EXPECT_NEAR(Weight(character, kBrowsUp), 60.0f, 0.01f);
}

TEST_F(CharacterTest, RequestingTheFaceAlreadyShownChangesNothing) {
  Character* character = SpawnDressed();
  character->PlayFaceAnimation(Face::Good);
  world.StepSeconds(0.5f);
  const float browsHalfway = Weight(character, kBrowsUp);
  // The brows run from 0 to 60 over 1 s. Being above 20 after 0.5 s leaves room for easing, and
  // the value is high enough for a restart from 0 to show.
  ASSERT_GT(browsHalfway, 20.0f);

  character->PlayFaceAnimation(Face::Good);  // running: not restarted, hold not extended
  world.Step();
  EXPECT_GT(Weight(character, kBrowsUp), browsHalfway);
  // A little over 1.05 s has passed since the first request. A hold begun anew at 0.5 s would last
  // until 1.5 s and still be on here.
  world.StepSeconds(0.55f);
  EXPECT_FALSE(character->isPlaying);

  // The type stays Good after the face has ended, so a second request for it is refused even
  // though nothing is playing any more.
  character->PlayFaceAnimation(Face::Good);  // finished: no new tweens, no hold
  EXPECT_FALSE(character->isPlaying);
  EXPECT_FALSE(engine::Tweens::IsTweening(character));
  EXPECT_NEAR(Weight(character, kBrowsUp), 60.0f, 0.01f);
}

TEST_F(CharacterTest, ASecondResetSnapsTheRunningResetToZeroBeforeStartingItsOwn) {
  Character* character = SpawnDressed();
  character->GetSkin()->SetBlendShapeWeight(kSmile, 80.0f);
  character->ResetBlendShapes(1.0f);
  world.StepSeconds(0.5f);
  ASSERT_GT(Weight(character, kSmile), 5.0f) << "the first reset is still under way";
  ASSERT_LT(Weight(character, kSmile), 75.0f);

  // Only the second reset can know of this frown; the smile belongs to the first. The two shapes
  // let the test tell the resets apart.
  character->GetSkin()->SetBlendShapeWeight(kFrown, 50.0f);
  character->ResetBlendShapes(1.0f);
  // Checked before any frame runs: the new reset completes the old one on the spot and does not
  // merely stop it halfway.
  EXPECT_EQ(Weight(character, kSmile), 0.0f);
  world.Step();
  EXPECT_EQ(Weight(character, kSmile), 0.0f) << "the earlier reset ended at 0 and does not run on";
  EXPECT_NEAR(Weight(character, kFrown), 50.0f, 1.0f) << "the new reset starts from the frown's weight";
  world.StepSeconds(1.1f);
  EXPECT_EQ(Weight(character, kFrown), 0.0f);
  // Resets run under an id of their own, separate from the tweens kept under the character, so
  // each kind can be stopped alone.
  EXPECT_FALSE(engine::Tweens::IsTweening(character->resetAnimationId));
}

TEST_F(CharacterTest, AResetStopsTheRunningFaceAndTheNextFaceStartsFromRest) {
  Character* character = SpawnDressed();
  character->PlayFaceAnimation(Face::Good);
  world.StepSeconds(0.5f);
  character->ResetBlendShapes(0.1f);
  character->PlayFaceAnimation(Face::Angry);
  // 0.4 s covers the reset of 0.1 s and the frown of 0.25 s. Had the first face run on, it would
  // be at 0.9 s by now and the brows would be close to 60 instead of 0.
  world.StepSeconds(0.4f);
  EXPECT_EQ(Weight(character, kBrowsUp), 0.0f);
  EXPECT_EQ(Weight(character, kSmile), 0.0f);
  EXPECT_NEAR(Weight(character, kFrown), 100.0f, 0.01f);
}

TEST_F(CharacterTest, FacesNeedInitializeAndStopAtDeinitialize) {
  Character* character = Spawn();
  character->SetupInitialData(Head());
  // The request is dropped and not stored: the type stays None, so the same face can still be
  // asked for after Initialize.
  character->PlayFaceAnimation(Face::Good);
  EXPECT_EQ(character->CurrentAnimationType(), Face::None) << "not initialised yet";
  EXPECT_FALSE(character->isPlaying);

  character->Initialize();
  character->GetSkin()->SetBlendShapeWeight(kFrown, 40.0f);
  character->ResetBlendShapes(1.0f);
  character->PlayFaceAnimation(Face::Good);
  // At 0.3 s the smile is 0.1 s past its delay and the reset of the frown has 0.7 s to go, so
  // Deinitialize has to stop both kinds of tween midway.
  world.StepSeconds(0.3f);
  character->Deinitialize();
  // The weights are kept as they are at the stop: Deinitialize freezes the face and brings it
  // neither to its end nor to rest.
  const float smile = Weight(character, kSmile), frown = Weight(character, kFrown);
  world.StepSeconds(1.0f);
  EXPECT_EQ(Weight(character, kSmile), smile);
  EXPECT_EQ(Weight(character, kFrown), frown);
  EXPECT_FALSE(engine::Tweens::IsTweening(character));
}

TEST_F(CharacterTest, AFaceMissingFromTheConfigurationIsReportedAndChangesNothing) {
  Character* character = SpawnDressed();
  // The type must not change either. If it became Idle, the face on the head and the recorded one
  // would disagree.
  character->PlayFaceAnimation(Face::Idle);
  EXPECT_EQ(character->CurrentAnimationType(), Face::None);
  EXPECT_FALSE(character->isPlaying);
  EXPECT_TRUE(world.log().Contains("no face Idle"));
}

TEST_F(CharacterTest, AMissingFaceAskedForMidwayLeavesTheRunningFacePlayingToItsEnd) {
  Character* character = SpawnDressed();
  character->PlayFaceAnimation(Face::Good);
  // At 0.4 s the smile is 0.2 s into its 0.5 s run, so it has a part left that a wrongly stopped
  // face would never show.
  world.StepSeconds(0.4f);
  const float smile = Weight(character, kSmile);
  character->PlayFaceAnimation(Face::Idle);  // not configured
  // 0.4 + 0.7 = 1.1 s, just past the face's 1.0 s, so both the weights and the hold must have
  // reached their end.
  world.StepSeconds(0.7f);
  EXPECT_GT(Weight(character, kSmile), smile) << "the smile went on";
  EXPECT_NEAR(Weight(character, kSmile), 100.0f, 0.01f);
  EXPECT_EQ(character->CurrentAnimationType(), Face::Good);
  EXPECT_FALSE(character->isPlaying) << "the hold ended with the face";
  // A failed request must not leave the customer blocked: the frown takes 0.25 s and is complete
  // after 0.3 s.
  character->PlayFaceAnimation(Face::Angry);
  world.StepSeconds(0.3f);
  EXPECT_NEAR(Weight(character, kFrown), 100.0f, 0.01f) << "later faces still play";
}

TEST_F(CharacterTest, PaintingSwitchesBothHairRenderersToThePaintMaterialWithTheHairPictures) {
  Character* character = SpawnDressed();
  // The hair's material is fetched before the switch, as afterwards the renderers show the paint
  // material and no longer lead to it.
  const auto hair = Head().HairMaterial();
  character->SetUpPainting();
  const auto& paint = character->_paintMaterial;
  EXPECT_EQ(character->hairRenderer->sharedMaterial(), paint);
  EXPECT_EQ(character->MatchingRenderer->sharedMaterial(), paint);
  // The pictures have to be carried over from the customer's own hair, since the paint material
  // would otherwise draw without this customer's hairstyle and order.
  EXPECT_EQ(paint->GetTexture(HeadData::MainTextureName), hair->GetTexture(HeadData::MainTextureName));
  EXPECT_EQ(paint->GetTexture(HeadData::OrderedHairName), hair->GetTexture(HeadData::OrderedHairName));
}

}  // namespace
