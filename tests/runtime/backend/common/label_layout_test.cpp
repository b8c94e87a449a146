// How the words of an image fit its box: line breaks kept, wrapping at
// spaces, shrinking a point at a time down to six points.

#include "runtime/backend/common/label_layout.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rt {
namespace {

// Every character is half the size wide; lines are the size apart.
class HalfWidth : public TextMeasure {
 public:
  [[nodiscard]] double width(const std::string& text, int size) const override {
    return static_cast<double>(text.size()) * size / 2;
  }
  [[nodiscard]] double lineHeight(int size) const override { return size; }
};

TEST(LabelLayout, WordsFitTheBoxAtTheLargestSizeThatWorks) {
  struct Case {
    const char* what;
    std::string text;
    double boxW, boxH;
    int start;
    int size;
    std::vector<std::string> lines;
  };
  for (const Case& c : {
           Case{"fits at once", "Store", 100, 40, 20, 20, {"Store"}},
           Case{"wraps at a space", "Story Mode", 60, 40, 20, 20, {"Story", "Mode"}},
           Case{"keeps its line breaks", "You win!\nHo ho ho", 200, 60, 20, 20, {"You win!", "Ho ho ho"}},
           Case{"shrinks until the block fits", "Desde el inicio", 60, 30, 20, 15, {"Desde el", "inicio"}},
           Case{"stops at six points",
                "Supercalifragilistic",
                10,
                4,
                20,
                kMinLabelSize,
                {"Supercalifragilistic"}},
           Case{"an empty text is one empty line", "", 50, 20, 20, 20, {""}},
       }) {
    SCOPED_TRACE(c.what);
    const LabelLayout layout = layoutLabel(c.text, c.boxW, c.boxH, c.start, HalfWidth());
    EXPECT_EQ(layout.size, c.size);
    EXPECT_EQ(layout.lines, c.lines);
  }
}

TEST(LabelLayout, TheBlockMeasuresItsWidestLineAndItsLines) {
  const LabelLayout layout = layoutLabel("Ho ho ho\nMerry Christmas", 100, 100, 10, HalfWidth());
  ASSERT_EQ(layout.lines.size(), 2U);
  EXPECT_DOUBLE_EQ(layout.width, 15 * 10 / 2.0);
  EXPECT_DOUBLE_EQ(layout.height, 20);
  EXPECT_LE(layout.width, 100);
}

TEST(LabelLayout, AWordWiderThanTheBoxStandsAloneAndShrinksTheSize) {
  const LabelLayout layout = layoutLabel("a enormousword b", 50, 1000, 10, HalfWidth());
  EXPECT_EQ(layout.lines, (std::vector<std::string>{"a", "enormousword", "b"}));
  EXPECT_EQ(layout.size, 8);
}

// Where the words go on the picture: inside a margin of 6 % of the box's
// smaller side, each line centred, the block centred in the box.
TEST(LabelPlacement, LinesAreCentredInTheBoxLessItsMargin) {
  HalfWidth measure;
  // A 200 x 100 box at (10, 20): margin 6, inner box 188 x 88 at (16, 26).
  const PlacedLabel placed = placeLabel("Ho ho\nHo", Box{10, 20, 210, 120}, 20, measure);
  ASSERT_EQ(placed.size, 20);
  ASSERT_EQ(placed.lines.size(), 2U);
  // Two lines of 20: a block 40 high, 24 below the inner top.
  EXPECT_EQ(placed.lines[0].text, "Ho ho");
  EXPECT_DOUBLE_EQ(placed.lines[0].x, 16 + (188 - 50) / 2.0);
  EXPECT_DOUBLE_EQ(placed.lines[0].y, 26 + 24);
  EXPECT_DOUBLE_EQ(placed.lines[1].x, 16 + (188 - 20) / 2.0);
  EXPECT_DOUBLE_EQ(placed.lines[1].y, 26 + 24 + 20);
}

TEST(LabelPlacement, AnEmptyLineKeepsItsSpaceButDrawsNothing) {
  HalfWidth measure;
  const PlacedLabel placed = placeLabel("A\n\nB", Box{0, 0, 100, 100}, 10, measure);
  ASSERT_EQ(placed.lines.size(), 2U);
  EXPECT_EQ(placed.lines[1].text, "B");
  EXPECT_DOUBLE_EQ(placed.lines[1].y - placed.lines[0].y, 20);
}

}  // namespace
}  // namespace rt
