// What reacts to the balance: the counter's count and coin pulses, the flying coins' request and
// burst, the purchase buttons, and where the result's confetti cannons stand.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/config/money_logic.h"
#include "game/config/player_statistics.h"
#include "game/effects/vfx_controller.h"
#include "game/framework/game_manager.h"
#include "game/ui/button_state_handler.h"
#include "game/ui/coin_anim.h"
#include "game/ui/coin_fly_trigger.h"
#include "game/ui/confetti_cannon.h"
#include "game/ui/money_animator.h"
#include "game/ui/placing_confetti.h"
#include "tests/support/test_world.h"

namespace {

// Checks what the screen does when the balance changes, and how confetti is placed and thrown.
// Each test builds its components in the fixture's world, assigns their fields before they start,
// then changes the balance through MoneyLogic or PlayerStatistics and steps frames. Objects are
// wired inside a BuildScope or while inactive, because the components read their fields when they
// come alive. Durations are turned into frames at this rate, so the expected times hold only while
// a world step lasts a sixtieth of a second.
constexpr int kFramesPerSecond = 60;

class MoneyDisplayTest : public ::testing::Test {
 protected:
  // Rounds to the nearest frame, since a float product just under a whole number would lose a
  // frame if it were cut. For example, 0.45 s gives 27 frames.
  int Frames(float seconds) { return static_cast<int>(std::lround(seconds * kFramesPerSecond)); }
  testing_support::TestWorld world;
};

TEST_F(MoneyDisplayTest, TheCounterWaitsItsDelayCountsToTheNewBalanceAndClearsIsRunWhenItsTimeIsUp) {
  // Set before the counter exists, so that it starts out showing 100.
  PlayerStatistics::Money(100);
  engine::GameObject* pill = engine::GameObject::CreateUI("counter");
  engine::GameObject* coinObject = engine::GameObject::CreateUI("coin", pill->transform());
  MoneyAnimator* counter = nullptr;
  {
    engine::BuildScope scope;
    auto* text = pill->AddComponent<engine::Text>();
    counter = pill->AddComponent<MoneyAnimator>();
    counter->_moneyText = text;
    counter->_coin = coinObject->rectTransform();
    // A duration in seconds, despite the name: after the delay of 0.5 s the count takes 5 s and so
    // ends at 5.5 s.
    counter->_changeSpeed = 5.0f;
    counter->_delayBeforeMoneyUpdate = 0.5f;
    counter->_scaleMultiplier = 1.3f;
    counter->timeForOneCoinAnim = 2.0f;
  }
  world.Step();
  // 5 / 2 = 2.5, and only whole pulses count.
  EXPECT_EQ(counter->PulseCount(), 2) << "two pulses of 2 s fit in a count of 5 s";

  MoneyLogic::AddForwardMoney(50, glm::vec3(0.0f));
  // The flag is up as soon as the payment returns, before a frame has passed, so code that waits
  // for the counter cannot slip past it during the delay.
  EXPECT_TRUE(MoneyAnimator::isRun);
  const auto shown = [&] { return counter->_moneyText->text; };
  world.Step(Frames(0.45f));
  EXPECT_EQ(shown(), "100") << "the old balance until the delay is over";
  // 27 + 150 = 177 frames, or 2.95 s: 2.45 s into the 5 s count, about halfway.
  world.Step(Frames(2.5f));
  const int midway = std::stoi(shown());
  EXPECT_GT(midway, 100);
  EXPECT_LT(midway, 150);
  EXPECT_NE(coinObject->transform()->localScale(), glm::vec3(1.0f)) << "the coin pulses meanwhile";
  // 333 frames in total, or 5.55 s, just past the end at 5.5 s.
  world.Step(Frames(2.6f));
  EXPECT_EQ(shown(), "150") << "by 5.5 s";
  EXPECT_FALSE(MoneyAnimator::isRun);

  MoneyLogic::SubstractMoney(30);
  // Only 0.1 s past the delay, so the number may hardly have moved; the count is still running
  // when the object is switched off.
  world.Step(Frames(0.6f));
  EXPECT_LE(std::stoi(shown()), 150) << "spending counts down";
  // Switching off in the middle of a count must settle everything without another frame: the final
  // text, the shared flag and the coin's scale.
  pill->SetActive(false);
  EXPECT_EQ(shown(), "120") << "disabling completes the count";
  EXPECT_FALSE(MoneyAnimator::isRun) << "and nothing waits for it any more";
  EXPECT_EQ(coinObject->transform()->localScale(), glm::vec3(1.0f));
}

// Whole tens of the earned money give the cycles: 95 gives 9 and 9 gives 0. Up to 16 that number
// is used as it is, so 169 still gives 16, but 170 would give 17 and drops to 15.
TEST_F(MoneyDisplayTest, TheBurstHasACyclePerTenMoneyUpToSixteenAndFifteenAbove) {
  struct Case {
    int earned, cycles;
  };
  for (const Case c : {Case{95, 9}, Case{160, 16}, Case{169, 16}, Case{170, 15}, Case{5000, 15}, Case{9, 0}}) {
    SCOPED_TRACE(c.earned);
    EXPECT_EQ(CoinAnim::CyclesFor(c.earned), c.cycles);
  }
}

TEST_F(MoneyDisplayTest, TheCoinsFlyToTheForceFieldAndTheEffectGoesWhenTheLastOneArrives) {
  // Paid before the effect is built, because the cycle count is already expected when the build
  // scope closes: 30 / 10 = 3.
  PlayerStatistics::AddMoney(30, glm::vec3(0.0f));  // three cycles
  engine::GameObject* field = engine::GameObject::Create("field");
  // The effect finds its target by this tag, so the field has to exist before the effect starts.
  field->tag(CoinAnim::_forceFieldTag);
  field->transform()->position({3.0f, 4.0f, 10.0f});
  engine::GameObject* effect = engine::GameObject::Create("coins");
  engine::ParticleSystem* coins = nullptr;
  {
    engine::BuildScope scope;
    coins = effect->AddComponent<engine::ParticleSystem>();
    coins->main.playOnAwake = false;
    // Coin positions are then world positions and can be compared directly with the field's
    // position below.
    coins->main.simulationSpace = engine::ParticleSimulationSpace::World;
    // No steady emission, so the coins come from the bursts alone: 3 cycles of 2 make 6.
    coins->emission.rateOverTime = 0.0f;
    auto* anim = effect->AddComponent<CoinAnim>();
    anim->_coins = coins;
    anim->burst.minCount = anim->burst.maxCount = 2;
    anim->burst.repeatInterval = 0.1f;
    anim->flightSpeed = 10.0f;
  }
  auto* anim = effect->GetComponent<CoinAnim>();
  EXPECT_EQ(anim->burst.cycleCount, 3);
  EXPECT_TRUE(anim->_particleSystemForceField);
  world.Step();
  ASSERT_GT(coins->particleCount(), 0);
  for (const engine::Particle& coin : coins->particles()) {
    const glm::vec3 towards = glm::normalize(glm::vec3(3.0f, 4.0f, 10.0f) - coin.position);
    // A dot product above 0.999 allows about 2.6 degrees between the flight and the straight line
    // to the field.
    EXPECT_GT(glm::dot(glm::normalize(coin.velocity), towards), 0.999f) << "heading for the counter";
  }
  // The reference turns false once the object is destroyed, which the raw pointer could not show.
  engine::Ref<engine::GameObject> gone(effect);
  world.Step(kFramesPerSecond);
  EXPECT_FALSE(gone) << "all six arrived and the effect went";
}

TEST_F(MoneyDisplayTest, EveryChangeOfTheBalanceAsksForFlyingCoinsTenUnitsTowardsTheCamera) {
  std::vector<glm::vec3> spawned;
  engine::Templates::Register("coins", [&](engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create("coins", parent);
    object->AddComponent<VFX>()->type = VFXtypes::VFXTypes::flyingCoins;
    // The vector serves as a counter of spawned effects; the position is read from the object
    // itself further down.
    spawned.push_back(glm::vec3(0.0f));
    return object;
  });
  {
    engine::BuildScope scope;
    engine::GameObject::Create("manager")->AddComponent<GameManager>();
    auto* vfx = engine::GameObject::Create("VFXController")->AddComponent<VFXController>();
    vfx->VFXs = {{VFXtypes::VFXTypes::flyingCoins, "coins"}};
    engine::GameObject::Create("trigger")->AddComponent<CoinFlyTrigger>();
  }
  world.Step(2);
  GameManager::Instance()->ModuleInit();
  // The effect is expected at z 10 for a payment made at z 20, with x and y unchanged.
  MoneyLogic::AddForwardMoney(40, {1.0f, 2.0f, 20.0f});
  MoneyLogic::SubstractMoney(10);
  ASSERT_EQ(spawned.size(), 2u) << "a payment and a spending";
  engine::GameObject* first = engine::GameObject::Find("coins");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->transform()->position(), glm::vec3(1.0f, 2.0f, 10.0f));
}

TEST_F(MoneyDisplayTest, AMoneyButtonFollowsTheBalanceAndARewardedOneIsLeftAlone) {
  engine::GameObject* canvas = engine::GameObject::CreateUI("canvas");
  canvas->AddComponent<engine::Canvas>();
  auto make = [&](ButtonStateHandler::BuyType type) {
    engine::GameObject* object = engine::GameObject::CreateUI("buy", canvas->transform());
    engine::GameObject* disabled = engine::GameObject::CreateUI("disabled", object->transform());
    engine::GameObject* soldOut = engine::GameObject::CreateUI("sold out", object->transform());
    // Opened after the child objects are made and closed on return, so the handler starts with its
    // button, price and type all assigned.
    engine::BuildScope scope;
    object->AddComponent<engine::Image>();
    auto* handler = object->AddComponent<ButtonStateHandler>();
    handler->_button = object->AddComponent<engine::Button>();
    handler->_disableState = disabled;
    handler->_soldOutText = soldOut;
    handler->_type = type;
    handler->_price = 200;
    return handler;
  };
  ButtonStateHandler* money = make(ButtonStateHandler::BuyType::money);
  ButtonStateHandler* rewarded = make(ButtonStateHandler::BuyType::rewarded);
  PlayerStatistics::Money(199);
  world.Step(2);
  EXPECT_FALSE(money->GetButton()->interactable) << "199 < 200";
  EXPECT_TRUE(money->_disableState->activeSelf());
  // No step follows, so the handler must react within the payment call: 199 + 1 = 200 meets the
  // price exactly.
  MoneyLogic::AddForwardMoney(1, glm::vec3(0.0f));
  EXPECT_TRUE(money->GetButton()->interactable) << "200 buys it";
  EXPECT_FALSE(money->_disableState->activeSelf());
  EXPECT_TRUE(rewarded->GetButton()->interactable);
  PlayerStatistics::Money(0);
  // A payment of zero announces the balance without changing it.
  MoneyLogic::AddForwardMoney(0, glm::vec3(0.0f));
  EXPECT_TRUE(rewarded->GetButton()->interactable) << "whatever the money";

  money->SetPrice(50);
  EXPECT_FALSE(money->GetButton()->interactable) << "a new price is checked at once";
  money->SetSoldOut();
  EXPECT_TRUE(money->_soldOutText->activeSelf());
  EXPECT_FALSE(money->GetButton()->interactable);
}

TEST_F(MoneyDisplayTest, TheConfettiCannonsStandAtTheSidesNearTheTopWhateverTheScreen) {
  // 1536 is four fifths of the 1920 pixel height; the right cannon stands somewhat higher.
  EXPECT_EQ(PlacingConfetti::LeftScreenPoint(1080, 1920), glm::vec2(0.0f, 1536.0f));
  EXPECT_EQ(PlacingConfetti::RightScreenPoint(1080, 1920), glm::vec2(1080.0f, 1646.0f));

  engine::Screen::Set(1080, 1920);
  engine::GameObject* cameraObject = engine::GameObject::Create("camera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  engine::GameObject* confetti = engine::GameObject::Create("confetti");
  engine::GameObject* left = engine::GameObject::Create("left", confetti->transform());
  engine::GameObject* right = engine::GameObject::Create("right", confetti->transform());
  // Kept inactive while the camera and both sides are assigned, since the placing happens when the
  // object is switched on.
  confetti->SetActive(false);
  auto* placing = confetti->AddComponent<PlacingConfetti>();
  placing->camera = camera;
  placing->left = left;
  placing->right = right;
  placing->offset = 0.5f;
  confetti->SetActive(true);

  const glm::vec3 leftEdge = camera->ScreenToWorldPoint({0.0f, 1536.0f, camera->nearClipPlane()});
  const glm::vec3 rightEdge = camera->ScreenToWorldPoint({1080.0f, 1646.0f, camera->nearClipPlane()});
  // From the near plane the cannon moves outward by the offset, to the left here and to the right
  // for the other one, and 5 units along z.
  EXPECT_EQ(left->transform()->position(), leftEdge + glm::vec3(-0.5f, 0.0f, 5.0f));
  EXPECT_EQ(right->transform()->position(), rightEdge + glm::vec3(0.5f, 0.0f, 5.0f));
}

TEST_F(MoneyDisplayTest, ACannonThrowsItsPiecesFromWhereItWasPlacedAtScatteredSpeedsEachTimeItIsShown) {
  engine::GameObject* object = engine::GameObject::Create("cannon");
  object->SetActive(false);
  auto* pieces = object->AddComponent<engine::ParticleSystem>();
  pieces->main.playOnAwake = false;
  pieces->main.startLifetime = 10.0f;
  pieces->main.simulationSpace = engine::ParticleSimulationSpace::World;
  // With emission off and no play on awake, the pieces counted can come only from the cannon.
  // Their 10 s lifetime keeps them all alive until the count.
  pieces->emission.enabled = false;
  auto* cannon = object->AddComponent<ConfettiCannon>();
  cannon->particles = pieces;
  cannon->count = 40;
  cannon->seconds = 0.25f;
  cannon->minSpeed = 2.0f;
  cannon->maxSpeed = 5.0f;
  cannon->spreadDegrees = 20.0f;
  object->SetActive(true);
  // Moved after it is switched on but before the first frame, so the cannon must read its position
  // when it throws and not when it is enabled.
  object->transform()->position({-3.0f, 2.0f, 5.0f});  // placed as it is shown
  // 18 frames, a little longer than the 0.25 s of throwing, so all 40 pieces are out.
  world.Step(Frames(0.3f));
  ASSERT_EQ(pieces->particleCount(), 40);
  // Both start outside the speed range of 2 to 5, so the first piece replaces them.
  float slowest = 100.0f, fastest = 0.0f;
  for (const engine::Particle& p : pieces->particles()) {
    const float speed = glm::length(p.velocity);
    slowest = std::min(slowest, speed);
    fastest = std::max(fastest, speed);
    // With x as the first argument the angle is measured from straight up; the extra hundredth of
    // a degree absorbs rounding.
    EXPECT_LT(std::abs(std::atan2(p.velocity.x, p.velocity.y)), glm::radians(20.01f)) << "within the spread";
    // A piece covers at most about 5 x 0.3 = 1.5 units. One thrown from the origin, 3.6 units
    // away, could not come within 2.
    EXPECT_LT(glm::distance(glm::vec2(p.position), glm::vec2(-3.0f, 2.0f)), 2.0f) << "from where it stands";
  }
  EXPECT_GT(fastest - slowest, 1.5f) << "not one speed: the pieces scatter";
  object->SetActive(false);
  // Removes the first 40, so the count after the second showing holds only new pieces.
  pieces->Clear();
  object->SetActive(true);
  world.Step(Frames(0.3f));
  EXPECT_EQ(pieces->particleCount(), 40) << "again when shown again";
}

}  // namespace
