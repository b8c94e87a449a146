// Cookie night's rules one at a time: the instructions, Santa's growing
// entrance, the light markers and what reaching each does, the cookie and
// milk counting rule, the clock (it starts at the table and is tested
// before the cookies), the walls and the suits.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "levels/cookie_night/obj_boton_galletas1.hpp"
#include "levels/cookie_night/obj_santa_galletas.hpp"
#include "tests/levels/cookie_night/cookie_night_player.hpp"
#include "tests/levels/level_game.hpp"

namespace nevoria::test {
namespace {

// Holds the level at a chosen moment so that each rule of rCasa can be tested alone. enter() stops
// in the frame Santa is made and leaves `ok` for timing his entrance; toTheTable() plays through
// both markers and leaves `eating` for timing the clock. From there tests press markers or
// buttons, or change Santa directly through santa(), and read the result from dumps, drawings and
// his own counters. It is kept apart from the gtest fixture so that tests over several cases can
// make a fresh game for each.
class CookieNightGame : public LevelGame {
 public:
  /// Opens rCasa and taps OK; `ok` is the frame in which Santa is made.
  void enter(const std::string& setup = "") {
    open("rCasa", setup);
    ok = frame() + 1;
    press("obEntendido4");
  }
  /// Opens rCasa and plays up to the table; `eating` is the frame the
  /// eating phase began.
  void toTheTable(const std::string& setup = "") {
    open("rCasa", setup);
    eating = playCookieNightToTheTable(*this);
    // A fatal assertion needs a function returning void, which is why the frame is left in
    // `eating` and not returned.
    ASSERT_GE(eating, 0);
  }
  void runTo(long long f) {
    if (f > frame()) frames(static_cast<int>(f - frame()));
  }
  // Santa must be alive: he is removed when the level is won or lost, so tests of the end panels
  // count objects instead.
  objSantaGalletas& santa() {
    auto* s = first<objSantaGalletas>();
    EXPECT_NE(s, nullptr);
    return *s;
  }
  double eaten() { return santa().GalletasComidas; }
  long long ok = 0;
  long long eating = 0;
};

class CookieNight : public ::testing::Test, public CookieNightGame {};

// ---- Instructions and entrance ----------------------------------------------------

TEST_F(CookieNight, TheStarterShowsTheInstructionsOverTheDimmingScreenWithTheBanner) {
  open("rCasa", "language es\n");
  // The depths go down in steps, -1, -2 and -3, which puts the instructions over the dimming and
  // the OK over the instructions.
  EXPECT_TRUE(hasPrefix(g.lines("dump instances objPantallaNegra"), "objPantallaNegra x=0 y=0 depth=-1 "));
  EXPECT_TRUE(hasPrefix(g.lines("dump instances objAviso"),
                        "objAviso x=480 y=240 depth=-2 active=1 image=sprInstCasa "));
  EXPECT_TRUE(hasPrefix(g.lines("dump instances obEntendido4"),
                        "obEntendido4 x=320 y=225 depth=-3 active=1 image=sprOkButton "));
  EXPECT_TRUE(hasPrefix(ads(), "add_banner "));
  EXPECT_EQ(count("objSantaGalletas"), 0);
}

TEST_F(CookieNight, OkBringsSantaAndTheClockToTheFireplace) {
  enter();
  EXPECT_TRUE(has(sounds(), "soundBoton loop=0"));
  EXPECT_TRUE(has(sounds(), "soundTrineo loop=0"));
  for (const char* gone : {"objAviso", "obEntendido4", "objPantallaNegra"}) EXPECT_EQ(count(gone), 0) << gone;
  EXPECT_TRUE(hasPrefix(g.lines("dump instances Tiempor4"), "Tiempor4 x=870 y=350 "));
  EXPECT_EQ(santa().xscale(), 0.4);
  EXPECT_EQ(santa().speed(), 25);
  EXPECT_EQ(santa().imageName(), "sprSantaLeft");
  EXPECT_EQ(santa().imageSpeed(), 0);
  EXPECT_EQ(g.field("score"), "0");
  EXPECT_EQ(g.field("lives"), "0");
}

TEST_F(CookieNight, SantaGrowsAsHeFliesInAndStopsAtFullSizeAfter12Frames) {
  enter();
  // One entry per frame from `ok`: each size lasts two frames and grows by 0.2 up to 1.4. Full
  // size is not the next step but a jump to 2 at frame 12, when he also stops.
  const double scales[] = {0.4, 0.4, 0.6, 0.6, 0.8, 0.8, 1.0, 1.0, 1.2, 1.2, 1.4, 1.4};
  for (int f = 0; f < 12; ++f) {
    runTo(ok + f);
    EXPECT_EQ(santa().xscale(), scales[f]) << "frame " << f;
    EXPECT_EQ(santa().speed(), 25) << "frame " << f;
  }
  runTo(ok + 12);
  EXPECT_EQ(santa().xscale(), 2);
  EXPECT_EQ(santa().yscale(), 2);
  EXPECT_EQ(santa().speed(), 0);
  EXPECT_EQ(santa().frame(), 0);
  // He flies 12 * 25 = 300 px from x = 870 along a line that goes 145 across for 42 of height.
  // That line is about 151 long, so the share across is 300 * 145 / 151, some 288 px, and he ends
  // near x = 582.
  EXPECT_NEAR(santa().x(), 870 - 300 * 145 / std::hypot(145, 42), 1e-9)
      << "twelve moves of 25 past the point";
  EXPECT_EQ(count("objIndicadorLuz"), 0);
  // The first marker comes five frames after he has stopped.
  runTo(ok + 17);
  EXPECT_TRUE(
      hasPrefix(g.lines("dump instances objIndicadorLuz"),
                "objIndicadorLuz x=516 y=310 depth=0 active=1 image=sprIndicadorLuz frame=0 xscale=0.6 "));
}

TEST_F(CookieNight, TheFirstMarkerWaitsForItsTap) {
  enter();
  // Three more seconds without a tap: the marker stays, and neither the score nor the gifts
  // change.
  runTo(ok + 17 + 90);
  EXPECT_EQ(count("objIndicadorLuz"), 1) << "Santa stands clear of it";
  EXPECT_EQ(g.field("score"), "0");
  EXPECT_EQ(count("objRegalosDejar"), 0);
}

TEST_F(CookieNight, TheClockShows15ThroughoutTheWalk) {
  enter();
  for (int n = 0; n < 4; ++n) {
    frames(20);
    EXPECT_TRUE(has(texts(), "world 857 18 fWinter #ffffff \"15\""));
  }
  tap("objIndicadorLuz");
  // The first wait is needed because both markers are the same object: without it the second wait
  // would be met at once by the old one.
  g.run("until-gone objIndicadorLuz 60\nuntil objIndicadorLuz 60");
  frames(40);
  EXPECT_EQ(santa().Tiempo, 15);
  tap("objIndicadorLuz");
  g.run("until objBotonLeche1 120");
  EXPECT_EQ(santa().Tiempo, 15) << "in the frame the eating phase begins";
  frames(1);
  EXPECT_EQ(santa().Tiempo, 14) << "a frame later the clock starts";
}

TEST_F(CookieNight, TheScoreLineShowsTheWordsTheIconsAndTheCounts) {
  enter("language es\n");
  frames(1);
  const Lines t = texts();
  EXPECT_TRUE(has(t, "world 808 18 fWinter #ffffff \"Tiempo\""));
  EXPECT_TRUE(has(t, "world 605 18 fWinter #ffffff \"Galletas comidas\""));
  EXPECT_TRUE(has(t, "world 712 18 fWinter #ffffff \"0\""));
  EXPECT_TRUE(has(t, "world 857 18 fWinter #ffffff \"15\""));
  const Lines i = images();
  EXPECT_TRUE(has(i, "world 793 32 sprRelojMarcador frame=0"));
  EXPECT_TRUE(has(i, "world 584 30 sprGalletaMarcador frame=0"));
}

// ---- Markers ----------------------------------------------------------------------

TEST_F(CookieNight, ReachingTheFirstMarkerLeavesTheGiftsAndBringsTheSecondEightFramesLater) {
  enter();
  g.run("until objIndicadorLuz 60");
  const double startX = santa().x();
  press("objIndicadorLuz");  // he stands a step away: he reaches it in this frame
  EXPECT_LT(santa().x(), startX);
  EXPECT_EQ(count("objIndicadorLuz"), 0);
  const long long reached = frame();
  EXPECT_EQ(santa().speed(), 0);
  EXPECT_EQ(santa().imageName(), "sprSantaLeft");
  EXPECT_EQ(santa().imageSpeed(), 0);
  // The score counts the markers reached: 1 here, and 2 at the table.
  EXPECT_EQ(g.field("score"), "1");
  EXPECT_TRUE(has(sounds(), "soundSantaHohoho loop=0"));
  EXPECT_TRUE(hasPrefix(g.lines("dump instances objRegalosDejar"), "objRegalosDejar x=530 y=310 "));
  // Seven frames after the arrival there is still no marker, and on the eighth the second one
  // stands at its own place.
  runTo(reached + 7);
  EXPECT_EQ(count("objIndicadorLuz"), 0);
  runTo(reached + 8);
  EXPECT_TRUE(hasPrefix(g.lines("dump instances objIndicadorLuz"), "objIndicadorLuz x=290 y=275 "));
  EXPECT_EQ(count("objBotonLeche1"), 0) << "the table is the second marker's";
}

TEST_F(CookieNight, ReachingTheSecondMarkerBeginsTheEatingPhase) {
  toTheTable();
  EXPECT_EQ(g.field("score"), "2");
  EXPECT_EQ(count("objIndicadorLuz"), 0);
  EXPECT_EQ(santa().imageName(), "sprSantaBack");
  EXPECT_EQ(santa().imageSpeed(), 1);
  EXPECT_EQ(santa().speed(), 0);
  EXPECT_TRUE(hasPrefix(g.lines("dump instances objEmergente"),
                        "objEmergente x=600 y=250 depth=-2 active=1 image=comeee_en "));
  EXPECT_TRUE(hasPrefix(
      g.lines("dump instances objBotonGalletas1"),
      "objBotonGalletas1 x=200 y=150 depth=-2 active=1 image=sprgalletas frame=0 xscale=1.2 yscale=1.1 "));
  EXPECT_TRUE(hasPrefix(
      g.lines("dump instances objBotonLeche1"),
      "objBotonLeche1 x=350 y=150 depth=-2 active=1 image=sprleche frame=0 xscale=1.2 yscale=1.1 "));
  runTo(eating + 29);
  EXPECT_EQ(count("objEmergente"), 1);
  runTo(eating + 30);
  EXPECT_EQ(count("objEmergente"), 0) << "the prompt goes after 30 frames";
}

TEST_F(CookieNight, TappingAMarkerAgainOnTheWayAimsSantaAtTheSamePoint) {
  enter();
  g.run("until objIndicadorLuz 60");
  tap("objIndicadorLuz");
  g.run("until-gone objIndicadorLuz 60\nuntil objIndicadorLuz 60");
  tap("objIndicadorLuz");
  // Six frames take him part of the way, so the angle to the point is no longer the one he set out
  // with.
  frames(6);
  const double x = santa().x(), y = santa().y();
  press("objIndicadorLuz");
  // The point lies at height 310, not at the marker's own y of 275. The height is negated because
  // y grows downwards on the screen while angles turn upwards, and 360 is added because atan2
  // gives a negative angle for a point down and to the left.
  const double toward = std::atan2(-(310 - y), 290 - x) * 180 / 3.14159265358979323846 + 360;
  EXPECT_NEAR(santa().direction(), toward, 1e-6);
  EXPECT_EQ(santa().speed(), 11);
  g.run("until objBotonLeche1 60");
  EXPECT_EQ(count("objBotonLeche1"), 1) << "he still gets there";
}

TEST_F(CookieNight, AMarkerTurnsSantaLeftFromOneEightyDegreesAndRightUpToOne) {
  struct Case {
    double santaY;
    double markerX;
    const char* image;
    double speed;
  };
  // Santa at (400, y); the marker's point is (markerX, 310).
  for (Case c : {Case{310, 200, "sprSantaLeft", 4}, Case{310, 600, "sprSantaRight", 4},
                 Case{250, 600, "sprSantaLeft", 4},     // down and right: more than 180
                 Case{450, 400, "sprSantaBack", 0}}) {  // straight up: 90, the image stays
    CookieNightGame t;
    t.enter();
    // After the entrance has ended, so it no longer moves or scales him, and before the level's
    // own marker comes at ok + 17, so the one made below is the only one to press.
    t.runTo(t.ok + 12);
    t.santa().setPosition(400, c.santaY);
    // A known pose, standing still, against which both a turn and no turn can be seen.
    t.santa().setImage("sprSantaBack");
    t.santa().setImageSpeed(0);
    t.g.run("create objIndicadorLuz " + std::to_string(c.markerX) + " 100");
    t.press("objIndicadorLuz");
    EXPECT_EQ(t.santa().imageName(), c.image) << c.santaY << " " << c.markerX;
    EXPECT_EQ(t.santa().imageSpeed(), c.speed) << c.santaY << " " << c.markerX;
  }
}

// ---- Cookies and milk --------------------------------------------------------------

TEST_F(CookieNight, TheFirstMilkCountsACookieWithoutACookieBeforeIt) {
  // The first milk is the exception to the counting rule; every later one needs a cookie eaten
  // since the milk before it.
  toTheTable();
  tap("objBotonLeche1");
  EXPECT_EQ(eaten(), 1);
  EXPECT_TRUE(has(sounds(), "soundTomarLeche loop=0"));
}

TEST_F(CookieNight, TwoMilksInARowCountOnce) {
  toTheTable();
  tap("objBotonLeche1");
  tap("objBotonLeche1");
  EXPECT_EQ(eaten(), 1);
  // The cookie makes the next milk count, 1 to 2, and the milk after that finds no new cookie and
  // adds nothing.
  tap("objBotonGalletas1");
  tap("objBotonLeche1");
  tap("objBotonLeche1");
  EXPECT_EQ(eaten(), 2);
}

TEST_F(CookieNight, TwoCookiesBeforeAMilkCountOnce) {
  toTheTable();
  tap("objBotonLeche1");
  tap("objBotonGalletas1");
  tap("objBotonGalletas1");
  EXPECT_TRUE(has(sounds(), "soundComerGalletas loop=0"));
  tap("objBotonLeche1");
  EXPECT_EQ(eaten(), 2);
  // The milk that counted also used up the cookie, so part1 is back at 0 and a further milk would
  // add nothing.
  EXPECT_EQ(first<objBotonGalletas1>()->part1, 0);
}

TEST_F(CookieNight, EachTapSetsTheOtherButtonGlowing) {
  toTheTable();
  press("objBotonGalletas1");
  const std::string milk = g.line("dump instances objBotonLeche1");
  // Frame 4 is the glowing picture and frame 0 the plain one, so the glow moves to the button that
  // is to be tapped next.
  EXPECT_NE(milk.find("image=sprleche frame=4 "), std::string::npos) << milk;
  EXPECT_NE(g.line("dump instances objBotonGalletas1").find("image=sprgalletas frame=0 "), std::string::npos);
  frames(1);
  press("objBotonLeche1");
  EXPECT_NE(g.line("dump instances objBotonGalletas1").find("image=sprgalletas frame=4 "), std::string::npos);
  EXPECT_NE(g.line("dump instances objBotonLeche1").find("image=sprleche frame=0 "), std::string::npos);
}

TEST_F(CookieNight, TenCookiesWin) {
  toTheTable();
  santa().GalletasComidas = 9;
  tap("objBotonGalletas1");
  // The count goes from 9 to 10 and the win follows in the same frame, so Santa is already gone
  // when the press returns.
  press("objBotonLeche1");  // taps come before the clock's test in a frame
  EXPECT_EQ(count("objSiguiente"), 1);
  EXPECT_EQ(count("objSantaGalletas"), 0);
}

TEST_F(CookieNight, TheClockIsTestedBeforeTheCookiesTheTenthOnTheLastFrameLoses) {
  toTheTable();
  // No milk has been drunk yet, so the single milk below counts without a cookie and makes the
  // tenth.
  santa().GalletasComidas = 9;
  // The clock reads 1 from eating + 131 to eating + 140; the press then acts in the very frame it
  // turns to 0, and both ends are due together.
  runTo(eating + 140);
  ASSERT_EQ(santa().Tiempo, 1);
  press("objBotonLeche1");  // frame eating + 141: the clock reads 0 and the tenth cookie counts
  EXPECT_EQ(count("objSiguiente"), 0);
  EXPECT_EQ(count("objReiniciar"), 1);
  EXPECT_TRUE(has(images(), "world 480 160 sprSeAcaboTiempo_en frame=0"));
  EXPECT_EQ(g.saved("story/level"), "0");
}

// ---- Walls and suits ----------------------------------------------------------------

TEST_F(CookieNight, AWallStopsSantaAtThePointOfContactFacingLeft) {
  enter();
  runTo(ok + 12);
  santa().setPosition(300, 300);
  // Moving left at 11 px a frame he is at x = 80 after 20 moves. The next would take him to 69,
  // past the contact at 40 + 30 = 70, so the exact 70 shows that he is set against the wall and
  // not merely stopped. Forty frames are ample for this.
  santa().setMotion(180, 11);
  santa().setImage("sprSantaBack");
  frames(40);
  EXPECT_EQ(santa().x(), 70) << "the left wall's edge is at 40; Santa's body is 30 either side";
  EXPECT_EQ(santa().speed(), 0);
  EXPECT_EQ(santa().imageName(), "sprSantaLeft");
  EXPECT_EQ(santa().imageSpeed(), 0);
}

TEST_F(CookieNight, SantaWearsTheChosenSuitAndRedForAnyOtherValue) {
  struct Case {
    const char* value;
    const char* prefix;
  };
  // Value 0 is the red suit, whose names carry no colour, and 9 stands for a value outside the
  // list, which must give the same names.
  for (Case c : {Case{"0", "sprSanta"}, Case{"1", "sprSantaVerde"}, Case{"2", "sprSantaMorado"},
                 Case{"3", "sprSantaAzul"}, Case{"4", "sprSantaRosa"}, Case{"9", "sprSanta"}}) {
    CookieNightGame t;
    t.enter(std::string("ini suit color ") + c.value + "\n");
    const std::string p = c.prefix;
    // The added space lets the last field of the line be matched with a space after it, like the
    // others.
    const std::string santa = t.g.line("dump instances objSantaGalletas") + " ";
    for (const char* pose : {"Front", "Back", "Left", "Right"}) {
      EXPECT_NE(santa.find(std::string("santa") + pose + "=" + p + pose + " "), std::string::npos)
          << c.value << ": " << santa;
    }
    EXPECT_NE(santa.find("image=" + p + "Left "), std::string::npos) << c.value;
  }
}

}  // namespace
}  // namespace nevoria::test
