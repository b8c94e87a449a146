// The game cuts its texts by hand where it used to read them through string
// streams; each cut must give what the stream gave, piece for piece, on the
// texts where the two could part: ends, empty pieces, every blank, bytes
// past ASCII and NULs.

#include "runtime/text_split.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/text_out.hpp"

namespace rt {
namespace {

using namespace std::string_literals;

const std::vector<std::string> kTexts = {
    "",           "\n",          "\n\n",       "a",           "a\n", "a\n\n",      "\na",      "a\nb",
    "a\r\nb\r\n", " a  b\t\tc ", "\v\fx\r",    "a,,b,",       ",",   ",,",         "1,2,3,4,", "é ü\xa0x",
    "a\0b c\0"s,  "  \n  \n",    "# c\n\nx y", "echo  two  ", "\t",  "a\tb\n\tc\t"};

std::vector<std::string> streamPieces(const std::string& text, char end) {
  std::istringstream in(text);
  std::vector<std::string> pieces;
  for (std::string piece; std::getline(in, piece, end);) pieces.push_back(piece);
  return pieces;
}

std::vector<std::string> streamWords(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::vector<std::string> copies(const std::vector<std::string_view>& views) {
  return {views.begin(), views.end()};
}

TEST(TextSplit, CutsAsAStreamReads) {
  for (const std::string& text : kTexts) {
    SCOPED_TRACE(::testing::PrintToString(text));
    EXPECT_EQ(copies(piecesEndedBy(text)), streamPieces(text, '\n'));
    EXPECT_EQ(copies(piecesEndedBy(text, ',')), streamPieces(text, ','));
    EXPECT_EQ(wordsOf(text), streamWords(text));
  }
}

TEST(TextSplit, SplitAtKeepsEveryPiece) {
  struct Case {
    std::string text;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {"", {""}}, {"a", {"a"}}, {"a|", {"a", ""}}, {"|", {"", ""}}, {"a||b", {"a", "", "b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(copies(splitAt(c.text, '|')), c.pieces) << c.text;
}

TEST(TextOut, WritesWholeNumbersAsAStreamDoes) {
  std::ostringstream stream;
  StringOut out;
  const auto both = [&](auto n) {
    stream << n << ' ';
    out << n << ' ';
  };
  both(0);
  both(-1);
  both(INT_MIN);
  both(INT_MAX);
  both(LLONG_MIN);
  both(ULLONG_MAX);
  both(std::size_t{42});
  both(std::int16_t{-7});
  out << 'x' << "yz" << std::string("w") << std::string_view("v");
  stream << 'x' << "yz" << std::string("w") << std::string_view("v");
  EXPECT_EQ(out.str(), stream.str());
}

}  // namespace
}  // namespace rt
