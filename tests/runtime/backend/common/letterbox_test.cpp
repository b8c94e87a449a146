// The letterbox: the 900 × 506 picture scaled to fit any window whole,
// centred, and window pixels mapped back onto it.

#include "runtime/backend/common/letterbox.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace rt {
namespace {

struct FitCase {
  const char* what;
  double outW, outH;
  double scale, left, top;
};

TEST(Letterbox, FitsThePictureWholeAndCentresIt) {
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
  EXPECT_FALSE(box.contains(1460, 253));
  EXPECT_TRUE(box.contains(550, 0));
  EXPECT_TRUE(box.contains(1449, 505));
  // The picture's right and bottom edges are where the next pixel, a bar's, begins.
  EXPECT_FALSE(box.contains(1450, 253));
  EXPECT_FALSE(box.contains(1000, 506));
  const Point left = box.toLogicalClamped(100, 600);
  EXPECT_DOUBLE_EQ(left.x, 0);
  EXPECT_DOUBLE_EQ(left.y, 506);
  const Point right = box.toLogicalClamped(1900, -5);
  EXPECT_DOUBLE_EQ(right.x, 900);
  EXPECT_DOUBLE_EQ(right.y, 0);
}

// The spare sides: a phone (844 × 390 points at ratio 3) has them left and
// right, a 4:3 tablet above and below; a window of the picture's own
// shape has none. Each side is filled from the edge facing it and darkens
// outwards, and together with the picture they cover the whole window (a
// side reaches a little over the picture's border, whose last pixels may be
// partly drawn).
TEST(Letterbox, TheSpareSidesAreFilledFromTheEdgeFacingThemAndDarkenOutwards) {
  struct SideCase {
    const char* what;
    double outW, outH;
    int sides;
    bool vertical;
  };
  for (const SideCase& c : {
           SideCase{"a phone held sideways", 2532, 1170, 2, false},
           SideCase{"a 4:3 tablet", 2048, 1536, 2, true},
           SideCase{"the picture's own shape", 1800, 1012, 0, false},
       }) {
    SCOPED_TRACE(c.what);
    const Letterbox box = Letterbox::fit(c.outW, c.outH);
    const PixelRect p = box.picture();
    const std::vector<SideFill> sides = box.sides();
    ASSERT_EQ(static_cast<int>(sides.size()), c.sides);
    long covered = static_cast<long>(p.w) * p.h;
    for (const SideFill& s : sides) {
      EXPECT_EQ(s.vertical, c.vertical);
      covered += static_cast<long>(s.side.w) * s.side.h;
      // The edge read lies inside the picture, on the border facing the side.
      EXPECT_GE(s.edge.x, 0);
      EXPECT_GE(s.edge.y, 0);
      EXPECT_LE(s.edge.x + s.edge.w, p.w);
      EXPECT_LE(s.edge.y + s.edge.h, p.h);
      const bool before = c.vertical ? s.side.y < p.y : s.side.x < p.x;
      if (c.vertical) {
        EXPECT_EQ(s.edge.y < p.h / 8, before);
        EXPECT_EQ(s.edge.y + s.edge.h > p.h * 7 / 8, !before);
      } else {
        EXPECT_EQ(s.edge.x < p.w / 8, before);
        EXPECT_EQ(s.edge.x + s.edge.w > p.w * 7 / 8, !before);
      }
      // Darker towards the window's border: the band touching the picture is the lightest.
      ASSERT_EQ(s.bands.size(), s.bandAlpha.size());
      ASSERT_FALSE(s.bands.empty());
      const PixelRect& inner = s.bands.front();
      const PixelRect& outer = s.bands.back();
      const int overlap = Letterbox::kOverlap;
      if (c.vertical) {
        EXPECT_EQ(before ? inner.y + inner.h : inner.y, before ? p.y + overlap : p.y + p.h - overlap);
        EXPECT_EQ(before ? outer.y : outer.y + outer.h, before ? 0 : static_cast<int>(c.outH));
      } else {
        EXPECT_EQ(before ? inner.x + inner.w : inner.x, before ? p.x + overlap : p.x + p.w - overlap);
        EXPECT_EQ(before ? outer.x : outer.x + outer.w, before ? 0 : static_cast<int>(c.outW));
      }
      covered -= static_cast<long>(overlap) * (c.vertical ? s.side.w : s.side.h);
      EXPECT_LT(s.bandAlpha.front(), s.bandAlpha.back());
      EXPECT_GT(s.bandAlpha.front(), 0);
      EXPECT_LT(s.bandAlpha.back(), 1) << "never plain black";
    }
    EXPECT_EQ(covered, static_cast<long>(c.outW * c.outH));
  }
}

TEST(Letterbox, AWindowShrunkToNothingKeepsAUsableScale) {
  const Letterbox box = Letterbox::fit(0, 0);
  EXPECT_GT(box.scale(), 0);
  const Point p = box.toLogical(0, 0);
  EXPECT_TRUE(std::isfinite(p.x));
  EXPECT_TRUE(std::isfinite(p.y));
}

}  // namespace
}  // namespace rt
