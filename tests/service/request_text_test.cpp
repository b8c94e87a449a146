// Reading what clients send: saves, names, link codes, revision tags and
// run bodies, each refused in words a client developer can act on.

#include "service/request_text.hpp"

#include <gtest/gtest.h>

namespace nevoria::service {
namespace {

// The wording of the version decides: 999999999 is the last revision taken and 1000000000 is
// refused. Beyond that, the whole text has to be readable, since stray text after a good version,
// an unreadable balance in another section or a broken UTF-8 sequence refuses the save all the
// same.
TEST(RequestText, ASaveIsWhatTheGamesReaderTakesWhole) {
  struct Case {
    const char* what;
    // A std::string rather than a char pointer, because the NUL row needs its length of 19: a
    // plain literal would stop at the 18 characters before the NUL and turn into a valid save.
    std::string text;
    bool ok;
    // Compared only where ok is true; the 0 in the refused rows is a filler.
    long long version;
  };
  const Case cases[] = {
      {"the game's own file", "[cloud]\nversion=12\n[rewards]\nlastopen=\"5/1/2020/\"\n[store]\nbalance=80\n",
       true, 12},
      {"CRLF lines", "[cloud]\r\nversion=3\r\n", true, 3},
      {"the largest revision", "[cloud]\nversion=999999999\n", true, 999999999},
      {"past the largest revision", "[cloud]\nversion=1000000000\n", false, 0},
      {"no cloud section", "[store]\nbalance=80\n", false, 0},
      {"a version in another section", "[store]\nversion=3\n", false, 0},
      {"a revision quoted (the reader takes it as the number)", "[cloud]\nversion=\"3\"\n", true, 3},
      {"a revision that is a word", "[cloud]\nversion=\"three\"\n", false, 0},
      {"a fraction", "[cloud]\nversion=2.5\n", false, 0},
      {"garbage after the keys", "[cloud]\nversion=1\n%%%\n", false, 0},
      {"a header without its bracket", "[cloud\nversion=1\n", false, 0},
      {"a key outside any section", "version=1\n[cloud]\nversion=1\n", false, 0},
      {"a balance the game cannot read", "[cloud]\nversion=1\n[store]\nbalance=1,234\n", false, 0},
      {"a flag written as a word", "[cloud]\nversion=1\n[store]\nno_ads=yes\n", false, 0},
      {"a key the game does not know, as text", "[cloud]\nversion=1\n[extra]\nnote=\"hola\"\n", true, 1},
      {"a NUL byte", std::string("[cloud]\nversion=1\n\0", 19), false, 0},
      {"an overlong UTF-8 form", "[cloud]\nversion=1\n[x]\nk=\"\xc0\xaf\"\n", false, 0},
      {"a UTF-16 surrogate", "[cloud]\nversion=1\n[x]\nk=\"\xed\xa0\x80\"\n", false, 0},
      {"a cut UTF-8 sequence", "[cloud]\nversion=1\n[x]\nk=\"\xe2\x82", false, 0},
  };
  for (const Case& c : cases) {
    const SaveCheck check = checkSave(c.text);
    EXPECT_EQ(check.ok, c.ok) << c.what << ": " << check.error;
    if (c.ok) {
      EXPECT_EQ(check.version, c.version) << c.what;
    } else {
      EXPECT_FALSE(check.error.empty()) << c.what;
    }
  }
}

// A tag is one quoted run of digits from 0 to 999999999. The bare number, the weak form with W/
// and a list of two tags give nullopt, so a caller cannot mistake them for a revision.
TEST(RequestText, RevisionTags) {
  const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
      {"\"0\"", 0},
      {"\"42\"", 42},
      {"\"999999999\"", 999999999},
      {"42", std::nullopt},
      {"W/\"42\"", std::nullopt},
      {"\"\"", std::nullopt},
      {"\"-1\"", std::nullopt},
      {"\"1000000000\"", std::nullopt},
      {"\"1\", \"2\"", std::nullopt},
      {"\"4 2\"", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [tag, revision] : cases) EXPECT_EQ(revisionTag(tag), revision) << tag;
}

// Spaces and hyphens are dropped, and exactly eight ASCII digits must remain. The code has to
// arrive as a JSON string: as a number, 04812093 would already have lost its leading zero, so
// 4812093 is refused and not padded.
TEST(RequestText, LinkCodesAsTypedOnANumberPad) {
  const std::pair<nlohmann::json, std::optional<std::string>> cases[] = {
      {"04812093", "04812093"},   {"0481 2093", "04812093"},   {" 0481-2093 ", "04812093"},
      {"0481209", std::nullopt},  {"048120931", std::nullopt}, {"0481209a", std::nullopt},
      {"٠٤٨١٢٠٩٣", std::nullopt},  // other digits than ASCII's
      {4812093, std::nullopt},    {nullptr, std::nullopt},     {"", std::nullopt},
  };
  for (const auto& [typed, code] : cases) EXPECT_EQ(linkCode(typed), code) << typed.dump();
}

// Length is counted in characters after trimming, so sixteen two-byte letters pass with 32 bytes
// and a seventeenth fails. Control characters and invisible marks, such as those that turn the
// text direction, are refused wherever they stand.
TEST(RequestText, BoardNames) {
  // The byte escapes are cut off from the words after them because a hex escape takes in every hex
  // digit that follows: joined to "bom", \xbf would be read as \xbfb.
  const std::pair<nlohmann::json, std::optional<std::string>> cases[] = {
      {"Ana", "Ana"},
      {"  Ana  ", "Ana"},
      {"Papá Noel 🎅🎄", "Papá Noel 🎅🎄"},
      {"ñññññññññññññññň", "ñññññññññññññññň"},  // 16 characters, 32 bytes
      {"ñññññññññññññññňñ", std::nullopt},       // 17
      {"", std::nullopt},
      {" ", std::nullopt},
      {"line\nbreak", std::nullopt},
      {"\x7f", std::nullopt},
      {"\xc2\x85next line", std::nullopt},  // a C1 control
      {"\xe2\x80\x8f"
       "rtl mark",
       std::nullopt},
      {"\xe2\x81\xa6"
       "isolate",
       std::nullopt},
      {"\xef\xbb\xbf"
       "bom",
       std::nullopt},
      {42, std::nullopt},
      {nlohmann::json::array({"Ana"}), std::nullopt},
  };
  for (const auto& [value, name] : cases) {
    std::string error;
    EXPECT_EQ(boardName(value, error), name) << value.dump();
    // The error is empty exactly when a name comes back; it is declared inside the loop so that
    // one row's message cannot pass for the next one's.
    EXPECT_EQ(error.empty(), name.has_value()) << value.dump();
  }
}

// Only the shape of the body is judged: "x" passes as a replay, and unknown keys are ignored
// unless they nest too deeply. The score must be a whole number from zero up that fits;
// 18446744073709551615, the largest unsigned 64-bit value, is refused.
TEST(RequestText, RunBodies) {
  struct Case {
    const char* body;
    bool ok;
  };
  const Case cases[] = {
      {R"({"name": "Ana", "score": 22, "replay": "start rTrineoExtremo\n"})", true},
      {R"({"name": "Ana", "score": 22, "replay": "x", "more": [1, 2]})", true},
      {R"({"name": "Ana", "score": -1, "replay": "x"})", false},
      {R"({"name": "Ana", "score": 2.5, "replay": "x"})", false},
      {R"({"name": "Ana", "score": "22", "replay": "x"})", false},
      {R"({"name": "Ana", "score": 18446744073709551615, "replay": "x"})", false},
      {R"({"name": "Ana", "score": 22})", false},
      {R"({"score": 22, "replay": "x"})", false},
      {R"([{"name": "Ana", "score": 22, "replay": "x"}])", false},
      {R"({"name": "Ana", "score": 22, "replay": "x")", false},
      {R"({"name": "Ana", "score": 22, "replay": "x", "deep": [[[[[[[[[[1]]]]]]]]]]})", false},
      {"{\"name\": \"\xff\", \"score\": 22, \"replay\": \"x\"}", false},
      {"", false},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto run = readRunRequest(c.body, error);
    EXPECT_EQ(run.has_value(), c.ok) << c.body << ": " << error;
    EXPECT_EQ(error.empty(), c.ok) << c.body;
  }
}

}  // namespace
}  // namespace nevoria::service
