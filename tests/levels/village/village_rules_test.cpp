// The village's rules one at a time: the leave button and the arrows, the
// clock's last second, the story progress, the start's thinning of the
// arrows, the ways through the village, the obstacles, the elves and their
// traffic, the stick and Santa's suits.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frontend/level_frame/obj_aviso.hpp"
#include "frontend/level_frame/obj_menu_gui.hpp"
#include "levels/village/obj_creador_duendes.hpp"
#include "levels/village/obj_duende.hpp"
#include "levels/village/obj_iniciador_av.hpp"
#include "levels/village/obj_obstaculo_villa.hpp"
#include "levels/village/village_scene.hpp"
#include "racing/obj_duende_corredor.hpp"
#include "tests/levels/village/village_fixture.hpp"

namespace nevoria::test {
namespace {

// ---- Arrows and the leave button ---------------------------------------------

TEST_F(VillageTest, ALeaveButtonIsUpOnlyWhileSantaStandsOnAnArrow) {
  play();
  objFlechaVerde& arrow = *engine().nearest<objFlechaVerde>(santa().x(), santa().y());
  const double arrowX = arrow.x(), arrowY = arrow.y();
  ASSERT_TRUE(stepOnto(arrow));
  EXPECT_EQ(count<objBotonDejar>(), 1);
  EXPECT_EQ(arrow.enFlechaVerde, 1);
  const StoryLevel::Point shown = onScreen(*first<objBotonDejar>());
  EXPECT_GT(shown.x, 450) << "in the lower right of the screen, away from the stick";
  EXPECT_GT(shown.y, 506 / 3.0);

  // With a tolerance of 5 he ends at least 115 px below the arrow, well off it.
  ASSERT_TRUE(walkTo(arrowX, arrowY + 120, 5));
  letGo();
  EXPECT_EQ(count<objBotonDejar>(), 0) << "walking off takes it away";
  EXPECT_EQ(santa().Regalos, 0) << "without a delivery";
  // Asking for the arrow nearest to the old spot finds this one only if it was not removed when
  // the button went.
  EXPECT_EQ(engine().nearest<objFlechaVerde>(arrowX, arrowY)->x(), arrowX) << "the arrow still waits";
}

TEST_F(VillageTest, TheLeaveButtonComesUpAtTheLowerRightOfTheScreen) {
  play();
  objFlechaVerde& arrow = *first<objFlechaVerde>();
  santa().setPosition(arrow.x(), arrow.y() + 80);  // beside it; the view catches up
  step();
  // The hop onto the arrow is short, so the view has little left to travel in the frame the button
  // appears and its offsets from the view's corner can be compared exactly.
  santa().setPosition(arrow.x(), arrow.y());
  step();
  ASSERT_EQ(count<objBotonDejar>(), 1);
  const objBotonDejar& button = *first<objBotonDejar>();
  EXPECT_DOUBLE_EQ(button.x(), engine().viewX() + 650);
  EXPECT_DOUBLE_EQ(button.y(), engine().viewY() + 280);
  EXPECT_DOUBLE_EQ(button.xscale(), 0.3);
  EXPECT_DOUBLE_EQ(button.depth(), -1000);
  EXPECT_EQ(button.imageName(), "sprBtnDejar_en");
}

TEST_F(VillageTest, AnArrowTakesOneGiftAndGoesInFireworks) {
  play();
  objFlechaVerde& arrow = *engine().nearest<objFlechaVerde>(santa().x(), santa().y());
  // The start removes a varying number of arrows, so the count is taken here and compared with
  // itself less one.
  const int arrows = count<objFlechaVerde>();
  ASSERT_TRUE(stepOnto(arrow));
  tap<objBotonDejar>();
  EXPECT_EQ(santa().Regalos, 1);
  EXPECT_EQ(arrow.imageName(), "sprFuesgosArtificiales");
  // Stepping off and back on while it bursts offers no second gift.
  const double onX = santa().x(), onY = santa().y();
  // Passing false walks along y alone, which is why x must be unchanged at the end.
  ASSERT_TRUE(stride(false, onY + 60));
  ASSERT_TRUE(stride(false, onY));
  letGo();
  EXPECT_EQ(count<objBotonDejar>(), 0);
  EXPECT_DOUBLE_EQ(santa().x(), onX);
  frames(20);
  EXPECT_EQ(count<objFlechaVerde>(), arrows - 1) << "gone 20 frames after the gift";
}

TEST_F(VillageTest, TheFifthGiftWinsEvenInTheLastSecond) {
  play();
  objFlechaVerde& arrow = *first<objFlechaVerde>();
  santa().Regalos = 4;
  // Ten frames are a third of a second, shown as 0. The step and the two frames of the tap use 3
  // of them, so the gift still arrives in time.
  clock().Tiempo = 10;
  santa().setPosition(arrow.x(), arrow.y());
  step();
  ASSERT_EQ(count<objBotonDejar>(), 1);
  EXPECT_TRUE(has(texts(), "overlay 660 12 fWinter #ffffff \"0\"")) << "the clock shows 0 seconds";
  tap<objBotonDejar>();
  ASSERT_EQ(count<objAviso>(), 1);
  EXPECT_EQ(first<objAviso>()->imageName(), "sprGanaste_en");
  // Longer than what was left on the clock: had it survived the win, it would have run out by now
  // and put up a second panel.
  frames(30);
  EXPECT_EQ(count<objAviso>(), 1) << "the clock is gone: no time-up panel follows";
}

TEST(VillageProgress, WinningRaisesTheStoredProgressToFiveOnly) {
  struct Case {
    const char* stored;
    const char* after;
    bool written;
  };
  // The win stores 5 only over a lower value. A player already at 8 keeps 8, and a stored 5 is not
  // even written again.
  for (const Case c :
       {Case{"0", "5", true}, Case{"4", "5", true}, Case{"5", "5", false}, Case{"8", "8", false}}) {
    VillageGame v;
    v.play(std::string("ini story level ") + c.stored + "\n");
    // With four gifts already counted, a single delivery wins.
    v.santa().Regalos = 4;
    objFlechaVerde& arrow = *v.first<objFlechaVerde>();
    v.santa().setPosition(arrow.x(), arrow.y());
    v.step();
    // Taken just before the deciding tap, so that writes made while opening the village do not
    // count.
    const int before = v.g.rewrites();
    v.tap<objBotonDejar>();
    EXPECT_EQ(v.savedLevel(), c.after) << "stored " << c.stored;
    EXPECT_EQ(v.g.rewrites() > before, c.written) << "stored " << c.stored;
  }
}

// ---- The start ----------------------------------------------------------------

TEST(VillageStart, TheStartTakesAwayOneToFourOfTheNineArrows) {
  std::set<int> seen;
  // Each seed gives another draw of arrows. The limits must hold for all 30, while the set
  // collects the different outcomes.
  for (int seed = 0; seed < 30; ++seed) {
    VillageGame v;
    v.open(VillageGame::kScene, "seed " + std::to_string(seed) + "\n");
    int left = 0;
    for (int n = 0; n < objIniciadorAv::kCandidates; ++n) {
      if (v.engine().named(objIniciadorAv::candidateName(n)) != nullptr) ++left;
    }
    EXPECT_EQ(v.count<objFlechaVerde>(), left) << "only the named candidates go";
    // Five gifts are needed to win, so fewer than five arrows would make the level impossible.
    EXPECT_GE(left, 5) << "seed " << seed;
    EXPECT_LE(left, 8) << "seed " << seed;
    seen.insert(left);
  }
  // Draws that all differ leave 5 arrows; draws that all fall on the same one leave 8. More than
  // one size in the set shows that repeats do happen.
  EXPECT_GT(seen.size(), 1U) << "repeated draws sometimes spare an arrow";
}

TEST_F(VillageTest, TheInstructionsWaitForTheOkAndPlayBeginsAtIt) {
  open(kScene, "language es\n");
  // Waiting shows that time alone does not start play: Santa and the clock come only with the OK.
  frames(100);
  EXPECT_EQ(count<objSantaAventura>(), 0);
  EXPECT_EQ(count<objPuntajeTiempo>(), 0);
  EXPECT_TRUE(has(images(), "world 145 75 sprInstVilla frame=0"));
  EXPECT_EQ(first<objEntendidoAventura>()->imageName(), "sprOkButton");
  EXPECT_EQ(count<objMenuGUI>(), 1);
  EXPECT_TRUE(has(sounds(), "sAventura loop=1"));
  // Finger 0 is also the thumb that works the stick in these tests, so a touch carried over from
  // the OK would show up as a step by Santa.
  tap<objEntendidoAventura>(0);
  EXPECT_EQ(count<objIniciadorAv>(), 0);
  EXPECT_FALSE(hasPart(images(), "sprInstVilla"));
  EXPECT_EQ(count<objSantaAventura>(), 1);
  EXPECT_EQ(count<objAreaControl>(), 1);
  EXPECT_EQ(count<objCreadorDuendes>(), 1);
  EXPECT_EQ(clock().Tiempo, 120 * 30 - 2) << "the clock starts at the OK (its press and release frames)";
  // The finger on the OK lies where the stick listens; it does not walk Santa.
  EXPECT_DOUBLE_EQ(santa().x(), 301);
  EXPECT_DOUBLE_EQ(santa().y(), 68);
  EXPECT_DOUBLE_EQ(santa().xscale(), 0.9);
  EXPECT_EQ(santa().imageName(), "sprSantaAventuraFront");
  EXPECT_EQ(santa().imageSpeed(), 0);
}

TEST_F(VillageTest, ThePauseStopsTheClock) {
  play();
  const double left = clock().Tiempo;
  g.run("key 32\nframes 1");
  // A frozen clock is not found by type, so clock() may be used again only after the second key.
  ASSERT_EQ(count<objPuntajeTiempo>(), 0) << "frozen";
  frames(90);
  g.run("key 32\nframes 1");
  // 92 frames pass between the two readings: the pausing key's, 90 frozen ones and the resuming
  // key's, and just the last is counted.
  EXPECT_EQ(clock().Tiempo, left - 1) << "only the frame of the resuming key counted";
}

// ---- Ways and obstacles -------------------------------------------------------

TEST_F(VillageTest, EveryArrowCanBeReachedAndTheElvesStreetIsClear) {
  play();
  // Every arrow the scene places, whether or not the start kept it.
  for (const rt::Placement& p : engine().scene().layout) {
    // The layout is the scene's own list of placements, so arrows removed at the start are still
    // in it.
    if (p.className != "objFlechaVerde") continue;
    // The search starts where Santa stands after the OK. It also returns an empty path when he is
    // already within 10 px of the goal, so this check relies on the arrows being farther off than
    // that.
    EXPECT_FALSE(pathTo(p.x, p.y).empty()) << "arrow at " << p.x << ", " << p.y;
  }
  const rt::Box street{village::kStreetLeft, village::kStreetTop, village::kStreetRight,
                       village::kStreetBottom};
  for (objObstaculoVilla* o : engine().all<objObstaculoVilla>()) {
    EXPECT_FALSE(o->mask().overlaps(street)) << o->info().name << " at " << o->x() << ", " << o->y();
  }
}

TEST_F(VillageTest, AnObstacleStopsSantaOutsideIt) {
  struct Case {
    const char* what;
    double fromX, fromY;  // where Santa starts
    bool across;
    double target;  // a point beyond the obstacle
  };
  // The upper house at (560, 165) and the pine at (120, 300).
  for (const Case c : {Case{"walking up into a house", 560, 320, false, 150},
                       Case{"walking left into a pine", 260, 300, true, 100}}) {
    VillageGame v;
    v.play();
    v.santa().setPosition(c.fromX, c.fromY);
    // stride gives up after 10 frames without headway, so false means that something held him
    // before the target.
    EXPECT_FALSE(v.stride(c.across, c.target)) << c.what;
    EXPECT_TRUE(v.engine().placeFree(v.santa(), v.santa().x(), v.santa().y()))
        << c.what << ": never inside it";
    EXPECT_EQ(v.engine().placeMeeting<objObstaculoVilla>(v.santa(), v.santa().x(), v.santa().y()), nullptr);
    const double reached = c.across ? v.santa().x() : v.santa().y();
    // The limits lie between the start and the obstacle: coming from y 320 he must stop below 250,
    // and from x 260 to the right of 160. A smaller value would mean he got into it or through it.
    EXPECT_GT(reached, c.across ? 160 : 250) << c.what << ": stopped at the obstacle";
  }
}

TEST_F(VillageTest, SantaAndAWalkingElfStepApart) {
  play();
  santa().setPosition(700, 450);
  auto* elf = engine().create<objDuende>(690, 460);
  elf->setScale(0.5);
  // One frame covers both the elf's own walk and the shove, so the expected numbers hold the sum
  // of the two.
  step();
  // Santa is right of and above the elf: he steps right and up, the elf
  // left and down (on top of its walk).
  EXPECT_DOUBLE_EQ(santa().x(), 701);
  EXPECT_DOUBLE_EQ(santa().y(), 449);
  // 3 px of walk to the right less 1 px of shove to the left: 692.
  EXPECT_DOUBLE_EQ(elf->x(), 690 + 3 - 1);
  EXPECT_DOUBLE_EQ(elf->y(), 461);
  // Depth is minus y, taken before the shove moved the elf from 460 to 461.
  EXPECT_DOUBLE_EQ(elf->depth(), -460) << "its depth as it stood at its step";
}

TEST_F(VillageTest, AnElfCannotShoveSantaIntoAnObstacle) {
  play();
  // Santa stands just under the pine at (120, 300), whose box ends at y 365.
  santa().setPosition(120, 365 + 45);
  // The elf is below and to the right of Santa, so its shove sends him up and left, towards the
  // pine.
  auto* elf = engine().create<objDuendeIzq>(125, 420);
  elf->setScale(0.5);
  // Several frames give the shove more than one chance to push him in.
  frames(3);
  EXPECT_EQ(engine().placeMeeting<objObstaculoVilla>(santa(), santa().x(), santa().y()), nullptr);
}

// ---- Elf traffic --------------------------------------------------------------

TEST_F(VillageTest, TheSleighAndThePairOfElvesCrossOnTheirTimers) {
  struct Moment {
    int frame;  // after the OK
    int sleighs;
    int elves;
  };
  play();
  // play() ends on the OK's release frame, so the press was one frame earlier. The moments below
  // count from that press.
  const std::int64_t ok = engine().frameNumber() - 1;  // the OK's press
  // The moments come in pairs, the frame before a change and the frame of it. Sleighs arrive at 70
  // and 330, the first staying 180 frames; the pair of elves arrives at 100 and 500, the first
  // staying 280. They must be listed in rising order, as the loop only steps forward.
  for (const Moment m : {Moment{69, 0, 0}, Moment{70, 1, 0}, Moment{99, 1, 0}, Moment{100, 1, 2},
                         Moment{249, 1, 2}, Moment{250, 0, 2}, Moment{329, 0, 2}, Moment{330, 1, 2},
                         Moment{379, 1, 2}, Moment{380, 1, 0}, Moment{499, 1, 0}, Moment{500, 1, 2}}) {
    while (engine().frameNumber() < ok + m.frame) step();
    EXPECT_EQ(count<objTrineoDuendeCarrerasDos>(), m.sleighs) << "frame " << m.frame;
    EXPECT_EQ(count<objDuendeCaminante>(), m.elves) << "frame " << m.frame;
  }
}

TEST_F(VillageTest, TheElvesSleighIsSmallAndSlowAndTheElvesWalkBothWays) {
  play();
  // The elves come 100 frames after the OK, while the first sleigh is there from 70 to 249, so all
  // three can be looked up once this returns.
  ASSERT_TRUE(until([&] { return count<objDuendeIzq>() > 0; }, 200));
  const objTrineoDuendeCarrerasDos& sleigh = *first<objTrineoDuendeCarrerasDos>();
  EXPECT_EQ(sleigh.imageName(), "sprDuendeTrineoDos");
  EXPECT_DOUBLE_EQ(sleigh.xscale(), 0.4);
  EXPECT_DOUBLE_EQ(sleigh.hspeed(), 4);
  const objDuendeIzq& left = *first<objDuendeIzq>();
  const objDuende& right = *first<objDuende>();
  EXPECT_DOUBLE_EQ(left.hspeed(), -3);
  EXPECT_DOUBLE_EQ(right.hspeed(), 3);
  EXPECT_DOUBLE_EQ(left.xscale(), 0.5);
  EXPECT_EQ(left.imageName(), "sprDuendeCminandoIzq");
  EXPECT_EQ(right.imageName(), "sprDuendeCminando");
}

// ---- Santa --------------------------------------------------------------------

TEST_F(VillageTest, TheStickWalksSantaAlongItsStrongerAxis) {
  struct Case {
    const char* what;
    double dx, dy;  // the push
    double moveX, moveY;
    int facing;
    const char* image;
  };
  // A step is the push divided by the stick's reach, times 5: 50 / 55 * 5 is about 4.55 px across
  // and 50 / 54 * 5 about 4.63 px down. The weaker part of the push, here 20, moves him not at
  // all.
  for (const Case c : {
           Case{"right", 50, 20, 50.0 / 55 * 5, 0, objSantaAventura::kRight, "sprSantaAventuraRight"},
           Case{"left", -50, -20, -50.0 / 55 * 5, 0, objSantaAventura::kLeft, "sprSantaAventuraLeft"},
           Case{"down", 20, 50, 0, 50.0 / 54 * 5, objSantaAventura::kFront, "sprSantaAventuraFront"},
           Case{"up", -20, -50, 0, -50.0 / 54 * 5, objSantaAventura::kBack, "sprSantaAventuraBack"},
           Case{"straight down: no horizontal push, no step", 0, 50, 0, 0, objSantaAventura::kStanding,
                "sprSantaAventuraFront"},
       }) {
    // A new game for each case, so that the push is the thumb's first touch and no earlier facing
    // carries over.
    VillageGame v;
    v.play();
    v.santa().setPosition(700, 450);
    v.push(c.dx, c.dy);
    EXPECT_NEAR(v.santa().x(), 700 + c.moveX, 1e-9) << c.what;
    EXPECT_NEAR(v.santa().y(), 450 + c.moveY, 1e-9) << c.what;
    EXPECT_EQ(v.santa().direccion, c.facing) << c.what;
    EXPECT_EQ(v.santa().imageName(), c.image) << c.what;
    // The walking images run only while he walks; a push that gives no step leaves the front image
    // still.
    EXPECT_EQ(v.santa().imageSpeed(), c.facing == objSantaAventura::kStanding ? 0 : 1) << c.what;
  }
}

TEST(VillageSanta, SantaWearsTheChosenSuitAndTheRedOneIsTheVillagesOwn) {
  struct Case {
    const char* suit;
    const char* front;
  };
  // Suit 9 has no images of its own and falls back to those of suit 0.
  for (const Case c :
       {Case{"0", "sprSantaAventuraFront"}, Case{"1", "sprSantaVerdeFront"}, Case{"2", "sprSantaMoradoFront"},
        Case{"3", "sprSantaAzulFront"}, Case{"4", "sprSantaRosaFront"}, Case{"9", "sprSantaAventuraFront"}}) {
    VillageGame v;
    // The suit has to be in the settings before the village opens, as he appears already dressed
    // at the OK.
    v.play(std::string("ini suit color ") + c.suit + "\n");
    EXPECT_EQ(v.santa().imageName(), c.front) << "suit " << c.suit;
  }
}

}  // namespace
}  // namespace nevoria::test
