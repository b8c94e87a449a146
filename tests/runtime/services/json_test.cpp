// The JSON reader takes what the service sends and nothing else: whole,
// valid texts only, bounded in depth, so hostile answers give nothing.

#include "runtime/services/json.hpp"

#include <gtest/gtest.h>

#include <string>

namespace rt {
namespace {

TEST(JsonTest, ItReadsTheServicesAnswers) {
  const auto v = JsonValue::parse(
      R"( {"entries": [{"rank": 1, "name": "Ana \u00f1 \ud83c\udf85", "score": 412, "run": "9f2c"}],)"
      R"( "you": null, "ok": true, "code": "04812093", "n": -1.5e2} )");
  ASSERT_TRUE(v);
  ASSERT_EQ(v->member("entries")->elements().size(), 1U);
  const JsonValue& row = v->member("entries")->elements()[0];
  EXPECT_EQ(row.text("name"), "Ana \xc3\xb1 \xf0\x9f\x8e\x85");
  EXPECT_EQ(row.number("score"), 412);
  EXPECT_EQ(row.id("run"), "9f2c");
  EXPECT_EQ(row.id("rank"), "1");
  EXPECT_EQ(v->text("code"), "04812093");  // a code stays text: its leading 0 is kept
  EXPECT_EQ(v->number("n"), -150);
  EXPECT_EQ(v->member("you")->kind(), JsonValue::Kind::Null);
  EXPECT_FALSE(v->text("score"));   // absent
  EXPECT_FALSE(row.text("score"));  // a number, not a text
}

TEST(JsonTest, AnythingButWholeValidJsonGivesNothing) {
  const std::string deep =
      std::string(JsonValue::kMaxDepth + 2, '[') + std::string(JsonValue::kMaxDepth + 2, ']');
  const char* bad[] = {
      "",
      "{",
      R"({"a": 1,})",
      R"({"a" 1})",
      R"({"a": 1} trailing)",
      R"({"a": "unterminated})",
      "{\"a\": \"a raw\nnewline\"}",
      R"({"a": "\x"})",
      R"({"a": "\ud83c"})",
      R"({"a": 01x})",
      R"({"a": 1e999})",
      R"({'a': 1})",
      "<html>Bad gateway</html>",
  };
  for (const char* text : bad) EXPECT_FALSE(JsonValue::parse(text)) << text;
  EXPECT_FALSE(JsonValue::parse(deep));
}

TEST(JsonTest, QuotedTextReadsBackAsItWas) {
  for (const std::string& s : {std::string("plain"), std::string("quote \" and \\ slash"),
                               std::string("line\nbreak\ttab\x01"), std::string("ñ 🎅")}) {
    const auto v = JsonValue::parse("{\"x\":" + jsonQuote(s) + "}");
    ASSERT_TRUE(v) << s;
    EXPECT_EQ(v->text("x"), s);
  }
}

}  // namespace
}  // namespace rt
