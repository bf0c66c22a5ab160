// The notice that progress is not being saved: up with the store's reason while changes wait,
// retrying every few seconds, gone once they are on disk; it never takes the pointer.
#include "engine/services/ui_save_notice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/store/fault_injection.h"
#include "engine/store/store.h"
#include "engine/ui/graphic.h"
#include "tests/engine/services/ui_overlay_fixture.h"
#include "tests/engine/store/temp_folder.h"

using namespace engine;

namespace {

// A store whose commits fail, with a given reason, until it is told the disk has room again.
class FullDiskStore final : public KeyValueStore {
 public:
  // Reads go straight to the inner memory store, which also holds values whose commit was reported
  // as failed.
  int GetInt(const std::string& key, int value) const override { return inner_->GetInt(key, value); }
  std::string GetString(const std::string& key, const std::string& value) const override {
    return inner_->GetString(key, value);
  }
  bool HasKey(const std::string& key) const override { return inner_->HasKey(key); }
  StoreValueKind KindOf(const std::string& key) const override { return inner_->KindOf(key); }
  std::string GetAsText(const std::string& key) const override { return inner_->GetAsText(key); }
  // The batch reaches the inner store even while the disk counts as full, so the caller reads back
  // its change although it is told the commit failed. The reason is set only on failure and stays
  // until a Retry succeeds.
  Status Commit(const StoreBatch& batch) override {
    inner_->Commit(batch);
    if (!full) return Status::Ok();
    reason_ = "the disk is full";
    return Status::Fail("full");
  }
  std::string UnsavedReason() const override { return reason_; }
  Status Retry() override {
    ++retries;
    // A failed retry leaves reason_ as it was, so the store still counts as having unsaved
    // changes.
    if (full) return Status::Fail("full");
    reason_.clear();
    return Status::Ok();
  }

  bool full = true;
  int retries = 0;

 private:
  std::shared_ptr<KeyValueStore> inner_ = MakeMemoryStore();
  std::string reason_;
};

using SaveNoticeTest = services_test::UiOverlayTest;

TEST_F(SaveNoticeTest, SaysWhyProgressIsNotSavedRetriesEveryFewSecondsAndGoesOnceItIsSaved) {
  auto store = std::make_shared<FullDiskStore>();
  Prefs::Use(store);
  SaveNotice* notice = SaveNotice::Install();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(SaveNotice::Install(), notice) << "one notice per world";
  // With no write yet the store gives no reason, so the notice exists but stays hidden.
  tw.Step();
  EXPECT_FALSE(notice->shown());

  Prefs::SetInt("level", 3);
  tw.Step();
  EXPECT_TRUE(notice->shown());
  EXPECT_EQ(notice->text(), "Progress is not being saved: the disk is full.");
  // One retry has already been made by the end of the step in which the notice came up.
  EXPECT_EQ(store->retries, 1);
  StepRealSeconds(SaveNotice::kRetrySeconds - 1.0f);
  EXPECT_EQ(store->retries, 1);
  // Together with the wait above this is half a second past kRetrySeconds, enough for the second
  // retry but not for a third.
  StepRealSeconds(1.5f);
  EXPECT_EQ(store->retries, 2);

  store->full = false;
  // The third retry falls due within this wait and is the first to find room, which clears the
  // reason and hides the notice.
  StepRealSeconds(SaveNotice::kRetrySeconds);
  EXPECT_FALSE(notice->shown());
  EXPECT_EQ(notice->text(), "");
}

TEST_F(SaveNoticeTest, LetsThePointerThroughToTheGame) {
  SaveNotice* notice = SaveNotice::Install();
  ASSERT_NE(notice, nullptr);
  // One graphic with raycastTarget on would be enough to catch taps meant for the game underneath.
  for (Graphic* graphic : notice->gameObject()->GetComponentsInChildren<Graphic>(true))
    EXPECT_FALSE(graphic->raycastTarget) << graphic->gameObject()->name();
}

// The real store on a disk that fills up and frees again: the notice follows it.
TEST_F(SaveNoticeTest, FollowsTheSqliteStoreThroughAFullDisk) {
  using store_detail::FaultPlan;
  store_tests::TempFolder folder;
  auto opened = OpenSqliteStore(folder.File("store.sqlite"));
  ASSERT_TRUE(opened) << opened.error();
  Prefs::Use(opened.value());
  SaveNotice* notice = SaveNotice::Install();
  ASSERT_NE(notice, nullptr);

  // The fault is set only after the store is open, because creating the file writes to disk too
  // and would fail first.
  store_detail::SetFaultPlan({FaultPlan::Kind::DiskFull, 1});
  EXPECT_FALSE(Prefs::SetInt("level", 3));
  tw.Step();
  EXPECT_EQ(notice->text(), "Progress is not being saved: the disk is full.");
  // The disk must have room before the next retry falls due, or the notice would still be up after
  // the wait.
  store_detail::SetFaultPlan({});
  StepRealSeconds(SaveNotice::kRetrySeconds + 0.5f);
  EXPECT_FALSE(notice->shown());
  // A second store on the same file shows what reached the disk, not what the first one keeps in
  // memory.
  auto reopened = OpenSqliteStore(folder.File("store.sqlite"));
  ASSERT_TRUE(reopened) << reopened.error();
  EXPECT_EQ(reopened.value()->GetInt("level"), 3);
}

}  // namespace
