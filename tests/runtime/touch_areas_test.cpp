// Touch areas: grown to a thumb around small pictures, parted halfway
// between neighbours, slid inside the screen at its border, and never
// smaller than their picture.

#include "runtime/touch_areas.hpp"

#include <gtest/gtest.h>

namespace rt {
namespace {

// The least width and height an area is grown to: a 40 by 20 picture gets a 60 by 60 area.
constexpr double kThumb = 60;
const Box kScreen{0, 0, 900, 506};

// Edges are compared one by one without stopping, so a failure shows each edge that is off.
void expectBox(const Box& got, const Box& want) {
  EXPECT_DOUBLE_EQ(got.left, want.left);
  EXPECT_DOUBLE_EQ(got.top, want.top);
  EXPECT_DOUBLE_EQ(got.right, want.right);
  EXPECT_DOUBLE_EQ(got.bottom, want.bottom);
}

TEST(TouchAreas, GrowAroundSmallPicturesAndPartHalfwayBetweenNeighbours) {
  struct Case {
    const char* what;
    std::vector<Box> pictures;
    std::vector<Box> areas;
  };
  // The first picture has its middle at (120, 110), and 30 each way gives 90 to 150 and 80 to 140.
  // At the top left corner the same growth would span -20 to 40 and -15 to 45, so the area is
  // moved, not cut, and stays 60 by 60. Side by side, the facing edges 140 and 150 meet at 145.
  for (const Case& c : {
           Case{"a small picture alone grows about its middle", {{100, 100, 140, 120}}, {{90, 80, 150, 140}}},
           Case{"a large picture keeps its own size", {{100, 100, 300, 200}}, {{100, 100, 300, 200}}},
           Case{"at the top left corner the area slides inwards", {{0, 5, 20, 25}}, {{0, 0, 60, 60}}},
           Case{"at the bottom right corner too", {{890, 500, 900, 506}}, {{840, 446, 900, 506}}},
           Case{"neighbours side by side part halfway",
                {{100, 100, 140, 120}, {150, 100, 190, 120}},
                {{90, 80, 145, 140}, {145, 80, 200, 140}}},
           Case{"neighbours one above the other part halfway",
                {{100, 100, 140, 120}, {100, 130, 140, 150}},
                {{90, 80, 150, 125}, {90, 125, 150, 170}}},
           Case{"pictures one over the other keep their areas",
                {{100, 100, 140, 120}, {110, 105, 130, 115}},
                {{90, 80, 150, 140}, {90, 80, 150, 140}}},
           Case{"far apart neighbours do not touch each other",
                {{100, 100, 140, 120}, {300, 100, 340, 120}},
                {{90, 80, 150, 140}, {290, 80, 350, 140}}},
       }) {
    SCOPED_TRACE(c.what);
    const std::vector<Box> got = touchAreas(c.pictures, kThumb, kScreen);
    // Stops on a wrong count, because the loop below indexes the expected areas by the size of the
    // result.
    ASSERT_EQ(got.size(), c.areas.size());
    for (std::size_t n = 0; n < got.size(); ++n) expectBox(got[n], c.areas[n]);
  }
}

TEST(TouchAreas, DistanceToABoxIsZeroInsideAndStraightOutside) {
  const Box b{10, 10, 20, 20};
  EXPECT_DOUBLE_EQ(distanceTo(b, 15, 15), 0);
  EXPECT_DOUBLE_EQ(distanceTo(b, 25, 15), 5);
  // The corner is 3 across and 4 down from the point, so the straight distance is 5.
  EXPECT_DOUBLE_EQ(distanceTo(b, 23, 24), 5);
}

}  // namespace
}  // namespace rt
