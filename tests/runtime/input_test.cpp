// Taps reach every instance under the point; virtual keys act for their
// living, unfrozen owners; keys reach every instance. A touch beside every
// picture reaches the thumb-sized touch area it falls in.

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
  auto* below = probe("below", 100, 100);
  auto* above = probe("above", 110, 100);
  above->setDepth(-10);
  probe("elsewhere", 400, 100);
  below->press = [&](Probe&, int) { above->destroy(); };  // a removal by an earlier handler counts
  frames(1, press(105, 100));
  EXPECT_EQ(journal,
            (std::vector<std::string>{"below:press", "above:destroy", "below:step", "elsewhere:step"}));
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
  owner->addVirtualKey(keys::kSpace, 10, 9, 102, 40);
  frames(1, press(50, 30, 1));  // any finger
  frames(1, release(50, 30, 1));
  std::vector<std::string> keysSeen;
  for (const auto& j : journal) {
    if (j.find("key") != std::string::npos) keysSeen.push_back(j);
  }
  EXPECT_EQ(keysSeen,
            (std::vector<std::string>{"owner:key32", "listener:key32", "owner:keyup32", "listener:keyup32"}));

  journal.clear();
  engine.freeze(*owner);
  EXPECT_TRUE(engine.virtualKeys().empty());
  frames(1, press(50, 30));
  EXPECT_EQ(journal, (std::vector<std::string>{"listener:step"}));

  engine.wake(*owner);
  owner->destroy();
  journal.clear();
  frames(1, press(50, 30));
  EXPECT_EQ(journal, (std::vector<std::string>{"listener:step"}));
}

// Two 32-unit probes 18 apart, a wall (it takes no taps) and a virtual key
// 20 high: each touch area grows to a thumb (57 units, 44 points on the
// phone), parted halfway between the probes; a touch beside the pictures
// goes to the area it is in, never to two.
TEST_F(Input, ATouchBesideASmallPictureReachesItsThumbSizedArea) {
  probe("a", 100, 100);                        // 84..116
  probe("b", 150, 100);                        // 134..166
  auto* wall = engine.create<Wall>(100, 140);  // 124..156 below a, no tap of its own
  auto* owner = probe("owner", 1500, 400);
  owner->addVirtualKey(keys::kSpace, 600, 100, 40, 20);
  struct Case {
    const char* what;
    double x, y;
    std::vector<std::string> seen;
  };
  for (const Case& c : {
           Case{"on a's picture", 110, 100, {"a:press", "a:release"}},
           Case{"beside a, nearer a", 122, 100, {"a:press", "a:release"}},
           Case{"beside b, nearer b", 128, 100, {"b:press", "b:release"}},
           Case{"above a, within a thumb", 100, 73, {"a:press", "a:release"}},
           Case{"above a, past a thumb", 100, 70, {}},
           Case{"on the wall, within a's thumb: the wall takes no taps", 100, 126, {"a:press", "a:release"}},
           Case{"beside the wall, past a's thumb", 100, 150, {}},
           Case{"just under the key: its key, for every listener",
                620,
                126,
                {"a:key32", "b:key32", "owner:key32", "a:keyup32", "b:keyup32", "owner:keyup32"}},
       }) {
    SCOPED_TRACE(c.what);
    journal.clear();
    frames(1, press(c.x, c.y));
    frames(1, release(c.x, c.y));
    std::vector<std::string> seen;
    for (const auto& j : journal) {
      if (j.find("step") == std::string::npos) seen.push_back(j);
    }
    EXPECT_EQ(seen, c.seen);
  }
  wall->destroy();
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
