// The customer as the player sees it at level start: dressed from a level's HeadData and seen by a
// camera like the gameplay scene's (at the origin, orthographic, half height 5, portrait). The
// face must read (eyes and mouth visible, not under hair), the hair must sit on the head, and
// the cape must cover the neck's base.
//
// With BARBER_SCREENSHOT_DIR set, every case also writes what it saw there as <level>.png (the
// pictures in docs/screenshots/ are made this way).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/texture2d.h"
#include "game/config/game_data.h"
#include "game/config/level_settings.h"
#include "game/mechanics/character.h"
#include "game/mechanics/hair_composers.h"
#include "game/mechanics/head_shape.h"
#include "game/scenes/character_template.h"
#include "game/scenes/layers.h"
#include "tests/support/test_world.h"

namespace {

using character_template::CharacterLayout;

// The gameplay camera's picture at half the phone's resolution.
constexpr int kShotWidth = 540;
constexpr int kShotHeight = 960;
constexpr float kGameplayHalfHeight = 5.0f;
const engine::Color kGameplayBackground{0.93f, 0.87f, 0.80f, 1.0f};
constexpr float kSettleSeconds = 1.0f;  // the poof is over, the first blink done

struct Shot {
  std::shared_ptr<engine::Texture2D> picture;
  std::shared_ptr<engine::Texture2D> withoutHair;  // the same frame with the hair quad hidden
  engine::Camera* camera = nullptr;
  Character* character = nullptr;

  // The colour the player sees at a point of the face, in face units of the head's shape.
  engine::Color At(glm::vec2 face, bool hair = true) const {
    const glm::vec3 world =
        character->skinSpawnTransform->TransformPoint(glm::vec3(face * CharacterLayout::FaceHalfSize(), 0.0f));
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    return (hair ? picture : withoutHair)->GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
  }
  bool HairOver(glm::vec2 face) const { return !(At(face) == At(face, false)); }
};

float Luminance(const engine::Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }
float Distance(const engine::Color& a, const engine::Color& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

class CustomerLookTest : public ::testing::TestWithParam<const char*> {
 protected:
  CustomerLookTest() {
    character_template::RegisterCharacterTemplates();
    RegisterHairComposers();
    GameData::Instance();  // the shipped faces
  }

  // The level's customer, seen as the player sees it when the level starts.
  Shot TakeShot(const LevelSettings& level) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize(kGameplayHalfHeight);
    camera->backgroundColor(kGameplayBackground);
    camera->cullingMask(layers::kGameplayCameraMask);
    camera->targetTexture(engine::RenderTexture::Create(kShotWidth, kShotHeight, "Shot"));

    engine::GameObject* levelObject = engine::GameObject::Create("Level");
    engine::GameObject* spawned =
        engine::Templates::Instantiate(character_template::kCharacterTemplateName, levelObject->transform());
    auto* character = spawned->GetComponent<Character>();
    character->SetupInitialData(level.HeadData);
    character->Initialize();
    character->ResetBlendShapes(0.1f);
    character->PlayFaceAnimation(CharacterFaceAnimationType::Idle);
    world.StepSeconds(kSettleSeconds);

    camera->Render();
    auto picture = camera->targetTexture()->Snapshot();
    character->hairRenderer->enabled(false);
    camera->Render();
    auto withoutHair = camera->targetTexture()->Snapshot();
    character->hairRenderer->enabled(true);
    return {picture, withoutHair, camera, character};
  }

  testing_support::TestWorld world;
};

TEST_P(CustomerLookTest, TheFaceReadsAndTheHairSitsOnTheHead) {
  auto level = LevelSettings::Load(std::string("Levels/") + GetParam());
  ASSERT_TRUE(level.ok()) << level.error();
  const Shot shot = TakeShot(level.value());
  if (const char* folder = std::getenv("BARBER_SCREENSHOT_DIR")) {
    EXPECT_TRUE(shot.picture->SavePNG(std::string(folder) + "/" + GetParam() + ".png").ok());
  }

  const HeadShape head;
  const glm::vec2 aboveLip{0.0f, (head.nostril.y + head.mouthY) * 0.5f};
  const engine::Color skin = shot.At(aboveLip);
  const glm::vec2 neck{0.0f, -1.05f}, capeTop{0.0f, -1.3f};

  EXPECT_TRUE(shot.HairOver({0.0f, 0.9f})) << "hair covers the top of the head";
  for (glm::vec2 feature :
       {head.eyeCentre, glm::vec2(-head.eyeCentre.x, head.eyeCentre.y), glm::vec2(0.0f, head.mouthY), aboveLip, neck})
    EXPECT_FALSE(shot.HairOver(feature)) << "no hair over the face at " << feature.x << ", " << feature.y;
  EXPECT_LT(Luminance(shot.At(head.eyeCentre)), Luminance(skin) * 0.5f) << "the pupils stand out";
  EXPECT_GT(Distance(shot.At({0.0f, head.mouthY}), skin), 0.25f) << "the mouth stands out";
  EXPECT_LT(Distance(shot.At(neck), skin), 0.6f) << "the neck is skin between chin and cape";
  EXPECT_GT(Distance(shot.At(capeTop), shot.At(neck)), 0.15f) << "the cape covers the neck's base";
  EXPECT_TRUE(world.NoErrors());
}

// Five customers with different skins and hair styles, none with a beard (the beard is not the
// customer's to draw).
INSTANTIATE_TEST_SUITE_P(Levels, CustomerLookTest,
                         ::testing::Values("Level_01", "Level_03", "Level_05", "Level_07", "Level_15"));

}  // namespace
