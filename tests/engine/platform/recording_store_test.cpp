// The save seen by a session recorder: the first look at each key reports what it held, whatever
// kind it is read as; keys the session wrote first are its own and report nothing.
#include "engine/platform/recording_store.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(RecordingStore, TheFirstLookAtAKeyReportsWhatItHeldThen) {
  auto behind = MakeMemoryStore();
  behind->SetInt("level", 5);
  behind->SetInt("one", 1);  // reads the same as a default of 1: still told apart from absent
  behind->SetString("name", "Bo");
  behind->SetString("blank", "");
  behind->SetString("dash", "-");
  std::vector<SavedValue> reports;
  RecordingStore store(behind, [&](const SavedValue& v) { reports.push_back(v); });

  EXPECT_EQ(store.GetInt("level", 0), 5);
  EXPECT_EQ(store.GetInt("level", 0), 5);
  EXPECT_EQ(store.GetString("level", "x"), "x");
  EXPECT_EQ(store.GetInt("one", 1), 1);
  EXPECT_EQ(store.GetInt("name", 9), 9) << "read as the wrong kind: the default, and the report says text";
  EXPECT_EQ(store.GetString("blank", "?"), "");
  EXPECT_FALSE(store.HasKey("missing"));
  EXPECT_EQ(store.GetString("dash", ""), "-");
  store.SetInt("written", 1);
  EXPECT_EQ(store.GetInt("written", 0), 1);
  store.DeleteKey("level");
  store.DeleteAll();
  EXPECT_EQ(store.GetInt("after", 3), 3);

  struct Expected {
    const char* key;
    SavedValue::Kind kind;
    int intValue;
    const char* text;
  };
  const Expected expected[] = {
      {"level", SavedValue::Kind::Int, 5, ""},      {"one", SavedValue::Kind::Int, 1, ""},
      {"name", SavedValue::Kind::Text, 0, "Bo"},    {"blank", SavedValue::Kind::Text, 0, ""},
      {"missing", SavedValue::Kind::Absent, 0, ""}, {"dash", SavedValue::Kind::Text, 0, "-"},
  };
  ASSERT_EQ(reports.size(), std::size(expected));
  for (size_t i = 0; i < reports.size(); ++i) {
    EXPECT_EQ(reports[i].key, expected[i].key);
    EXPECT_EQ(reports[i].kind, expected[i].kind) << expected[i].key;
    EXPECT_EQ(reports[i].intValue, expected[i].intValue) << expected[i].key;
    EXPECT_EQ(reports[i].text, expected[i].text) << expected[i].key;
  }
  EXPECT_FALSE(behind->HasKey("name")) << "every write went through";
}

}  // namespace
