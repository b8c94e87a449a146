// Timers count frames in the timer phase: N frames after the frame in which
// they were armed, fractions rounded up, below 1 counted as 1.

#include "tests/runtime/engine_fixture.hpp"
#include "tests/runtime/probe.hpp"

namespace rt::test {
namespace {

class Timers : public EngineFixture {
 protected:
  void SetUp() override {
    engine.classes().add<Probe>();
    startScene();
  }
  // Frames until timer 0 fires, arming it with `length` from the step phase.
  int framesUntilFire(double length) {
    std::int64_t armedAt = engine.frameNumber() + 1;
    std::int64_t fired = -1;
    auto* p = engine.create<Probe>(0, 0);
    p->fire = [&](Probe&, int) { fired = engine.frameNumber(); };
    p->step = [&, armedAt](Probe& self) {
      if (engine.frameNumber() == armedAt) self.setTimer(0, length);
    };
    frames(40);
    p->destroy();
    return fired < 0 ? -1 : static_cast<int>(fired - armedAt);
  }
};

TEST_F(Timers, LengthsRoundUpAndNeverFallBelowOneFrame) {
  struct Case {
    double length;
    int frames;
  };
  for (Case c : {Case{1, 1}, {13, 13}, {2.5, 3}, {2.01, 3}, {0.5, 1}, {0, 1}, {-4, 1}}) {
    EXPECT_EQ(framesUntilFire(c.length), c.frames) << "length " << c.length;
  }
}

TEST_F(Timers, ReArmingFromTheFiringKeepsAnExactCadence) {
  // A clock armed with 1 on creation and re-armed with 13 on every firing
  // reads 39 after one frame and 0 after 1 + 39 × 13 frames.
  int value = 40;
  auto* p = engine.create<Probe>(0, 0);
  p->setTimer(0, 1);
  p->fire = [&](Probe& self, int) {
    self.setTimer(0, 13);
    --value;
  };
  frames(1);
  EXPECT_EQ(value, 39);
  frames(39 * 13 - 1);
  EXPECT_EQ(value, 1);
  frames(1);
  EXPECT_EQ(value, 0);
}

TEST_F(Timers, ArmingARunningTimerReplacesItsCount) {
  auto* p = engine.create<Probe>(0, 0);
  p->setTimer(3, 10);
  frames(4);
  EXPECT_EQ(p->timer(3), 6);
  p->setTimer(3, 2);
  frames(1);
  EXPECT_EQ(p->timer(3), 1);
  frames(1);
  EXPECT_EQ(p->timer(3), -1);
}

TEST_F(Timers, FireInNumberOrderAndATimerArmedInThePhaseWaitsForTheNextFrame) {
  std::vector<std::string> journal;
  auto* p = engine.create<Probe>(0, 0);
  p->journal = &journal;
  p->tag = "p";
  p->setTimer(5, 1);
  p->setTimer(2, 1);
  p->fire = [](Probe& self, int n) {
    if (n == 5) self.setTimer(1, 1);  // a lower number, armed while the phase runs
  };
  frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"p:timer2", "p:timer5", "p:step"}));
  journal.clear();
  frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"p:timer1", "p:step"}));
}

TEST_F(Timers, AFrozenInstancesTimersStandStill) {
  auto* p = engine.create<Probe>(0, 0);
  p->setTimer(0, 3);
  frames(1);
  engine.freeze(*p);
  frames(10);
  EXPECT_EQ(p->timer(0), 2);
  engine.wake(*p);
  frames(2);
  EXPECT_EQ(p->timer(0), -1);
}

}  // namespace
}  // namespace rt::test
