// The consent dialog overlay: links that only log, one acceptance, and the unattended option.
#include "engine/services/ui_consent_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "tests/engine/services/ui_overlay_fixture.h"

using namespace engine;

namespace {

const std::string kTerms = "https://example.com/terms";
const std::string kPrivacy = "https://example.com/privacy";

using UiConsentDialogTest = services_test::UiOverlayTest;

TEST_F(UiConsentDialogTest, LinksOnlyLogTheirAddressAndAcceptClosesTheDialogOnce) {
  auto consent = UiConsentDialog::Create();
  int closes = 0;
  consent->Show(kTerms, kPrivacy, [&] { ++closes; });
  ConsentOverlay* dialog = consent->dialog();
  ASSERT_NE(dialog, nullptr);
  // A Ref becomes false once its object is destroyed, which a plain pointer could not show after
  // the accept.
  Ref<GameObject> root = dialog->gameObject();
  int urlsShown = 0;
  // Each true comparison adds one, so the sum of 2 means that both addresses are on screen as
  // whole texts.
  for (Text* text : root->GetComponentsInChildren<Text>()) urlsShown += text->text == kTerms || text->text == kPrivacy;
  EXPECT_EQ(urlsShown, 2);

  TapOn(*dialog->termsButton());
  TapOn(*dialog->privacyButton());
  EXPECT_TRUE(tw.log().Contains("open link " + kTerms));
  EXPECT_TRUE(tw.log().Contains("open link " + kPrivacy));
  EXPECT_EQ(closes, 0);
  // Following a link leaves the same overlay open; accepting is what ends the dialog.
  EXPECT_EQ(consent->dialog(), dialog);

  // The point is saved for a second tap where the button used to be, which must not answer again.
  const glm::vec2 acceptAt = ScreenCenterOf(*dialog->acceptButton());
  Tap(acceptAt);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(root);
  EXPECT_EQ(consent->dialog(), nullptr);
  Tap(acceptAt);
  EXPECT_EQ(closes, 1);
}

TEST_F(UiConsentDialogTest, AShowWhileTheDialogIsOpenJoinsItAndOneAcceptAnswersBoth) {
  auto consent = UiConsentDialog::Create();
  int first = 0, second = 0;
  consent->Show(kTerms, kPrivacy, [&] { ++first; });
  // A second Show adds its callback to the open dialog and builds no second one: one canvas is
  // counted, and one accept raises both counters to 1.
  consent->Show(kTerms, kPrivacy, [&] { ++second; });
  tw.Step();
  EXPECT_EQ(Canvas::ScreenCanvases().size(), 1u);
  TapOn(*consent->dialog()->acceptButton());
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(UiConsentDialogTest, AutoAcceptClosesOnTheFirstFrameNotInsideShow) {
  auto consent = UiConsentDialog::Create({.autoAccept = true});
  int closes = 0;
  consent->Show(kTerms, kPrivacy, [&] { ++closes; });
  // The answer is still due when Show returns and the dialog exists, so a caller can finish its
  // own set-up before the callback runs.
  EXPECT_EQ(closes, 0);
  ASSERT_NE(consent->dialog(), nullptr);
  // Two frames cover both the automatic accept and the removal of the overlay with its canvas.
  tw.Step(2);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(consent->dialog(), nullptr);
  EXPECT_TRUE(Canvas::ScreenCanvases().empty());
}

}  // namespace
