// The level strip, the background switcher and the rewarded-ad button guard, each on objects of
// its own in the test world.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture2d.h"
#include "engine/services/ads.h"
#include "engine/services/services.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/config/player_statistics.h"
#include "game/level/level.h"
#include "game/ui/change_bg.h"
#include "game/ui/future_levels_preview.h"
#include "game/ui/loading_no_reward.h"
#include "game/ui/tween_append_sequence.h"
#include "tests/support/test_world.h"

namespace {

using engine::Color;

// Builds three UI components from plain objects, drives them through level numbers or ad
// readiness, and reads back what they show. Picture makes one-pixel sprites that are told apart by
// texture name or by being the same object, so no real art is loaded. The strip tests set the
// level, build the strip, step the world and compare each marker as a short string. The background
// test goes through a level's phases with the static Level calls, and the button tests flip a flag
// on a fake ad provider and watch the guard react.
std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
  return engine::Sprite::Create(engine::Texture2D::Create(1, 1, engine::TextureFormat::RGBA32, name));
}

// --- the level strip

const Color kBase{0.1f, 0.1f, 0.1f, 1.0f}, kCurrent{0.2f, 0.2f, 0.2f, 1.0f}, kPlayed{0.3f, 0.3f, 0.3f, 1.0f};
// The strip colours all differ, because Describe finds a role by comparing colours in turn. If two
// were equal, it would report the first match.
const Color kCutBadge{0.4f, 0.4f, 0.4f, 1.0f}, kExtensionBadge{0.5f, 0.5f, 0.5f, 1.0f};

class LevelStripTest : public ::testing::Test {
 protected:
  // Call it after setting the level, as the tests do: the markers take their state from the level
  // when the strip is shown.
  FutureLevelsPreview* BuildStrip() {
    engine::BuildScope scope;  // as a scene builder: the strip shows once its markers are set
    auto* strip = engine::GameObject::CreateUI("Strip")->AddComponent<FutureLevelsPreview>();
    // Ten markers cover a block of ten levels. The marker for a zero-based level is its last
    // digit, so level 14 is at index 4 and level 7 at index 7.
    for (int i = 0; i < 10; ++i) {
      auto* item = engine::GameObject::CreateUI("Marker", strip->transform())->AddComponent<LevelsPreviewItem>();
      auto image = [&](const char* name, engine::Transform* parent) {
        return engine::GameObject::CreateUI(name, parent)->AddComponent<engine::Image>();
      };
      item->big = image("Big", item->transform());
      item->small = image("Small", item->transform());
      item->pointer = image("Pointer", item->transform());
      // The icon is a child of the pointer. Describe reads the badge colour from the pointer and
      // the picture from this child.
      item->pointerImage = image("Icon", item->pointer->transform());
      strip->_items.emplace_back(item);
    }
    // With a bonus on every fifth level, the big markers are expected at indices 4 and 9, the
    // displayed fifth and tenth of the block.
    strip->_bonusLevelRepeat = 5;
    strip->_baseColor = kBase;
    strip->_currentLevelColor = kCurrent;
    strip->_previousLevelColor = kPlayed;
    strip->_hairCutBonusLevelColor = kCutBadge;
    strip->_hairExtensionBonusLevelColor = kExtensionBadge;
    strip->_hairCutBonusLevelImage = cutIcon;
    strip->_hairExtensionBonusLevelImage = extensionIcon;
    return strip;
  }
  // "small <colour>" or "big <colour> <badge colour> <icon>".
  std::string Describe(const LevelsPreviewItem& item) const {
    // Reads the image object's own switch, so the answer does not depend on whether its parents
    // are active.
    auto shown = [](const engine::Ref<engine::Image>& image) { return image->gameObject()->activeSelf(); };
    auto name = [](const Color& c) {
      return c == kBase             ? "base"
             : c == kCurrent        ? "current"
             : c == kPlayed         ? "played"
             : c == kCutBadge       ? "cut"
             : c == kExtensionBadge ? "extension"
                                    : "?";
    };
    // The three switches must agree exactly: small alone, or big together with its pointer.
    // Another combination, such as a big marker without a badge, falls through to "mixed" and
    // fails the comparison visibly.
    if (shown(item.small) && !shown(item.big) && !shown(item.pointer))
      return std::string("small ") + name(item.small->color);
    if (shown(item.big) && !shown(item.small) && shown(item.pointer)) {
      const auto& icon = item.pointerImage->sprite;
      return std::string("big ") + name(item.big->color) + " " + name(item.pointer->color) + " " +
             (icon == cutIcon         ? "scissors"
              : icon == extensionIcon ? "extension"
                                      : "?");
    }
    return "mixed";
  }
  std::vector<std::string> Strip(const FutureLevelsPreview& strip) const {
    std::vector<std::string> out;
    for (const auto& item : strip._items) out.push_back(Describe(*item));
    return out;
  }

  testing_support::TestWorld world;
  std::shared_ptr<engine::Sprite> cutIcon = Picture("cut"), extensionIcon = Picture("extension");
};

// Level 14 is index 4, so indices 0 to 3 are played, 4 is current, 5 to 8 are still to come, and 9
// is the next bonus, with the base colour under its own badge.
TEST_F(LevelStripTest, LevelFourteenIsTheCurrentHaircutBonusBetweenPlayedAndComingLevels) {
  PlayerStatistics::Level(14);  // displayed 15: the haircut bonus of the second block
  FutureLevelsPreview* strip = BuildStrip();
  world.Step();
  EXPECT_EQ(Strip(*strip), (std::vector<std::string>{"small played", "small played", "small played", "small played",
                                                     "big current cut scissors", "small base", "small base",
                                                     "small base", "small base", "big base extension extension"}));
}

// Level 7 puts the current marker at index 7, past the bonus at 4. That bonus changes only its
// main colour to played; the badge colour and icon stay.
TEST_F(LevelStripTest, PlayedBonusMarkersKeepTheirBadgesAndTheStripFollowsTheLevelWhenShownAgain) {
  PlayerStatistics::Level(7);
  FutureLevelsPreview* strip = BuildStrip();
  world.Step();
  EXPECT_EQ(Strip(*strip)[4], "big played cut scissors");
  EXPECT_EQ(Strip(*strip)[7], "small current");
  EXPECT_EQ(Strip(*strip)[9], "big base extension extension");

  PlayerStatistics::Level(9);  // displayed 10: the hair-extension bonus
  // No world step follows the switch back on, so the strip has to refresh inside SetActive itself.
  // Index 7 then turns from current to played and index 9 becomes current.
  strip->gameObject()->SetActive(false);
  strip->gameObject()->SetActive(true);
  EXPECT_EQ(Strip(*strip)[7], "small played");
  EXPECT_EQ(Strip(*strip)[9], "big current extension extension");
}

// --- backgrounds

struct BackgroundCase {
  // Zero-based, like the number kept by PlayerStatistics: 4 is the displayed level 5.
  int level;
  const char* expected;
};

// Levels 4 and 14 are displayed as 5 and 15 and get the haircut picture, 9 and 19 are displayed as
// 10 and 20 and get the extension one, while 0 and 23 are regular.
TEST(ChangeBGTest, FollowsTheLevelsKindAndShowsTheSignBetweenLevels) {
  const BackgroundCase cases[] = {
      {0, "default"}, {4, "haircut"}, {9, "extension"}, {14, "haircut"}, {19, "extension"}, {23, "default"},
  };
  for (const BackgroundCase& c : cases) {
    // A new world and changer for each case, so the picture left by the previous case cannot carry
    // over.
    testing_support::TestWorld world;
    PlayerStatistics::Level(c.level);
    auto* changer = engine::GameObject::Create("Background")->AddComponent<ChangeBG>();
    changer->_bgHolder = changer->gameObject()->AddComponent<engine::SpriteRenderer>();
    changer->_defaultBG = Picture("default");
    changer->_withIconBG = Picture("sign");
    changer->_bonusLvlHairCutBG = Picture("haircut");
    changer->_bonusLvlHairExtensionBG = Picture("extension");
    world.Step();
    EXPECT_EQ(changer->_bgHolder->sprite()->texture()->name, c.expected) << "level " << c.level;
    Level::LvlEnd();
    EXPECT_EQ(changer->_bgHolder->sprite()->texture()->name, "sign");
    // The start call is expected to give the default picture even for the bonus levels in the
    // table; the picture by kind is expected only from the first step.
    Level::LvlStart(c.level);
    EXPECT_EQ(changer->_bgHolder->sprite()->texture()->name, "default");
  }
}

// --- the rewarded-ad button

class FakeAds final : public engine::AdsProvider {
 public:
  // Drops the callback. The fake reports itself initialized from the start, so nothing has to wait
  // for it.
  void Initialize(std::function<void()>) override {}
  bool IsInitialized() const override { return true; }
  void LoadInterstitial() override {}
  bool IsInterstitialReady() const override { return false; }
  void ShowInterstitial(const std::string&) override {}
  void LoadRewarded() override {}
  bool IsRewardedReady() const override { return rewardedReady; }
  void ShowRewarded(const std::string&) override {}
  // The only state of the fake. The tests flip it to stand for an ad that has loaded or been used
  // up.
  bool rewardedReady = false;
};

TEST(LoadingNoRewardTest, TheButtonIsClickableOnlyOnceARewardedAdIsReadyAndEnablingChecksAgain) {
  testing_support::TestWorld world;
  auto ads = std::make_shared<FakeAds>();
  engine::Services::SetAds(ads);
  engine::GameObject* object = engine::GameObject::CreateUI("X3Button");
  object->AddComponent<engine::Image>();
  auto* button = object->AddComponent<engine::Button>();
  auto* pulse = object->AddComponent<TweenAppendSequence>();
  TweenAppendSequence::Animations grow;
  grow.changeVector = glm::vec3(1.1f);
  grow.loopType = engine::LoopType::Yoyo;
  grow.loopsAmoungt = -1;
  pulse->_animationsSequence = {{{grow}}};
  auto* guard = object->AddComponent<LoadingNoReward>();
  guard->_button = button;
  guard->_animator = pulse;
  // Several frames without an ad show that the guard keeps holding the button and does not just
  // switch it off once.
  world.Step(3);
  EXPECT_FALSE(button->interactable);
  EXPECT_FALSE(pulse->playing()) << "the attention animation waits too";

  ads->rewardedReady = true;
  world.Step();
  EXPECT_TRUE(button->interactable) << "in the first frame the ad is ready";
  // The button is checked one step after the ad becomes ready, the pulse only after a second step.
  world.Step();
  EXPECT_TRUE(pulse->playing());

  ads->rewardedReady = false;  // the ad was shown
  // The flag is cleared first, so the button released by disabling cannot be explained by a ready
  // ad. Enabling must then block it again at once, with no step in between.
  object->SetActive(false);
  EXPECT_TRUE(button->interactable) << "a disabled guard lets the button go";
  object->SetActive(true);
  EXPECT_FALSE(button->interactable);
}

TEST(LoadingNoRewardTest, WorksWithoutAnAnimation) {
  testing_support::TestWorld world;
  auto ads = std::make_shared<FakeAds>();
  engine::Services::SetAds(ads);
  engine::GameObject* object = engine::GameObject::CreateUI("Button");
  auto* button = object->AddComponent<engine::Button>();
  // Only the button is assigned. The guard has to cope with the empty animator both while it waits
  // and when the ad arrives, and the error check at the end covers both phases.
  object->AddComponent<LoadingNoReward>()->_button = button;
  world.Step(2);
  EXPECT_FALSE(button->interactable);
  ads->rewardedReady = true;
  world.Step();
  EXPECT_TRUE(button->interactable);
  EXPECT_TRUE(world.NoErrors());
}

}  // namespace
