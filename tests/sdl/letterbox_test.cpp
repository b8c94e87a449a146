// The letterbox: the 900 × 506 picture scaled to fit any window whole,
// centred, and window pixels mapped back onto it.

#include "runtime/backend/common/letterbox.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace rt {
namespace {

// Checks how a window of a given size holds the 900 × 506 picture and how points cross between the
// two. A test calls fit with a window size and then asks the resulting box for its scale, its bars
// or a mapped point. toLogical turns window pixels into picture coordinates, toPixels goes back,
// and toLogicalClamped pulls a point outside the picture to its edge.
struct FitCase {
  const char* what;
  double outW, outH;
  double scale, left, top;
};

TEST(Letterbox, FitsThePictureWholeAndCentresIt) {
  // The smaller of the two ratios is the scale, and the spare room is halved. A 450 × 506 window
  // gives 0.5 across and 1 down, so the picture is 253 high and the other 253 pixels make two bars
  // of 126.5.
  for (const FitCase& c : {
           FitCase{"the picture's own size", 900, 506, 1, 0, 0},
           FitCase{"twice the size (a high-DPI window)", 1800, 1012, 2, 0, 0},
           FitCase{"a square window: bars above and below", 900, 900, 1, 0, 197},
           FitCase{"a wide window: bars left and right", 2000, 506, 1, 550, 0},
           FitCase{"a narrow window shrinks the picture", 450, 506, 0.5, 0, 126.5},
       }) {
    SCOPED_TRACE(c.what);
    const Letterbox box = Letterbox::fit(c.outW, c.outH);
    EXPECT_DOUBLE_EQ(box.scale(), c.scale);
    EXPECT_DOUBLE_EQ(box.left(), c.left);
    EXPECT_DOUBLE_EQ(box.top(), c.top);
    // Corner to corner the picture lands on 0,0 and 900,506.
    const Point topLeft = box.toLogical(c.left, c.top);
    const Point bottomRight = box.toLogical(c.left + box.width(), c.top + box.height());
    EXPECT_DOUBLE_EQ(topLeft.x, 0);
    EXPECT_DOUBLE_EQ(topLeft.y, 0);
    EXPECT_DOUBLE_EQ(bottomRight.x, 900);
    EXPECT_DOUBLE_EQ(bottomRight.y, 506);
  }
}

TEST(Letterbox, WindowPixelsAndLogicalPointsMapBothWays) {
  // The scale is 1280 / 900, which has no exact binary form, hence the tolerance of 1e-9.
  const Letterbox box = Letterbox::fit(1280, 1000);  // bars above and below
  const Point centre = box.toLogical(640, 500);
  EXPECT_NEAR(centre.x, 450, 1e-9);
  EXPECT_NEAR(centre.y, 253, 1e-9);
  const Point back = box.toPixels(centre.x, centre.y);
  EXPECT_NEAR(back.x, 640, 1e-9);
  EXPECT_NEAR(back.y, 500, 1e-9);
}

TEST(Letterbox, TheBarsAreOutsideThePictureAndClampToItsEdge) {
  const Letterbox box = Letterbox::fit(2000, 506);  // 550-pixel bars at both sides
  EXPECT_FALSE(box.contains(100, 253));
  // The picture covers 550 to 1450 across, so 1460 is already in the right bar.
  EXPECT_FALSE(box.contains(1460, 253));
  EXPECT_TRUE(box.contains(550, 0));
  EXPECT_TRUE(box.contains(1449, 505));
  // Both axes clamp on their own: 100 is left of the picture and 600 is below it.
  const Point left = box.toLogicalClamped(100, 600);
  EXPECT_DOUBLE_EQ(left.x, 0);
  EXPECT_DOUBLE_EQ(left.y, 506);
  const Point right = box.toLogicalClamped(1900, -5);
  EXPECT_DOUBLE_EQ(right.x, 900);
  EXPECT_DOUBLE_EQ(right.y, 0);
}

TEST(Letterbox, AWindowShrunkToNothingKeepsAUsableScale) {
  // A scale of zero would make toLogical divide by zero, and the touch would no longer be finite.
  const Letterbox box = Letterbox::fit(0, 0);
  EXPECT_GT(box.scale(), 0);
  const Point p = box.toLogical(0, 0);
  EXPECT_TRUE(std::isfinite(p.x));
  EXPECT_TRUE(std::isfinite(p.y));
}

}  // namespace
}  // namespace rt
