/*
 * Turns records into JSON text and back, and checks the messages produced when that fails.
 * FromJson works in two stages, and the start of a message tells which one failed: "not valid JSON
 * at" for text that does not parse, "JSON does not match the record" for a value of the wrong
 * kind. The records declared first supply the field types under test: numbers, text, nested
 * records, lists, maps and two sorts of enum. Failures are expected as a Result that holds an
 * error, never as an exception. The parameterised suites compare wording and positions, so
 * changing a message in the JSON code means changing the tables here.
 */
#include "engine/json/json.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace records {

// Stored as its number. The gaps matter: Delighted must be written as 5, its value, and not as 2,
// its position.
enum class Mood { Calm = 0, Grumpy = 2, Delighted = 5 };

// An enum stored by name: a number is not one of its names.
enum class Stage { Cut, Dye };
// Lives in the namespace of Stage so that argument-dependent lookup finds it when a record with a
// Stage field is read. It reports bad input by throwing; FromJson catches that and puts the
// field's name in front, giving "field 'stage': not a stage name".
inline void from_json(const engine::Json& j, Stage& stage) {
  if (!j.is_string() || (j != "Cut" && j != "Dye")) throw std::invalid_argument("not a stage name");
  stage = j == "Cut" ? Stage::Cut : Stage::Dye;
}

struct Recipe {
  std::map<std::string, int> counts;
  std::map<std::string, float> weights;
  Stage stage = Stage::Cut;
};
BARBER_JSON_RECORD(Recipe, counts, weights, stage)

struct Tool {
  std::string id;
  int uses = 0;
  // Needed by Visit as well: its defaulted comparison would be deleted if Tool could not be
  // compared.
  bool operator==(const Tool&) const = default;
};
BARBER_JSON_RECORD(Tool, id, uses)

struct Visit {
  int level = 0;
  std::string name;
  bool tipped = false;
  float score = 0.f;
  Mood mood = Mood::Calm;
  std::vector<int> stars;
  std::vector<Tool> tools;
  Tool favourite;
  bool operator==(const Visit&) const = default;
};
BARBER_JSON_RECORD(Visit, level, name, tipped, score, mood, stars, tools, favourite)

}  // namespace records

namespace {

using engine::FromJson;
using engine::ParseJson;
using engine::ToJson;
using records::Visit;

TEST(JsonRecord, WritesOneCompactObjectInDeclarationOrderAndReadsItBack) {
  // The quotes inside the name check escaping, and 0.5 is exact in binary, so the float can be
  // compared for equality after the round trip. The fields are filled by position, so a new field
  // in Visit shifts the values here.
  Visit visit{7,      "Ann \"Scissors\"",          true,          0.5f, records::Mood::Delighted,
              {3, 1}, {{"razor", 2}, {"comb", 0}}, {"clipper", 9}};
  std::string text = ToJson(visit);
  EXPECT_EQ(text, R"({"level":7,"name":"Ann \"Scissors\"","tipped":true,"score":0.5,"mood":5,"stars":[3,1],)"
                  R"("tools":[{"id":"razor","uses":2},{"id":"comb","uses":0}],"favourite":{"id":"clipper","uses":9}})");
  auto back = FromJson<Visit>(text);
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(back.value(), visit);
}

TEST(JsonRecord, MissingFieldsKeepTheirDefaultsAndUnknownFieldsAreIgnored) {
  // Defaults hold at each depth: `favourite` is present but names only `uses`, so its `id` stays
  // empty and is not an error.
  auto back = FromJson<Visit>(R"({"name":"Bo","extra":[1,2],"favourite":{"uses":4}})");
  ASSERT_TRUE(back) << back.error();
  Visit expected;
  expected.name = "Bo";
  expected.favourite.uses = 4;
  EXPECT_EQ(back.value(), expected);
}

TEST(JsonRecord, InvalidUtf8IsWrittenWithReplacementCharactersInsteadOfThrowing) {
  // The byte 0xFF cannot occur in UTF-8. It is written as the replacement character U+FFFD, whose
  // UTF-8 bytes are EF BF BD, so this text does not read back as the same string.
  records::Tool tool{"bad\xff", 1};
  std::string text;
  ASSERT_NO_THROW(text = ToJson(tool));
  EXPECT_EQ(text, "{\"id\":\"bad\xEF\xBF\xBD\",\"uses\":1}");
}

struct WrongTypeCase {
  const char* text;
  const char* message;
  // GoogleTest finds this through the argument's type and prints the JSON text for a failing case,
  // where it would otherwise print the bytes of the struct.
  friend void PrintTo(const WrongTypeCase& c, std::ostream* os) { *os << c.text; }
};

class JsonRecordWrongType : public testing::TestWithParam<WrongTypeCase> {};

TEST_P(JsonRecordWrongType, FailsWithAMessageNamingTheField) {
  // Declared outside ASSERT_NO_THROW, because a variable made inside the macro would not outlive
  // it. It starts as a success, so the failure checked next can come only from the assignment.
  engine::Result<Visit> result = Visit{};
  ASSERT_NO_THROW(result = FromJson<Visit>(GetParam().text));
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error(), std::string("JSON does not match the record: ") + GetParam().message);
}

// The path in a message grows with the nesting: `stars[1]` for a list entry, `tools[1].uses` for a
// field of a record in a list, and no path at all when the outermost value is wrong. 4294967296 is
// 2^32, which would silently become 0 if cut to 32 bits; 1e300 fits a double but not a float.
// Nothing is converted between kinds: "3" and true are no integers, and 1 is no bool.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonRecordWrongType,
    testing::Values(WrongTypeCase{R"({"level":"3"})", R"(field 'level': expected an integer, got string "3")"},
                    WrongTypeCase{R"({"level":true})", "field 'level': expected an integer, got true"},
                    WrongTypeCase{R"({"level":1.5})", "field 'level': expected an integer, got 1.5"},
                    WrongTypeCase{R"({"level":4294967296})", "field 'level': number 4294967296 is out of range"},
                    WrongTypeCase{R"({"name":12})", "field 'name': expected a string, got 12"},
                    WrongTypeCase{R"({"tipped":1})", "field 'tipped': expected true or false, got 1"},
                    WrongTypeCase{R"({"score":"high"})", R"(field 'score': expected a number, got string "high")"},
                    WrongTypeCase{R"({"score":1e300})", "field 'score': number 1e+300 is out of range"},
                    WrongTypeCase{R"({"mood":"calm"})", R"(field 'mood': expected an integer, got string "calm")"},
                    WrongTypeCase{R"({"stars":[1,null]})", "field 'stars[1]': expected an integer, got null"},
                    WrongTypeCase{R"({"stars":{}})", "field 'stars': expected an array, got an object"},
                    WrongTypeCase{R"({"tools":[{"id":"a"},{"uses":"x"}]})",
                                  R"(field 'tools[1].uses': expected an integer, got string "x")"},
                    WrongTypeCase{R"({"favourite":[]})", "field 'favourite': expected an object, got an array"},
                    WrongTypeCase{R"([1,2])", "expected an object, got an array"}));

// Maps of names and enums with their own names are read as strictly as plain fields.
struct RecipeCase {
  const char* text;
  const char* message;
  friend void PrintTo(const RecipeCase& c, std::ostream* os) { *os << c.text; }
};

class JsonRecordStrictMembers : public testing::TestWithParam<RecipeCase> {};

// Map keys join the path like field names do: entry "b" of `counts` is reported as 'counts.b'.
TEST_P(JsonRecordStrictMembers, FailsWithAMessageNamingTheMember) {
  auto result = FromJson<records::Recipe>(GetParam().text);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error(), std::string("JSON does not match the record: ") + GetParam().message);
}

// 1e30 is a whole number, but it is parsed as a floating-point value and so fails as "expected an
// integer", not as out of range. 1e308 is close to the largest double and far above the largest
// float, about 3.4e38. Numbers in messages are printed anew, which is why 1e30 appears as 1e+30.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonRecordStrictMembers,
    testing::Values(
        // 4294967618 is 2^32 + 322: a lenient conversion reads it as 322.
        RecipeCase{R"({"counts":{"a":1,"b":4294967618}})", "field 'counts.b': number 4294967618 is out of range"},
        RecipeCase{R"({"counts":{"a":1e30}})", "field 'counts.a': expected an integer, got 1e+30"},
        RecipeCase{R"({"counts":{"a":2.5}})", "field 'counts.a': expected an integer, got 2.5"},
        RecipeCase{R"({"counts":[1]})", "field 'counts': expected an object, got an array"},
        RecipeCase{R"({"weights":{"w":1e308}})", "field 'weights.w': number 1e+308 is out of range"},
        RecipeCase{R"({"stage":1})", "field 'stage': not a stage name"}));

TEST(JsonRecord, MapsAndNamedEnumsReadBack) {
  auto back = FromJson<records::Recipe>(R"({"counts":{"a":1,"b":-2},"weights":{"w":0.5},"stage":"Dye"})");
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(back->counts, (std::map<std::string, int>{{"a", 1}, {"b", -2}}));
  EXPECT_EQ(back->weights.at("w"), 0.5f);
  EXPECT_EQ(back->stage, records::Stage::Dye);
}

// Copying, writing and converting a tree recurse once per level: deep text is refused unparsed.
TEST(JsonDepth, NestingDeeperThanTheLimitIsRefusedWithItsPosition) {
  // Writes all the openings, then all the closings. One repeat of the second pattern below opens
  // an object and an array, so it goes two levels deeper each time.
  const auto nested = [](int depth, const std::string& open, const std::string& close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
  };
  // The limit itself is still accepted; one level more is refused.
  EXPECT_TRUE(ParseJson(nested(engine::kMaxJsonDepth, "[", "]")));
  EXPECT_FALSE(ParseJson(nested(engine::kMaxJsonDepth + 1, "[", "]")));
  for (const auto& [open, close] : {std::pair{"[", "]"}, std::pair{"{\"k\":[", "]}"}}) {
    const std::string text = "\n" + nested(200000, open, close);
    engine::Result<engine::Json> parsed = engine::Json{};
    ASSERT_NO_THROW(parsed = ParseJson(text));
    ASSERT_FALSE(parsed);
    EXPECT_EQ(parsed.error().rfind("refused at line 2, column ", 0), 0u) << parsed.error();
    EXPECT_NE(parsed.error().find("deeper than 64 levels"), std::string::npos) << parsed.error();
  }
  // Brackets inside strings are text, not nesting.
  EXPECT_TRUE(ParseJson("[\"" + std::string(1000, '[') + "\\\"\"]"));
}

struct MalformedCase {
  const char* text;
  const char* position;
  // Printed with escapes, so that a text with line breaks, or an empty one, stays readable in the
  // test output.
  friend void PrintTo(const MalformedCase& c, std::ostream* os) { *os << testing::PrintToString(std::string(c.text)); }
};

class JsonMalformed : public testing::TestWithParam<MalformedCase> {};

TEST_P(JsonMalformed, FailsWithTheLineAndColumnWhereTheTextBreaks) {
  engine::Result<engine::Json> parsed = engine::Json{};
  ASSERT_NO_THROW(parsed = ParseJson(GetParam().text));
  ASSERT_FALSE(parsed);
  // Searching backwards from position 0 can match only at the start, so this is a "begins with"
  // test that leaves the parser's own reason free.
  EXPECT_EQ(parsed.error().rfind(std::string("not valid JSON at ") + GetParam().position + ": ", 0), 0u)
      << parsed.error();
  // The reason follows the position, without nlohmann's own prefix or position.
  EXPECT_EQ(parsed.error().find("json.exception"), std::string::npos) << parsed.error();
  // The message's own "at line" begins at index 15. Starting the search at 20 skips it and finds
  // only a second position repeated in the reason.
  EXPECT_EQ(parsed.error().find("at line", 20), std::string::npos) << parsed.error();
}

INSTANTIATE_TEST_SUITE_P(Cases, JsonMalformed,
                         testing::Values(MalformedCase{"{\n  \"a\": 1,\n  \"b\": nope\n}", "line 3, column 9"},
                                         MalformedCase{"{\"a\":1}}", "line 1, column 8"},
                                         MalformedCase{"{\"a\":\n", "line 2, column 1"},
                                         MalformedCase{"", "line 1, column 1"},
                                         MalformedCase{"plain words", "line 1, column 1"}));

TEST(JsonMalformed, RecordReadingReportsTheParseFault) {
  // The second comma is the 13th character. The fault must arrive with the parser's prefix, not as
  // a record mismatch.
  auto result = FromJson<Visit>("{\"level\": 3,,}");
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().rfind("not valid JSON at line 1, column 13: ", 0), 0u) << result.error();
}

TEST(JsonMalformed, ANumberTooLargeForADoubleFailsWithAMessage) {
  engine::Result<engine::Json> parsed = engine::Json{};
  // The text follows the JSON grammar, but 1e999 exceeds the largest double, about 1.8e308. It
  // must fail, not turn into infinity.
  ASSERT_NO_THROW(parsed = ParseJson("[1e999]"));
  ASSERT_FALSE(parsed);
  EXPECT_NE(parsed.error().find("not valid JSON"), std::string::npos) << parsed.error();
}

}  // namespace
