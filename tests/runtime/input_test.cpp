// Taps reach every instance under the point; virtual keys act for their
// living, unfrozen owners; keys reach every instance.

#include "tests/runtime/engine_fixture.hpp"
#include "tests/runtime/probe.hpp"

namespace rt::test {
namespace {

// The scene is 2000 wide, more than the view, so that a test can scroll the view to 1000.
class Input : public EngineFixture {
 protected:
  void SetUp() override {
    engine.classes().add<Probe>();
    startScene("wide", 2000, 506);
  }
  Probe* probe(const std::string& tag, double x, double y) {
    auto* p = engine.create<Probe>(x, y);
    p->tag = tag;
    p->journal = &journal;
    return p;
  }
  std::vector<std::string> journal;
};

TEST_F(Input, APressIsATapForEveryInstanceUnderThePointNotOnlyTheTopOne) {
  // Images are 32 wide about their centre: this one spans 84..116 and the next 94..126, so a tap
  // at 105 lies in both.
  auto* below = probe("below", 100, 100);
  auto* above = probe("above", 110, 100);
  above->setDepth(-10);
  probe("elsewhere", 400, 100);
  // The instance created first is tapped first, although the other has the smaller depth. Once
  // destroyed, the other gets neither its press nor its step.
  below->press = [&](Probe&, int) { above->destroy(); };  // a removal by an earlier handler counts
  frames(1, press(105, 100));
  EXPECT_EQ(journal, (std::vector<std::string>{"below:press", "above:destroy", "below:step", "elsewhere:step"}));
}

TEST_F(Input, TapsAreTestedInSceneCoordinatesThroughTheViewUnlessTheObjectDrawsOnTheOverlay) {
  engine.setView(1000, 0);
  probe("world", 1100, 100);
  auto* ui = probe("ui", 100, 100);
  ui->setOverlayTaps(true);
  // With the view at 1000, the tap at 100 means 1100 in the scene, where "world" stands. "ui" is
  // tested against the plain 100.
  frames(1, press(100, 100));
  EXPECT_EQ(journal[0], "world:press");
  EXPECT_EQ(journal[1], "ui:press");
}

TEST_F(Input, AVirtualKeyActsWhileItsOwnerLivesAndIsNotFrozen) {
  auto* owner = probe("owner", 1500, 400);
  probe("listener", 1700, 400);
  // The key's area is apart from its owner's place: the owner stands at 1500, while the finger
  // lands at 50, 30.
  owner->addVirtualKey(keys::kSpace, 10, 9, 102, 40);
  frames(1, press(50, 30, 1));  // any finger
  frames(1, release(50, 30, 1));
  std::vector<std::string> keysSeen;
  for (const auto& j : journal) {
    if (j.find("key") != std::string::npos) keysSeen.push_back(j);
  }
  // The owner has no privilege: the key goes to the listener too, in creation order.
  EXPECT_EQ(keysSeen, (std::vector<std::string>{"owner:key32", "listener:key32", "owner:keyup32", "listener:keyup32"}));

  journal.clear();
  engine.freeze(*owner);
  // Freezing takes the key off the list at once, before another frame runs.
  EXPECT_TRUE(engine.virtualKeys().empty());
  frames(1, press(50, 30));
  EXPECT_EQ(journal, (std::vector<std::string>{"listener:step"}));

  engine.wake(*owner);
  owner->destroy();
  // Cleared after destroy(), which itself writes "owner:destroy" to the journal.
  journal.clear();
  frames(1, press(50, 30));
  EXPECT_EQ(journal, (std::vector<std::string>{"listener:step"}));
}

TEST_F(Input, TouchStateFollowsEachFingerInOverlayCoordinates) {
  InputFrame in;
  in.touches.push_back(TouchEvent{0, TouchEvent::Kind::Press, 100, 300});
  in.touches.push_back(TouchEvent{1, TouchEvent::Kind::Press, 800, 300});
  frames(1, in);
  EXPECT_TRUE(engine.touch(0).down);
  EXPECT_TRUE(engine.touch(1).down);
  InputFrame slide;
  // A move leaves the finger down and updates its place; only a release lifts it, and each finger
  // is tracked by its own number.
  slide.touches.push_back(TouchEvent{0, TouchEvent::Kind::Move, 120, 310});
  slide.touches.push_back(TouchEvent{1, TouchEvent::Kind::Release, 800, 300});
  frames(1, slide);
  EXPECT_EQ(engine.touch(0).x, 120);
  EXPECT_TRUE(engine.touch(0).down);
  EXPECT_FALSE(engine.touch(1).down);
}

}  // namespace
}  // namespace rt::test
