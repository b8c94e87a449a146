// The gift delivery's rules, one at a time: the instructions that hold
// everything still, the sleigh's fly-in and its limits, the arrow keys, the
// drop and its cool-down, the houses that take the gifts, and the order of
// the endings.

#include <gtest/gtest.h>

#include <string>

#include "frontend/joystick/obj_area_control.hpp"
#include "levels/gift_delivery/obj_exito.hpp"
#include "levels/gift_delivery/obj_limite_base.hpp"
#include "levels/gift_delivery/obj_tira_regalos.hpp"
#include "racing/obj_bola.hpp"
#include "tests/levels/gift_delivery/delivery_player.hpp"
#include "xtreme/obj_trineo_accidente.hpp"

namespace nevoria::test {
namespace {

// Rules are tested in isolation by putting the level into a chosen state instead of playing up to
// it. flyAt opens a scene, confirms the instructions, waits for the fly-in to end, clears the
// houses, silences the two creators and only then places the sleigh, so nothing unplanned can meet
// it. houseAt adds a motionless target where a test wants one. Tests then press keys, hold the
// stick or set the score and the gift stock directly, run a few frames and read the outcome.
class RulesGame : public DeliveryGame {
 public:
  /// The level in play, the sleigh flown in and brought to (x, y), no
  /// house or snowball coming by itself.
  void flyAt(double x, double y, const std::string& scene = "rEntregarRegalos") {
    open(scene);
    ok();
    // The fly-in lasts 28 frames, so 30 leave the sleigh at rest with its left limit in place.
    frames(30);
    // Clearing the houses is not enough by itself, as the creators would bring new ones; their
    // timers are stopped below while the creators themselves stay in the level.
    g.engine().removeAll<objCasaBase>();
    for (const char* spawner : {"objCreadorCasas", "objCreadorBolas"}) {
      if (rt::Instance* s = g.engine().all(*g.engine().classes().find(spawner)).front()) {
        for (int t = 0; t < 3; ++t) s->stopTimer(t);
      }
    }
    // This comes last because the fly-in would still move a sleigh placed earlier.
    sleigh()->setPosition(x, y);
  }
  /// A house of a kind standing still with its base on the street at x.
  objCasaBase* houseAt(int kind, double x) {
    objCasaBase* h = createHouse(g.engine(), kind, x, 355);
    // Without this the house could drift away from x before the gift reaches it.
    h->stop();
    return h;
  }
};

// Tests of a single situation use this fixture and call the helpers directly. Those that loop over
// cases build a new RulesGame for each case, so no state carries over.
class DeliveryRules : public ::testing::Test, public RulesGame {};

TEST_F(DeliveryRules, TheInstructionsHoldEverythingStill) {
  open("rEntregarRegalos");
  frames(200);
  EXPECT_EQ(count("objMenu3"), 0) << "frozen";
  EXPECT_TRUE(g.lines("dump keys").empty()) << "the frozen keys do not act";
  const LevelGame::Lines i = images();
  EXPECT_TRUE(has(i, "world 450 170 sprInstEntrega_en frame=0"));
  EXPECT_TRUE(has(i, "world 305 210 sprOkButton_en frame=0"));
  EXPECT_EQ(g.engine().background()->hspeed, 0);
  // The message and its OK stand in front of the dimming screen.
  for (const auto& [cls, depth] :
       {std::pair{"objPantallaNegra", "depth=-1 "}, std::pair{"objAviso", "depth=-2 "},
        std::pair{"objEntendido3", "depth=-3 "}}) {
    const LevelGame::Lines l = g.lines(std::string("dump instances ") + cls);
    ASSERT_EQ(l.size(), 1U) << cls;
    // The blank at the end of the expected text matters: "depth=-1 " cannot match a depth such as
    // -10.
    EXPECT_NE(l[0].find(depth), std::string::npos) << l[0];
  }
  ok();
  ASSERT_NE(controller(), nullptr);
  // The clock starts at 50 and has made one step by now.
  EXPECT_EQ(controller()->Tiempo, 49) << "the clock's first step, a frame after the OK";
  EXPECT_EQ(controller()->regalosRestantes, 20);
  EXPECT_EQ(g.engine().background()->hspeed, -13);
  EXPECT_EQ(g.lines("dump keys").size(), 5U);
  // Counts are never negative, so a sum of 0 means that all three are gone.
  EXPECT_EQ(count("objAviso") + count("objPantallaNegra") + count("objEntendido3"), 0);
}

TEST_F(DeliveryRules, TheSleighFliesInAndOnlyThenPutsUpTheLeftLimit) {
  open("rEntregarRegalos");
  press("objEntendido3");
  ASSERT_NE(sleigh(), nullptr);
  EXPECT_EQ(sleigh()->hspeed(), 15);
  EXPECT_TRUE(has(sounds(), "soundTrineo loop=0"));
  // The limit is looked for on both sides of the last fly-in frame. The sleigh enters from x =
  // -180, so a left limit put up earlier would stand in its way; after 28 frames it is at about
  // 240.
  frames(27);
  EXPECT_EQ(count("objIzquierdo"), 0) << "nothing holds the sleigh on the left yet";
  frames(1);
  EXPECT_EQ(count("objIzquierdo"), 1);
  // 28 frames at 15 px; the finger on the OK lies in the stick's part of
  // the screen and nudges the sleigh sideways for the frame it rests there.
  EXPECT_NEAR(sleigh()->x(), -180 + 28 * 15, 7);
  EXPECT_EQ(sleigh()->hspeed(), 0);
  EXPECT_EQ(sleigh()->xscale(), 0.6);
}

// Each limit pushes the sleigh back at 5 px a frame, holds it against the
// stick and stops it 5 frames after the last touch.
TEST(DeliveryControls, TheLimitsKeepTheSleighOnTheScreen) {
  struct Case {
    const char* limit;
    double fingerDx, fingerDy;  // the stick held towards the limit
    double x, y;                // the sleigh's start, close to it
  };
  // The sky and ground rows hold the finger 1 px off centre sideways because a finger exactly
  // above or below the centre does not steer at all. The steering test below has that case as 0,
  // 40.
  for (const Case& c : {Case{"sky", -1, -54, 300, 40}, Case{"ground", 1, 54, 300, 345},
                        Case{"right", 55, 0, 720, 120}, Case{"left", -55, 0, 200, 120}}) {
    RulesGame level;
    level.flyAt(c.x, c.y);
    const objAreaControl* stick = level.first<objAreaControl>();
    // The finger is given in screen coordinates, so the offset is added to the stick's own centre.
    // Sixty frames bring the sleigh up against the limit before its position is noted.
    level.g.run("hold " + std::to_string(stick->posicionControlX + c.fingerDx) + " " +
                std::to_string(stick->posicionControlY + c.fingerDy) + "\nframes 60");
    const double heldX = level.sleigh()->x(), heldY = level.sleigh()->y();
    level.frames(30);
    // The sleigh may tremble between the stick's pull and the limit's push, so 8 px are allowed,
    // the most the stick moves it in one frame. Without the limit, 30 frames at that rate would
    // carry it 240 px.
    EXPECT_NEAR(level.sleigh()->x(), heldX, 8) << c.limit << " holds against the stick";
    EXPECT_NEAR(level.sleigh()->y(), heldY, 8) << c.limit;
    EXPECT_GT(heldY, 0) << c.limit;
    EXPECT_LT(heldY, 370) << c.limit;
    EXPECT_GT(heldX, 60) << c.limit;
    EXPECT_LT(heldX, 880) << c.limit;
    level.g.run("lift\nframes 1");
    EXPECT_EQ(level.sleigh()->speed(), 5) << c.limit << " pushes it back out";
    // Forty frames leave time to get clear of the limit and for the 5 frames after the last touch.
    level.frames(40);
    EXPECT_EQ(level.sleigh()->speed(), 0) << c.limit << " then stops it";
  }
}

TEST(DeliveryControls, AnArrowMovesTheSleighUntilReleasedAndTheStickDoesNotSteerMeanwhile) {
  struct Case {
    const char* finger;  // on the key
    double dx, dy;       // per frame while held
  };
  // The left arrow is the slow one: it moves the sleigh 3 px a frame, the other three 10.
  for (const Case& c :
       {Case{"187 337", 0, -10}, Case{"187 412", 0, 10}, Case{"262 412", 10, 0}, Case{"112 412", -3, 0}}) {
    RulesGame level;
    level.flyAt(400, 200);
    level.g.run(std::string("hold ") + c.finger + "\nframes 1");
    // The start is read one frame after the finger lands, so the three frames measured are all
    // full ones; the up key must give 3 * -10 = -30 px. The tiny tolerance leaves no room for any
    // movement added by the stick.
    const double x = level.sleigh()->x(), y = level.sleigh()->y();
    level.frames(3);
    EXPECT_NEAR(level.sleigh()->x() - x, 3 * c.dx, 1e-9) << c.finger;
    EXPECT_NEAR(level.sleigh()->y() - y, 3 * c.dy, 1e-9) << c.finger;
    EXPECT_EQ(level.sleigh()->imageName(), "spriTrineoSanta") << c.finger;
    level.g.run("lift\nframes 1");
    EXPECT_EQ(level.sleigh()->speed(), 0) << c.finger;
    EXPECT_EQ(level.sleigh()->imageSpeed(), 1) << c.finger;
  }
}

TEST(DeliveryControls, TheStickSteersOneAxisAtATime) {
  struct Case {
    double fingerDx, fingerDy;
    double dx, dy;
    const char* image;
  };
  // Speed grows with the finger's distance from the centre: 55 px sideways gives 7 px a frame and
  // 54 px up or down would give 8. A finger at 30, 30 is a tie that goes to the sideways axis, 30
  // / 55 * 7 or about 3.8 px, with no vertical part. At 1, 40 the vertical axis wins with 40 / 54
  // * 8, about 5.9 px.
  for (const Case& c :
       {Case{55, 0, 7, 0, "spriTrineoSantaIce"}, Case{30, 30, 30.0 / 55 * 7, 0, "spriTrineoSantaIce"},
        Case{1, 40, 0, 40.0 / 54 * 8, "spriTrineoSantaIceDown"},
        Case{-1, -40, 0, -40.0 / 54 * 8, "spriTrineoSantaIceUp"}, Case{0, 40, 0, 0, "spriTrineoSantaIce"}}) {
    RulesGame level;
    // The skin is stored before flyAt opens the level. Skin 1 has its own up and down images,
    // which lets the test see the direction in the image name.
    level.g.run("ini xtreme skin_trineos 1");
    level.flyAt(400, 200);
    const objAreaControl* stick = level.first<objAreaControl>();
    level.g.run("hold " + std::to_string(stick->posicionControlX + c.fingerDx) + " " +
                std::to_string(stick->posicionControlY + c.fingerDy) + "\nframes 1");
    const double x = level.sleigh()->x(), y = level.sleigh()->y();
    level.frames(1);
    EXPECT_NEAR(level.sleigh()->x() - x, c.dx, 1e-9) << c.fingerDx << "," << c.fingerDy;
    EXPECT_NEAR(level.sleigh()->y() - y, c.dy, 1e-9) << c.fingerDx << "," << c.fingerDy;
    EXPECT_EQ(level.sleigh()->imageName(), c.image);
    // Changing the image must not reset the scale set for the fly-in.
    EXPECT_EQ(level.sleigh()->xscale(), 0.6);
  }
}

TEST_F(DeliveryRules, EnterDropsAGiftFromTheSackAtMostOnceInTenFrames) {
  flyAt(400, 120);
  drop(0);
  ASSERT_EQ(count("objTiraRegalos"), 1);
  auto* gift = first<objTiraRegalos>();
  // The sack hangs 140 px to the left of the sleigh's position, so the gift starts at x = 260.
  EXPECT_EQ(gift->x(), 400 - 140);
  EXPECT_EQ(gift->y(), 120 + 20) << "falling 20 px a frame";
  EXPECT_TRUE(has(sounds(), "soundElevar loop=0"));
  EXPECT_EQ(controller()->regalosRestantes, 19);
  frames(4);
  drop(0);
  EXPECT_EQ(count("objTiraRegalos"), 1) << "9 frames after the first: nothing";
  // A refused press must not cost a gift either, so the stock is checked along with the number of
  // gifts in the air.
  EXPECT_EQ(controller()->regalosRestantes, 19);
  frames(5);
  drop(0);
  EXPECT_EQ(controller()->regalosRestantes, 18) << "the tenth frame: the next gift";
}

// Whatever the sleigh's height over a house of any kind, the gift meets the
// roof; one that misses falls to the ground and is gone.
TEST(DeliveryGifts, AGiftOverAHouseIsDeliveredAndOneThatMissesMeetsTheGround) {
  // Indexed by house kind, so it needs an entry for every value below kHouseKinds. Kinds 0 and 2
  // share a shout.
  const char* shouts[] = {"soundSantaHohoho", "soundWonderfulChristmas", "soundSantaHohoho",
                          "soundMerryChristmas"};
  for (int kind = 0; kind < kHouseKinds; ++kind) {
    for (double height : {40.0, 119.0, 150.0}) {
      RulesGame level;
      level.flyAt(400, height);
      // The house stands below the sack, not below the sleigh, hence the same 140 px offset.
      level.houseAt(kind, 400 - 140);
      level.drop(0);
      // Twenty frames are enough from any of the heights: at 20 px a frame the gift covers 400 px,
      // and from y = 40 to the house's base at 355 there are only 315.
      level.g.run("until objExito 20");
      EXPECT_EQ(level.g.field("score"), "1") << kind << " from " << height;
      EXPECT_EQ(level.count("objTiraRegalos"), 0);
      EXPECT_TRUE(LevelGame::has(level.sounds(), std::string(shouts[kind]) + " loop=0")) << kind;
      // The mark has to appear more than 50 px above the base of the house, which shows that the
      // gift was taken at the roof and not at the street.
      EXPECT_LT(level.first<objExito>()->y(), 355 - 50);
      level.frames(10);
      EXPECT_EQ(level.count("objExito"), 0) << "the mark goes after 10 frames";
    }
  }
  // No house is placed here and the creators are stopped, so nothing can take the gift.
  RulesGame level;
  level.flyAt(400, 119);
  level.drop(0);
  level.g.run("until-gone objTiraRegalos 30");
  EXPECT_EQ(level.g.field("score"), "0");
}

TEST_F(DeliveryRules, TheTwentiethDropLosesAtOnceEvenWithADeliveryOnItsWay) {
  flyAt(400, 119);
  houseAt(0, 400 - 140);
  g.run("state score 11");
  // With the score at 11 and one gift left, the same drop empties the stock and would also bring
  // the twelfth delivery. The stock is judged first, in the frame of the drop, and the controller
  // is gone before the score reaches 12.
  controller()->regalosRestantes = 1;
  drop(0);
  EXPECT_EQ(count("objMenu3"), 0) << "lost in the frame of the drop";
  EXPECT_TRUE(has(images(), "world 480 160 sprNoRegalos_en frame=0"));
  frames(5);
  EXPECT_EQ(g.field("score"), "12") << "the gift still lands";
  EXPECT_EQ(count("objSiguiente"), 0) << "but the level is lost";
}

TEST_F(DeliveryRules, TwelveDeliveriesWinAtOnceWithGiftsAndTimeLeft) {
  flyAt(400, 119);
  // The score is set directly and one frame is run, which is all the controller needs to notice
  // it.
  g.run("state score 12\nframes 1");
  EXPECT_EQ(count("objSiguiente"), 1);
  EXPECT_EQ(g.saved("story/level"), "7");
}

TEST(DeliveryGifts, ALevelWonWithAHigherStoredProgressWritesNothing) {
  struct Case {
    const char* scene;
    const char* progress;
  };
  // The first row stores a progress above the level's own 7; the second stores exactly the level's
  // own 9. Neither may be written again.
  for (const Case& c : {Case{"rEntregarRegalos", "8"}, Case{"rEntregarRegalos2", "9"}}) {
    RulesGame level;
    level.g.run(std::string("ini story level ") + c.progress);
    level.flyAt(400, 119, c.scene);
    // Taken after the level is open, so only writes made by the win can change it. The saved value
    // alone could not reveal a 9 written over a 9.
    const int rewrites = level.g.rewrites();
    level.g.run("state score 12\nframes 1");
    EXPECT_EQ(level.count("objSiguiente"), 1) << c.scene;
    EXPECT_EQ(level.g.saved("story/level"), c.progress) << c.scene;
    EXPECT_EQ(level.g.rewrites(), rewrites) << c.scene;
  }
}

TEST_F(DeliveryRules, ASnowballIsACrashToo) {
  flyAt(400, 119);
  // Created right on the sleigh, so the two already overlap in the next frame.
  g.engine().create<objBola>(400, 119);
  frames(1);
  EXPECT_EQ(count("objTrineoSanta"), 0);
  EXPECT_EQ(count("objBola"), 0) << "the snowball that hit is gone";
  ASSERT_EQ(count("objTrineoAccidente"), 1);
  // The retry button appears once the wreck has come down, so its final height is read only after
  // this wait.
  g.run("until objReiniciar 30");
  EXPECT_LT(first<objTrineoAccidente>()->y(), 370) << "the wreck lies on the street";
}

}  // namespace
}  // namespace nevoria::test
