// Motion, exact collisions (also when handlers move or remove instances),
// solids put back, and drawing by depth.

#include <cmath>

#include "tests/runtime/engine_fixture.hpp"
#include "tests/runtime/probe.hpp"

namespace rt::test {
namespace {

class World : public EngineFixture {
 protected:
  void SetUp() override {
    engine.classes().add<Probe>();
    engine.classes().add<Wall>();
    startScene("field", 2000, 2000);
  }
  Probe* probe(const std::string& tag, double x, double y) {
    auto* p = engine.create<Probe>(x, y);
    p->tag = tag;
    p->journal = &journal;
    return p;
  }
  // Keeps only collision entries, since each frame also writes steps. It searches the whole entry,
  // tag included, so tags must not contain "hit" or "wall".
  std::vector<std::string> hits() const {
    std::vector<std::string> out;
    for (const auto& j : journal) {
      if (j.find("hit") != std::string::npos || j.find("wall") != std::string::npos) out.push_back(j);
    }
    return out;
  }
  std::vector<std::string> journal;
};

TEST_F(World, SpeedAndDirectionAreOneVectorExactAtRightAngles) {
  auto* p = probe("p", 0, 0);
  struct Case {
    double direction, hspeed, vspeed;
  };
  // Angles turn counterclockwise while y grows downwards, so 90 is up with a vspeed of -4. 450 and
  // -90 act as 90 and 270.
  for (Case c : {Case{0, 4, 0}, {90, 0, -4}, {180, -4, 0}, {270, 0, 4}, {450, 0, -4}, {-90, 0, 4}}) {
    p->setMotion(c.direction, 4);
    EXPECT_EQ(p->hspeed(), c.hspeed) << c.direction;
    EXPECT_EQ(p->vspeed(), c.vspeed) << c.direction;
  }
  p->setHspeed(-3);
  p->setVspeed(3);
  // Left by 3 and down by 3 points to 225.
  EXPECT_DOUBLE_EQ(p->direction(), 225);
  p->stop();
  EXPECT_DOUBLE_EQ(p->direction(), 225) << "a standing instance keeps its direction";
  p->setPosition(100, 340);
  p->moveTowards(50, 340, 11);
  EXPECT_EQ(p->direction(), 180);
  p->moveTowards(200, 340, 11);
  EXPECT_EQ(p->direction(), 0);
  // The speed was 11 to the right; adding 11 upwards gives (11, -11), which is 45 degrees.
  p->addMotion(90, 11);
  EXPECT_DOUBLE_EQ(p->direction(), 45);
}

TEST_F(World, MotionAndAnimationAdvanceInTheMotionPhase) {
  auto* p = probe("p", 0, 0);
  p->setImage("anim4");  // four frames at half a frame per game frame
  p->setHspeed(2);
  frames(3);
  EXPECT_EQ(p->x(), 6);
  EXPECT_DOUBLE_EQ(p->frame(), 1.5);
  frames(5);
  // Eight frames at 0.5 make 4, which is the frame count, so the index returns to 0.
  EXPECT_DOUBLE_EQ(p->frame(), 0) << "the index wraps";
  p->setImage("box32");
  EXPECT_DOUBLE_EQ(p->frame(), 0);
}

TEST_F(World, TouchingEdgesDoNotCollideInsidesThatMeetDo) {
  auto* a = probe("a", 100, 100);
  probe("b", 132, 100);  // 32 wide: edges touch
  // Only a declares the collision, so the meeting gives one entry and b reports nothing.
  a->onCollision(&Probe::hitProbe);
  frames(1);
  EXPECT_TRUE(hits().empty());
  // At 100, a spans 84..116 and b starts at 116. One pixel further a reaches 117 and the insides
  // overlap.
  a->setX(101);
  frames(1);
  EXPECT_EQ(hits(), (std::vector<std::string>{"a:hit-b"}));
}

TEST_F(World, HandlersSeeMovesAndRemovalsOfEarlierHandlers) {
  auto* a = probe("a", 100, 100);
  auto* b = probe("b", 110, 100);
  auto* c = probe("c", 1000, 1000);
  auto* d = probe("d", 120, 100);
  for (Probe* p : {a, b, c, d}) p->onCollision(&Probe::hitProbe);
  // a's first handler brings c over and removes d: a then meets c, not d.
  a->hit = [&](Probe&, Probe& other) {
    if (other.tag == "b") {
      c->setPosition(100, 100);
      d->destroy();
    }
  };
  frames(1);
  EXPECT_EQ(hits(),
            (std::vector<std::string>{"a:hit-b", "a:hit-c", "b:hit-a", "b:hit-c", "c:hit-a", "c:hit-b"}));
}

TEST_F(World, AMoverIsPutBackBeforeItsHandlerForASolid) {
  auto* wall = engine.create<Wall>(200, 100);
  wall->setSolid(true);
  auto* mover = probe("m", 150, 100);
  mover->onCollision(&Probe::hitWall);
  mover->setHspeed(11);
  // 161 after one frame; the second frame's move to 172 meets the wall (184..216).
  frames(2);
  EXPECT_EQ(hits().size(), 1U);
  // hitWall() only writes to the journal, so it is the engine that undoes the move to 172.
  EXPECT_EQ(mover->x(), 161) << "back where the frame began";
}

TEST_F(World, QueriesFindOverlapsAtAPointAndMoveUpToContact) {
  auto* wall = engine.create<Wall>(300, 100);  // spans 284..316
  wall->setSolid(true);
  auto* p = probe("p", 200, 100);
  // Tests a supposed place without moving p. At 270 it would span 254..286 and cut into the wall
  // at 284; at 268 it would end exactly there and only touch.
  EXPECT_EQ(engine.placeMeeting<Wall>(*p, 270, 100), wall);
  EXPECT_EQ(engine.placeMeeting<Wall>(*p, 268, 100), nullptr);
  EXPECT_FALSE(engine.placeFree(*p, 290, 100));
  p->setMotion(0, 0);
  // Allows 100 but stops after 68, at the last place that is still free.
  engine.moveContactSolid(*p, 100);
  EXPECT_EQ(p->x(), 268);
  EXPECT_EQ(engine.at(Wall::classInfo(), 300, 100).size(), 1U);
  EXPECT_EQ(engine.nearest<Probe>(0, 0), p);
}

TEST_F(World, WorldDrawingGoesByDepthLargestFirstEqualDepthsInCreationOrder) {
  auto* back = probe("back", 0, 0);
  auto* front = probe("front", 0, 0);
  auto* middle1 = probe("middle1", 0, 0);
  auto* middle2 = probe("middle2", 0, 0);
  back->setDepth(10);
  front->setDepth(-8);
  middle1->setDepth(0);
  middle2->setDepth(0);
  // Draw items are told apart here by depth and x, so this offset is what reveals the order of the
  // two at equal depth.
  middle2->setX(5);
  frames(1);
  const auto& w = engine.drawList().world;
  ASSERT_EQ(w.size(), 4U);
  EXPECT_EQ(w[0].depth, 10);
  EXPECT_EQ(w[1].x, 0);
  EXPECT_EQ(w[2].x, 5);
  EXPECT_EQ(w[3].depth, -8);
}

TEST_F(World, TheViewFollowsItsInstanceWithinTheScene) {
  SceneDecl s;
  s.name = "track";
  s.width = 3000;
  s.followClass = "Probe";
  s.borderX = 300;
  engine.addScene(s);
  engine.gotoScene("track");
  // The change happens at the end of this frame, so the probe is created afterwards; one made
  // earlier would go with the old scene.
  frames(1);
  auto* p = probe("p", 100, 200);
  p->setHspeed(50);
  frames(20);  // x = 1100
  // The view is 900 wide and keeps 300 free ahead of the probe: 1100 + 300 is its right edge,
  // which puts its left edge at 500.
  EXPECT_EQ(engine.viewX(), 1100 - 900 + 300);
  p->setPosition(2990, 200);
  frames(1);
  // Following alone would put the view well past this; 3000 - 900 is the furthest it can go.
  EXPECT_EQ(engine.viewX(), 2100) << "clamped to the scene";
}

}  // namespace
}  // namespace rt::test
