#include <gtest/gtest.h>

#include "engine/services/consent_dialog.h"
#include "engine/services/haptics.h"
#include "engine/services/network.h"
#include "engine/services/services.h"
#include "tests/support/test_world.h"

using namespace engine;

namespace {

class DevicePortsTest : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;
};

TEST_F(DevicePortsTest, HapticsAreLoggedByDefaultAndRecordedInTests) {
  Haptics::Play("light");
  EXPECT_TRUE(tw.log().Contains("haptic light"));

  auto recording = std::make_shared<RecordingHaptics>();
  Services::SetHaptics(recording);
  Haptics::Play("success");
  Haptics::Play("light");
  EXPECT_EQ(recording->played(), (std::vector<std::string>{"success", "light"}));
  EXPECT_FALSE(tw.log().Contains("haptic success"));
}

TEST_F(DevicePortsTest, ReachabilityIsALocalNetworkUntilATestSaysOtherwise) {
  EXPECT_EQ(Network::reachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  Network::SetReachability(NetworkReachability::NotReachable);
  EXPECT_EQ(Network::reachability(), NetworkReachability::NotReachable);
  Services::ResetToDefaults();
  EXPECT_EQ(Network::reachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(DevicePortsTest, ConsentDialogClosesAtOnceHeadless) {
  bool closed = false;
  Services::Consent().Show("https://example.com/terms", "https://example.com/privacy", [&] { closed = true; });
  EXPECT_TRUE(closed);
}

}  // namespace
