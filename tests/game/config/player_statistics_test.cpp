// The player's saved record: its stored text, keys, unlocked names, upgrades, a restart of the
// program, and recovery from a record that cannot be read.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/json/json.h"
#include "engine/store/sqlite_connection.h"
#include "engine/store/store.h"
#include "game/config/player_statistics.h"
#include "game/config/save_util.h"
#include "tests/game/config/config_test_support.h"
#include "tests/support/test_world.h"

namespace {

// Warning: this is the save format on players' devices.
constexpr const char* kNewPlayerRecord =
    R"({"level":0,"totalStars":0,"money":0,"lastEarned":0,"keys":0,"_curAccessory":"","_maskAccessory":"",)"
    R"("_curBlanket":"","_unlockedAccessories":null,"upgradePairGreen":"","upgradePairChair":"",)"
    R"("upgradePairBarberChair":"","upgradePairMirror":"","upgradePairTowel":"","upgradePairShelf":"",)"
    R"("sendDeviceIdToAttribution":false})";

// Exercises the saved player record from the first read to recovery after damage. The first call
// on PlayerStatistics loads the record from the store behind Prefs, or makes one, so tests that
// plant a stored text do it before that call. Later changes go to the record in memory and are
// saved with a second copy under BackupKey, from which a later session recovers. Tests on the
// fixture share one world; restart and recovery tests instead open several sessions in turn on one
// store, and each session must end before the next begins.
class PlayerStatisticsTest : public ::testing::Test {
 protected:
  testing_support::TestWorld world_;
};

TEST_F(PlayerStatisticsTest, NewPlayerRecordIsWrittenAtOnceAsThisExactText) {
  // This read has to come first: it creates the record, which the next line then looks up directly
  // in the store.
  EXPECT_EQ(PlayerStatistics::Level(), 0);
  EXPECT_EQ(engine::Prefs::GetString(PlayerStatistics::DataKey), kNewPlayerRecord);
  EXPECT_TRUE(world_.log().Contains("NEW GAME STARTED"));
}

TEST_F(PlayerStatisticsTest, RecordKeepsFieldOrderWithReferencesByNameAndTheUnlockedListNested) {
  PlayerStatistics::SetMask({"Mask_Fox"});
  PlayerStatistics::SetTextureBlanket("Blankets/Stripes");
  // Added without a dot, so the list holds the bare name and its closing space, "Mask_Fox ".
  PlayerStatistics::AddUnlocked("Mask_Fox", false);
  PlayerStatistics::UpdateUpgrade({{"Shelf_Oak"}, UpgradeType::shelf});
  PlayerStatistics::ChangeSendDeviceIdToAttributionState();
  EXPECT_EQ(
      engine::Prefs::GetString(PlayerStatistics::DataKey),
      R"({"level":0,"totalStars":0,"money":0,"lastEarned":0,"keys":0,"_curAccessory":"",)"
      R"("_maskAccessory":"Mask_Fox","_curBlanket":"Blankets/Stripes","_unlockedAccessories":{"Opened":"Mask_Fox "},)"
      R"("upgradePairGreen":"","upgradePairChair":"","upgradePairBarberChair":"","upgradePairMirror":"",)"
      R"("upgradePairTowel":"","upgradePairShelf":"Shelf_Oak","sendDeviceIdToAttribution":true})");
}

TEST_F(PlayerStatisticsTest, KeysStayBetweenZeroAndThreeAndEveryChangeIsAnnounced) {
  std::vector<int> announced;
  PlayerStatistics::KeyUpdated.Add(engine::EventKey{this, "keys"}, [&](int keys) { announced.push_back(keys); });
  // The fourth call meets the limit of 3 and changes nothing.
  for (int i = 0; i < 4; ++i) PlayerStatistics::AddKey();
  EXPECT_EQ(PlayerStatistics::Keys(), 3);
  EXPECT_TRUE(world_.log().Contains("key++ = 3"));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(PlayerStatistics::RemoveKey());
  EXPECT_FALSE(PlayerStatistics::RemoveKey());
  // Four additions and four removals give six events, because the call at each limit is silent.
  EXPECT_EQ(announced, (std::vector<int>{1, 2, 3, 2, 1, 0}));
}

TEST_F(PlayerStatisticsTest, UnlockedNamesFollowTheDotAndWholeEntryRules) {
  EXPECT_TRUE(PlayerStatistics::GetUnlocked().empty());  // no list yet
  EXPECT_FALSE(PlayerStatistics::CheckUnlocked("Cap"));

  PlayerStatistics::AddUnlocked("Cap", true);
  PlayerStatistics::AddUnlocked("Cap", false);  // the same item without its dot: still one entry
  PlayerStatistics::AddUnlocked("RedCap", true);
  PlayerStatistics::AddUnlocked("Hat1", false);
  // A "$" at the end of an entry means its dot is on. Every entry is followed by a space, so
  // splitting the text leaves an empty last element, which callers that walk the list must expect.
  EXPECT_EQ(PlayerStatistics::GetUnlocked(), (std::vector<std::string>{"Cap$", "RedCap$", "Hat1", ""}));

  // Only the whole entry "Cap$" may lose its mark. A plain text replacement would also find "Cap$"
  // inside "RedCap$" and switch off the wrong dot.
  PlayerStatistics::DeactivateNotificationDot("Cap");  // RedCap keeps its dot
  EXPECT_EQ(PlayerStatistics::GetUnlocked(), (std::vector<std::string>{"Cap", "RedCap$", "Hat1", ""}));

  // Whole entries only: an item is not owned because another's name contains its name.
  EXPECT_FALSE(PlayerStatistics::CheckUnlocked("Hat"));   // part of "Hat1"
  EXPECT_FALSE(PlayerStatistics::CheckUnlocked("Red"));   // part of "RedCap$"
  EXPECT_FALSE(PlayerStatistics::CheckUnlocked("Cap "));  // a name with the separator
  // The empty name needs its own refusal, since the split list ends in an empty element that it
  // would otherwise match.
  EXPECT_FALSE(PlayerStatistics::CheckUnlocked(""));
  EXPECT_TRUE(PlayerStatistics::CheckUnlocked("Hat1"));
  EXPECT_TRUE(PlayerStatistics::CheckUnlocked("RedCap"));  // its dot still on
  EXPECT_TRUE(PlayerStatistics::CheckUnlocked("Cap"));
  EXPECT_FALSE(PlayerStatistics::CheckUnlocked("Bow"));
  EXPECT_TRUE(world_.log().Contains("Contains Cap"));
  EXPECT_TRUE(world_.log().Contains("Doesnt Contain Bow"));
}

TEST_F(PlayerStatisticsTest, UnlockedNameWithASpaceIsRefusedSoTheListIsNotSplit) {
  PlayerStatistics::AddUnlocked("Red Cap", false);
  PlayerStatistics::AddUnlocked("", true);
  // Fully empty, without even the closing empty element, so neither refused name left a trace in
  // the list.
  EXPECT_TRUE(PlayerStatistics::GetUnlocked().empty());
}

TEST_F(PlayerStatisticsTest, UpgradesAreStoredInTheSlotOfTheirKindAndFinalHasNone) {
  PlayerStatistics::UpdateUpgrade({{"Chair_Red"}, UpgradeType::chair});
  PlayerStatistics::UpdateUpgrade({{"Mirror_Gold"}, UpgradeType::mirror});
  const std::string before = engine::Prefs::GetString(PlayerStatistics::DataKey);
  PlayerStatistics::UpdateUpgrade({{"Statue"}, UpgradeType::final});
  // The stored text is compared whole, so an upgrade of kind final must not disturb another slot
  // either.
  EXPECT_EQ(engine::Prefs::GetString(PlayerStatistics::DataKey), before);

  auto upgrades = PlayerStatistics::GetUpgrades();
  // The result has a fixed slot order, whatever order the upgrades were bought in. The indexes
  // used below rely on it: chair is 1 and mirror is 3.
  const std::vector<UpgradeType> order{UpgradeType::green,  UpgradeType::chair, UpgradeType::barberChair,
                                       UpgradeType::mirror, UpgradeType::towel, UpgradeType::shelf};
  for (size_t i = 0; i < upgrades.size(); ++i) EXPECT_EQ(upgrades[i].UpgradeType, order[i]);
  EXPECT_EQ(upgrades[1].Instance.name, "Chair_Red");
  EXPECT_EQ(upgrades[3].Instance.name, "Mirror_Gold");
  // A slot that was never filled still appears in the result, with an Instance that tests as
  // false.
  EXPECT_FALSE(upgrades[0].Instance);
}

TEST(PlayerStatisticsRestartTest, ProgressSurvivesARestartOfTheProgram) {
  config_test::ScratchFolder folder("restart");
  const std::string file = (folder.path() / "store.sqlite").string();
  // Declared outside the block so that the snapshot outlives the first session and its store.
  PlayerStatistics::Data played;
  {
    auto store = engine::OpenSqliteStore(file);
    ASSERT_TRUE(store) << store.error();
    config_test::Session session(store.value());
    PlayerStatistics::UpLevel();
    PlayerStatistics::UpLevel();
    PlayerStatistics::AddStars(3);
    PlayerStatistics::AddMoney(275, {1, 2, 3});
    PlayerStatistics::AddKey();
    PlayerStatistics::SetCurAccessory({"Accessory_Cap"});
    PlayerStatistics::AddUnlocked("Accessory_Cap", true);
    PlayerStatistics::UpdateUpgrade({{"Towel_Blue"}, UpgradeType::towel});
    // Taken as the last step, after all changes, so the comparison below covers the complete
    // record.
    played = PlayerStatistics::GetData();
  }
  // The block above has ended, so the first session and its store handle are gone and the values
  // can come only from the file.
  auto reopened = engine::OpenSqliteStore(file);
  ASSERT_TRUE(reopened) << reopened.error();
  config_test::Session session(reopened.value());
  EXPECT_EQ(PlayerStatistics::GetData(), played);
  EXPECT_EQ(PlayerStatistics::Level(), 2);
  EXPECT_EQ(PlayerStatistics::Money(), 275);
  EXPECT_EQ(PlayerStatistics::CurAccessory().name, "Accessory_Cap");
  // Equal data alone would not show that the start took the path for a returning player; the
  // missing log line does.
  EXPECT_FALSE(session.world().log().Contains("NEW GAME STARTED"));
}

// --- a record that cannot be read ---

struct CorruptCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  const char* storedText;
  bool earlierRecordWasRead;  // an earlier run read a good record, so a copy of it exists
};

class CorruptRecordTest : public ::testing::TestWithParam<CorruptCase> {};

// Runs up to three sessions on one store: one that leaves a good record and copy, one that meets
// the damaged text, and one that must start normally again. The memory store is held by the test,
// so its contents last from session to session.
TEST_P(CorruptRecordTest, IsKeptAsideAndTheGameGoesOnFromTheLastRecordReadSuccessfully) {
  const CorruptCase& c = GetParam();
  auto store = engine::MakeMemoryStore();
  PlayerStatistics::Data earlier;
  earlier.level = 7;
  earlier.money = 420;
  earlier._unlockedAccessories = PlayerStatistics::UnlockedAccessories{"Accessory_Cap "};
  if (c.earlierRecordWasRead) {
    config_test::Session run(store);
    // Stored before the session's first read, so GetData has to load this record from the store.
    SaveUtil::SetObjectValue(PlayerStatistics::DataKey, earlier);
    ASSERT_EQ(PlayerStatistics::GetData(), earlier);
  }
  // Written to the store directly, between sessions, so that no record in memory can hide or
  // overwrite the damage.
  store->SetString(PlayerStatistics::DataKey, c.storedText);

  // Without a copy the only fallback is a default record, the same as a new player's.
  const PlayerStatistics::Data expected = c.earlierRecordWasRead ? earlier : PlayerStatistics::Data{};
  {
    config_test::Session run(store);
    EXPECT_EQ(PlayerStatistics::GetData(), expected);
    // The damaged text is kept exactly as it was, so replacing the record does not destroy the
    // evidence.
    EXPECT_EQ(store->GetString(PlayerStatistics::UnreadableKey), c.storedText);
    EXPECT_TRUE(run.world().log().Contains("cannot be read"));
    // Recovery is written back during the same session; otherwise the next start would meet the
    // damaged text again.
    EXPECT_EQ(store->GetString(PlayerStatistics::DataKey), engine::ToJson(expected));
  }
  config_test::Session nextRun(store);  // the recovered record reads cleanly from now on
  EXPECT_EQ(PlayerStatistics::GetData(), expected);
  EXPECT_FALSE(nextRun.world().log().Contains("cannot be read"));
}

// Only some of these texts are broken JSON. Others parse but do not fit the record: a string or a
// bool where an int belongs, 99999999999, which is above the 32-bit limit of 2147483647, or an
// array in place of an object.
INSTANTIATE_TEST_SUITE_P(Records, CorruptRecordTest,
                         ::testing::Values(CorruptCase{"NotJson", R"({"level":3,)", true},
                                           CorruptCase{"WrongFieldType", R"({"level":"five","money":10})", true},
                                           CorruptCase{"BoolWhereAnIntBelongs", R"({"level":true})", true},
                                           CorruptCase{"IntOutOfRange", R"({"money":99999999999})", true},
                                           CorruptCase{"NotAnObject", "[1,2,3]", false},
                                           CorruptCase{"NoCopyToFallBackTo", "garbage", false}),
                         [](const ::testing::TestParamInfo<CorruptCase>& info) {
                           return std::string(info.param.name);
                         });

// --- a record that is missing or of another kind, with a good copy ---

struct OtherKindCase {
  const char* name;
  // Runs between the two sessions, on the store itself, and changes what lies under DataKey while
  // the copy stays intact.
  std::function<void(engine::KeyValueStore&)> damage;
  // Empty when nothing should be kept: a missing record or an empty text has no content worth
  // setting aside.
  std::optional<std::string> keptAside;  // what "PlayerData.unreadable" holds afterwards
};

class RecordOfAnotherKindTest : public ::testing::TestWithParam<OtherKindCase> {};

TEST_P(RecordOfAnotherKindTest, GoesOnFromTheCopyInsteadOfStartingOver) {
  auto store = engine::MakeMemoryStore();
  PlayerStatistics::Data earlier;
  earlier.level = 7;
  earlier.money = 420;
  {
    config_test::Session run(store);
    // Called with an argument, Level and Money set the value and save, which also brings the copy
    // up to date for the recovery below.
    PlayerStatistics::Level(earlier.level);
    PlayerStatistics::Money(earlier.money);
  }
  GetParam().damage(*store);
  {
    config_test::Session run(store);
    EXPECT_EQ(PlayerStatistics::GetData(), earlier);
    EXPECT_FALSE(run.world().log().Contains("NEW GAME STARTED"));
    // Presence is checked apart from content, because reading an absent key and reading an empty
    // text could look alike.
    EXPECT_EQ(store->HasKey(PlayerStatistics::UnreadableKey), GetParam().keptAside.has_value());
    if (GetParam().keptAside) {
      EXPECT_EQ(store->GetString(PlayerStatistics::UnreadableKey), *GetParam().keptAside);
    }
  }
  EXPECT_EQ(store->GetString(PlayerStatistics::DataKey), engine::ToJson(earlier));
  // The copy is the last good data here. A start that took the missing record for a new player
  // would save a default record over both keys and lose the progress for good.
  EXPECT_EQ(store->GetString(PlayerStatistics::BackupKey), engine::ToJson(earlier)) << "the copy was not overwritten";
}

// The integer is a readable value but not a text, so it is set aside in its text form, "42", while
// the other two cases leave nothing aside.
INSTANTIATE_TEST_SUITE_P(
    Records, RecordOfAnotherKindTest,
    ::testing::Values(OtherKindCase{"Missing", [](engine::KeyValueStore& s) { s.DeleteKey(PlayerStatistics::DataKey); },
                                    std::nullopt},
                      OtherKindCase{"EmptyText",
                                    [](engine::KeyValueStore& s) { s.SetString(PlayerStatistics::DataKey, ""); },
                                    std::nullopt},
                      OtherKindCase{"AnInteger",
                                    [](engine::KeyValueStore& s) { s.SetInt(PlayerStatistics::DataKey, 42); },
                                    std::string("42")}),
    [](const ::testing::TestParamInfo<OtherKindCase>& info) { return std::string(info.param.name); });

// A blob can only be put there by another program; its bytes are kept as they are.
TEST(RecordOfAnotherKindFileTest, ABlobIsKeptAsideByteForByteAndTheCopyIsUsed) {
  config_test::ScratchFolder folder("blob_record");
  const std::string file = (folder.path() / "store.sqlite").string();
  PlayerStatistics::Data earlier;
  earlier.level = 3;
  {
    auto store = engine::OpenSqliteStore(file);
    ASSERT_TRUE(store) << store.error();
    config_test::Session run(store.value());
    PlayerStatistics::Level(earlier.level);
  }
  {
    using engine::store_detail::Connection;
    // Opened once the store above is closed, and closed at the end of this block before the store
    // is opened again. It goes below the store's interface to write a blob.
    auto connection = Connection::Open(file, Connection::Mode::ReadWrite);
    ASSERT_TRUE(connection) << connection.error();
    ASSERT_TRUE(connection->Execute("UPDATE prefs SET value = x'7B0001FF' WHERE key = 'PlayerData'"));
  }
  auto store = engine::OpenSqliteStore(file);
  ASSERT_TRUE(store) << store.error();
  config_test::Session run(store.value());
  EXPECT_EQ(PlayerStatistics::GetData(), earlier);
  // The explicit length of 4 is needed because the second byte is zero; without it the expected
  // string would end after "{".
  EXPECT_EQ(store.value()->GetString(PlayerStatistics::UnreadableKey), std::string("{\0\x01\xff", 4));
  EXPECT_TRUE(run.world().log().Contains("cannot be read (it holds a value of another kind"));
}

// The copy used to be written only at start: a record lost mid-session took the session with it.
TEST(PlayerRecordCopyTest, EverySaveKeepsTheCopyCurrentSoAnUnreadableRecordLosesNothing) {
  auto store = engine::MakeMemoryStore();
  PlayerStatistics::Data played;
  {
    config_test::Session run(store);
    PlayerStatistics::UpLevel();
    PlayerStatistics::AddMoney(150, {});
    PlayerStatistics::AddUnlocked("Accessory_Cap", true);
    played = PlayerStatistics::GetData();
    // Compared while the session is still running, so the copy must have been refreshed by the
    // saves themselves and not by a later start.
    EXPECT_EQ(store->GetString(PlayerStatistics::BackupKey), store->GetString(PlayerStatistics::DataKey));
  }
  // A text cut off in the middle, as the only damage; the copy has to supply everything earned in
  // the session above.
  store->SetString(PlayerStatistics::DataKey, R"({"level":)");
  config_test::Session run(store);
  EXPECT_EQ(PlayerStatistics::GetData(), played);
}

TEST_F(PlayerStatisticsTest, AStepCommitsOnceAndItsEventsFollowTheCommit) {
  // Passes every call on to a memory store and counts the commits, so the test can tell one joint
  // write from several separate ones.
  struct CountingStore : engine::KeyValueStore {
    std::shared_ptr<engine::KeyValueStore> inner = engine::MakeMemoryStore();
    int commits = 0;
    int GetInt(const std::string& k, int d) const override { return inner->GetInt(k, d); }
    std::string GetString(const std::string& k, const std::string& d) const override { return inner->GetString(k, d); }
    bool HasKey(const std::string& k) const override { return inner->HasKey(k); }
    engine::StoreValueKind KindOf(const std::string& k) const override { return inner->KindOf(k); }
    std::string GetAsText(const std::string& k) const override { return inner->GetAsText(k); }
    engine::Status Commit(const engine::StoreBatch& batch) override {
      // Counted before the write is passed on, so a handler that runs after the commit already
      // sees the higher number.
      ++commits;
      return inner->Commit(batch);
    }
  };
  auto store = std::make_shared<CountingStore>();
  // Must come before the first PlayerStatistics call, so that the record is loaded from and saved
  // to the counting store.
  engine::Prefs::Use(store);
  PlayerStatistics::GetData();
  // Loading a missing record commits by itself, so the count is taken afterwards and later checks
  // are relative to it.
  const int afterLoad = store->commits;
  // No commit count can be -1, so this value shows that the handler has not run yet.
  int commitsWhenAnnounced = -1;
  PlayerStatistics::MoneyUpdated.Add(engine::EventKey{this, "money"},
                                     [&](int, glm::vec3) { commitsWhenAnnounced = store->commits; });
  {
    // Changes made while this object lives are gathered, and they are committed when it goes out
    // of scope. The inner braces therefore decide when the write happens.
    PlayerStatistics::OneStep step;
    PlayerStatistics::AddMoney(20, {});
    PlayerStatistics::AddKey();
    // A value outside the player record can join the same step, so both reach the store together
    // or not at all.
    step.SetInt("other", 1);
    EXPECT_EQ(store->commits, afterLoad);
    EXPECT_EQ(commitsWhenAnnounced, -1);
  }
  EXPECT_EQ(store->commits, afterLoad + 1);
  // The handler saw the count already raised by one, so a listener that reads the store finds the
  // new state.
  EXPECT_EQ(commitsWhenAnnounced, afterLoad + 1);
  EXPECT_EQ(engine::Prefs::GetInt("other"), 1);
  EXPECT_EQ(engine::Prefs::GetString(PlayerStatistics::DataKey), engine::ToJson(PlayerStatistics::GetData()));
  PlayerStatistics::AddMoney(5, {});  // the balance and the last pay-out: one commit
  EXPECT_EQ(store->commits, afterLoad + 2);
}

TEST_F(PlayerStatisticsTest, StoredKeyCountOutsideZeroToThreeIsClamped) {
  // Planted before the first read. The other fields are left out and take their defaults, so a
  // partial record still loads.
  engine::Prefs::SetString(PlayerStatistics::DataKey, R"({"keys":9})");
  EXPECT_EQ(PlayerStatistics::Keys(), 3);
  // Starting from the clamped 3, not the stored 9, one more key changes nothing.
  PlayerStatistics::AddKey();
  EXPECT_EQ(PlayerStatistics::Keys(), 3);
}

}  // namespace
