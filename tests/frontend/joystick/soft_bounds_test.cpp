// Soft bounds: a freely steered character beyond one is pushed back that
// frame, on each axis at most once; inside (and on a bound) nothing moves.

#include <gtest/gtest.h>

#include "frontend/joystick/stick_step.hpp"

namespace nevoria {
namespace {

TEST(SoftBounds, BeyondABoundTheCharacterIsPushedBackOnThatAxis) {
  constexpr SoftBounds kBounds{
      .left = 100, .right = 800, .top = 50, .bottom = 450, .sidePush = 5, .verticalPush = 13};
  struct Case {
    double x, y;
    double dx, dy;
  };
  for (const Case& c : {Case{400, 200, 0, 0}, Case{100, 50, 0, 0}, Case{800, 450, 0, 0},
                        Case{801, 200, -5, 0}, Case{99, 200, 5, 0}, Case{400, 49, 0, 13},
                        Case{400, 451, 0, -13}, Case{900, 0, -5, 13}, Case{0, 500, 5, -13}}) {
    const StickStep back = kBounds.pushBack(c.x, c.y);
    EXPECT_EQ(back.dx, c.dx) << c.x << "," << c.y;
    EXPECT_EQ(back.dy, c.dy) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace nevoria
