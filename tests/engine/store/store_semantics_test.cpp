// The same table of cases over every store: the memory store, the SQLite store, and the SQLite
// store closed and reopened between writing and reading.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "engine/store/store.h"
#include "tests/engine/store/temp_folder.h"

namespace {

using engine::KeyValueStore;
using store_tests::TempFolder;

// One way to run the cases. Reopening makes sense only for a store on file, since a second memory
// store would start empty.
struct Backend {
  const char* name;
  bool onFile;
  bool reopenBeforeReading;
  friend void PrintTo(const Backend& b, std::ostream* os) { *os << b.name; }
};

const Backend kBackends[] = {
    {"Memory", false, false},
    {"Sqlite", true, false},
    {"SqliteReopened", true, true},
};

// One series of writes and what key "k" must give afterwards. Both getters are checked in every
// case: the one of the wrong kind has to return its default, not a converted value.
struct ValueCase {
  const char* name;
  std::function<void(KeyValueStore&)> write;
  int expectedInt;             // GetInt("k", kIntDefault)
  std::string expectedString;  // GetString("k", kStringDefault)
  bool hasKey;
  friend void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }
};

// No case writes this number or the string below, so getting one of them back always means that
// the getter found nothing of its kind.
constexpr int kIntDefault = -7;
// This string and the next must be defined above kValueCases: objects in one file are initialised
// in order, and the table copies them.
const std::string kStringDefault = "none";
// The length is passed because the zero byte would otherwise end the string after the first
// letter. The byte 0xFF never occurs in valid UTF-8, so a store that checks or converts text would
// fail here.
const std::string kOddBytes("a\0b\xff\xc3\xa9 \n", 7);

const ValueCase kValueCases[] = {
    {"Missing", [](KeyValueStore&) {}, kIntDefault, kStringDefault, false},
    {"Int", [](KeyValueStore& s) { s.SetInt("k", 42); }, 42, kStringDefault, true},
    {"ZeroIsAValueNotADefault", [](KeyValueStore& s) { s.SetInt("k", 0); }, 0, kStringDefault, true},
    {"IntMin", [](KeyValueStore& s) { s.SetInt("k", INT_MIN); }, INT_MIN, kStringDefault, true},
    {"IntMax", [](KeyValueStore& s) { s.SetInt("k", INT_MAX); }, INT_MAX, kStringDefault, true},
    {"String", [](KeyValueStore& s) { s.SetString("k", "hi"); }, kIntDefault, "hi", true},
    {"NumericTextStaysText", [](KeyValueStore& s) { s.SetString("k", "12"); }, kIntDefault, "12", true},
    {"EmptyString", [](KeyValueStore& s) { s.SetString("k", ""); }, kIntDefault, "", true},
    {"BytesKeptExactly", [](KeyValueStore& s) { s.SetString("k", kOddBytes); }, kIntDefault, kOddBytes, true},
    {"IntReplacesString",
     [](KeyValueStore& s) {
       s.SetString("k", "x");
       s.SetInt("k", 5);
     },
     5, kStringDefault, true},
    {"StringReplacesInt",
     [](KeyValueStore& s) {
       s.SetInt("k", 5);
       s.SetString("k", "x");
     },
     kIntDefault, "x", true},
    {"Overwritten",
     [](KeyValueStore& s) {
       s.SetInt("k", 1);
       s.SetInt("k", 2);
     },
     2, kStringDefault, true},
    {"Deleted",
     [](KeyValueStore& s) {
       s.SetInt("k", 1);
       s.DeleteKey("k");
     },
     kIntDefault, kStringDefault, false},
    {"DeletingAMissingKeyDoesNothing", [](KeyValueStore& s) { s.DeleteKey("k"); }, kIntDefault, kStringDefault, false},
    {"DeletingAnotherKeyLeavesThisOne",
     [](KeyValueStore& s) {
       s.SetInt("k", 3);
       // Keys that differ only in case or by a trailing space are separate. A store that folded or
       // trimmed them would overwrite the 3 or delete it together with "K".
       s.SetInt("K", 4);
       s.SetInt("k ", 5);
       s.DeleteKey("K");
     },
     3, kStringDefault, true},
    {"DeleteAll",
     [](KeyValueStore& s) {
       s.SetInt("k", 1);
       s.SetString("other", "y");
       s.DeleteAll();
     },
     kIntDefault, kStringDefault, false},
    // Batches: the final effect of their changes in order, committed at once.
    {"BatchLastChangeOfAKeyWins",
     [](KeyValueStore& s) {
       // Traced in order, "k" is 1, then gone, then 6. Grouping the changes by type, for example
       // running deletions last, would lose the 6.
       s.Commit(engine::StoreBatch().SetInt("k", 1).SetString("other", "x").DeleteKey("k").SetInt("k", 6));
     },
     6, kStringDefault, true},
    {"BatchDeleteAllClearsWhatCameBeforeIt",
     [](KeyValueStore& s) {
       s.SetString("k", "old");
       // DeleteAll removes both the "old" value in the store and the 1 set earlier in the same
       // batch, but not the string that follows it.
       s.Commit(engine::StoreBatch().SetInt("k", 1).DeleteAll().SetString("k", "new"));
     },
     kIntDefault, "new", true},
    {"BatchEndingInDeleteAll",
     [](KeyValueStore& s) {
       s.SetInt("k", 3);
       // The 3 already committed and the 1 in the batch must both be gone, so a pending write may
       // not outlive a later DeleteAll.
       s.Commit(engine::StoreBatch().SetInt("k", 1).DeleteAll());
     },
     kIntDefault, kStringDefault, false},
    {"MergedBatchesActInOrder",
     [](KeyValueStore& s) {
       auto first = engine::StoreBatch().SetInt("k", 1).SetInt("j", 2);
       // The merged batch sets "k" and "j", clears everything, then sets "k" to "late". Were the
       // second batch put first, "k" would end as 1.
       s.Commit(first.Merge(engine::StoreBatch().DeleteAll().SetString("k", "late")));
     },
     kIntDefault, "late", true},
    {"WrittenAgainAfterDeleteAll",
     [](KeyValueStore& s) {
       s.SetString("k", "old");
       s.DeleteAll();
       s.SetString("k", "new");
     },
     kIntDefault, "new", true},
};

// Runs every case on every backend, with a new fixture and so a new folder for each pair.
class StoreSemantics : public testing::TestWithParam<std::tuple<Backend, ValueCase>> {
 protected:
  // Can be called twice in one test: on file it opens the same path again and finds the earlier
  // values, while a memory backend gets a new empty store.
  std::shared_ptr<KeyValueStore> Open() {
    if (!backend().onFile) return engine::MakeMemoryStore();
    auto opened = engine::OpenSqliteStore(folder_.File("prefs.db"));
    EXPECT_TRUE(opened) << opened.error();
    return opened ? opened.value() : nullptr;
  }
  const Backend& backend() const { return std::get<0>(GetParam()); }
  const ValueCase& valueCase() const { return std::get<1>(GetParam()); }

 private:
  // Outlives the store, which is a local variable of the test body, so the file is closed before
  // its folder goes away.
  TempFolder folder_;
};

TEST_P(StoreSemantics, ReadsBackWhatWasWrittenAsTheKindItWasWrittenAs) {
  auto store = Open();
  ASSERT_TRUE(store);
  valueCase().write(*store);
  if (backend().reopenBeforeReading) {
    // The old store is let go before the new one opens. With the assignment alone both would be
    // open for a moment, and the test would not show that closing keeps the data.
    store.reset();
    store = Open();
    ASSERT_TRUE(store);
  }
  EXPECT_EQ(store->GetInt("k", kIntDefault), valueCase().expectedInt);
  EXPECT_EQ(store->GetString("k", kStringDefault), valueCase().expectedString);
  EXPECT_EQ(store->HasKey("k"), valueCase().hasKey);
  // No case stores the defaults, so the expectations tell the kind apart.
  const bool isInt = valueCase().expectedInt != kIntDefault;
  // A missing key is ruled out first, because its expected integer is the default and it would
  // otherwise be taken for a string.
  const auto kind = !valueCase().hasKey ? engine::StoreValueKind::Missing
                    : isInt             ? engine::StoreValueKind::Int
                                        : engine::StoreValueKind::String;
  EXPECT_EQ(store->KindOf("k"), kind);
  // An integer is expected in decimal, so 42 reads as "42" and INT_MIN keeps its sign, while a
  // string is expected byte for byte.
  const std::string text = !valueCase().hasKey ? ""
                           : isInt             ? std::to_string(valueCase().expectedInt)
                                               : valueCase().expectedString;
  EXPECT_EQ(store->GetAsText("k"), text);
}

INSTANTIATE_TEST_SUITE_P(Table, StoreSemantics,
                         testing::Combine(testing::ValuesIn(kBackends), testing::ValuesIn(kValueCases)),
                         [](const auto& info) {
                           // Joins both names, as in SqliteReopened_IntMax, so a failure tells the
                           // backend and the case at once.
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
