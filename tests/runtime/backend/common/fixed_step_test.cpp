// The fixed step: 30 frames a second whatever the display's refresh, and a
// stall never makes the game rush or spiral.

#include "runtime/backend/common/fixed_step.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace rt {
namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;
using std::chrono::seconds;

// Updates at a refresh rate for a stretch of time; the update times are
// those of a real display clock (whole nanoseconds, summing to the stretch).
struct Updates {
  int frames = 0;
  int mostInOneUpdate = 0;
};
Updates refresh(FixedStep& step, int hertz, seconds length) {
  Updates run;
  const long long updates = hertz * length.count();
  long long previous = 0;
  for (long long i = 1; i <= updates; ++i) {
    const long long now = std::llround(static_cast<double>(i) * 1e9 / hertz);
    const int due = step.advance(nanoseconds(now - previous));
    previous = now;
    run.frames += due;
    run.mostInOneUpdate = std::max(run.mostInOneUpdate, due);
  }
  return run;
}

TEST(FixedStep, ThirtyFramesASecondAtAnyRefreshRate) {
  for (int hertz : {30, 50, 60, 75, 120, 144, 165, 240}) {
    SCOPED_TRACE(hertz);
    FixedStep step;
    const Updates run = refresh(step, hertz, seconds(10));
    EXPECT_EQ(run.frames, 300);
    EXPECT_EQ(run.mostInOneUpdate, 1) << "a fast display never runs two frames at once";
  }
}

TEST(FixedStep, ASlowDisplayRunsTheFramesItOwesInStep) {
  FixedStep step;
  const Updates run = refresh(step, 20, seconds(3));  // slower than the game
  EXPECT_EQ(run.frames, 90);
  EXPECT_EQ(run.mostInOneUpdate, 2);
}

TEST(FixedStep, AStallRunsAtMostTheCatchUpLimitAndDropsTheRest) {
  FixedStep step;
  EXPECT_EQ(step.advance(seconds(5)), FixedStep::kMaxFramesPerUpdate);
  // Right after, the game goes on at its pace: no burst of the dropped frames.
  EXPECT_EQ(step.advance(milliseconds(10)), 0);
  const Updates after = refresh(step, 60, seconds(2));
  EXPECT_EQ(after.mostInOneUpdate, 1);
  EXPECT_NEAR(after.frames, 60, 1);
}

// Up to the limit nothing is dropped: a catch-up of exactly four frames
// keeps the half frame left over, and it counts towards the next one.
TEST(FixedStep, ACatchUpOfExactlyTheLimitKeepsWhatIsLeftOwed) {
  FixedStep step;
  EXPECT_EQ(step.advance(milliseconds(150)), FixedStep::kMaxFramesPerUpdate);  // 4.5 frames
  EXPECT_EQ(step.advance(milliseconds(17)), 1);                                // half a frame more
}

TEST(FixedStep, DaysAwayDoNotOverflow) {
  FixedStep step;
  EXPECT_EQ(step.advance(std::chrono::hours(24 * 365 * 100)), FixedStep::kMaxFramesPerUpdate);
  EXPECT_EQ(step.advance(milliseconds(34)), 1);
}

TEST(FixedStep, TimeGoingBackwardsOrStandingStillOwesNothing) {
  FixedStep step;
  EXPECT_EQ(step.advance(nanoseconds(0)), 0);
  EXPECT_EQ(step.advance(milliseconds(-500)), 0);
  EXPECT_EQ(step.advance(milliseconds(34)), 1);
}

TEST(FixedStep, ResetForgetsWhatWasOwed) {
  FixedStep step;
  EXPECT_EQ(step.advance(milliseconds(30)), 0);
  step.reset();
  EXPECT_EQ(step.advance(milliseconds(30)), 0) << "the first 30 ms were forgotten";
  EXPECT_EQ(step.advance(milliseconds(4)), 1);
}

TEST(FixedStep, WaitingAsLongAsItSaysRunsTheNextFrame) {
  for (milliseconds start : {milliseconds(0), milliseconds(20), milliseconds(34), milliseconds(50)}) {
    SCOPED_TRACE(start.count());
    FixedStep step;
    step.advance(start);
    FixedStep early = step;
    EXPECT_EQ(early.advance(step.untilNext() - milliseconds(1)), 0);
    EXPECT_EQ(step.advance(step.untilNext()), 1);
  }
}

}  // namespace
}  // namespace rt
