/*
 * Checks the haptics, network and consent ports as they behave without a real device. Haptics
 * providers are installed through Services and then reached through the static Haptics calls,
 * while reachability is a value that a test sets and ResetToDefaults restores.
 */
#include <gtest/gtest.h>

#include <algorithm>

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
  // Counts matching lines, where Contains could not tell one from three. The cast lets a const
  // method reach log(); the lines are just read.
  long LinesWith(const std::string& fragment) const {
    const auto& lines = const_cast<testing_support::TestWorld&>(tw).log().lines();
    return std::count_if(lines.begin(), lines.end(),
                         [&](const MemorySink::Line& line) { return line.text.find(fragment) != std::string::npos; });
  }
};

TEST_F(DevicePortsTest, HapticsAreLoggedByDefaultOncePerKindAndRecordedInTests) {
  auto logging = std::make_shared<LoggingHaptics>();
  Services::SetHaptics(logging);
  // Three plays of one kind give one log line but a played count of 3, so limiting the log loses
  // no count.
  for (int frame = 0; frame < 3; ++frame) Haptics::Play("light");
  Haptics::Play("success");
  EXPECT_EQ(LinesWith("haptic light"), 1) << "a tool asks every frame it moves: one line, not a line a frame";
  EXPECT_EQ(LinesWith("haptic success"), 1);
  EXPECT_EQ(logging->played("light"), 3);

  // Earlier haptic lines would otherwise fail the last check, which shows that the recording
  // provider logs nothing.
  tw.log().Clear();
  auto recording = std::make_shared<RecordingHaptics>();
  Services::SetHaptics(recording);
  Haptics::Play("success");
  Haptics::Play("light");
  EXPECT_EQ(recording->played(), (std::vector<std::string>{"success", "light"}));
  EXPECT_FALSE(tw.log().Contains("haptic"));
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
  // No frame is stepped, so the callback must have run inside Show.
  EXPECT_TRUE(closed);
}

}  // namespace
