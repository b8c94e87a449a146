// The bakery's rules one at a time: the instructions, the three stations
// and their countdowns (the first bake is longer), the notices, the elves'
// patience and the spawner's pace, the counters, the status display and the
// order of the win and loss tests.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "levels/bakery/obj_btn_hornea.hpp"
#include "levels/bakery/obj_crea_duendes_galletas.hpp"
#include "levels/bakery/obj_duende_galletas.hpp"
#include "levels/bakery/obj_ordenes.hpp"
#include "tests/levels/level_game.hpp"

namespace nevoria::test {
namespace {

// Runs the rGalletas level frame by frame through LevelGame and reads the results from instance
// dumps, drawn images and texts, playing sounds and the live objOrdenes. A test usually opens the
// level with play(), removes the spawner if chance elves would disturb it, writes the stock it
// needs straight into the counters, then presses a station or an elf. Timed rules are pinned from
// both sides: runTo() stops one frame before the expected change, then on it. Durations are
// therefore written as multiples of this constant, counted from the frame in which the touch acts.
constexpr int kSecond = 30;

// The level's helpers stand apart from the gtest fixture so that one test can also make several
// fresh games of its own, as the test of the station sounds does.
class BakeryGame : public LevelGame {
 public:
  /// Opens the bakery and taps OK; `ok` is the frame of the tap, in which
  /// the stations, the counters and the elf spawner are made.
  void play(const std::string& setup = "") {
    open("rGalletas", setup);
    // Taken before the tap, because the touch acts in the next frame and the spawner's times are
    // measured from there.
    ok = frame() + 1;
    tap("objEntendidoHornea");
  }
  void runTo(long long f) {
    // A target that is already reached or passed runs nothing, so callers may name the current
    // frame.
    if (f > frame()) frames(static_cast<int>(f - frame()));
  }
  // Hands out the live object, so a test can set a counter directly instead of playing up to it.
  // The object must exist: it can go when the level ends, and a loop that may get that far checks
  // its count first.
  objOrdenes& orders() {
    auto* o = first<objOrdenes>();
    EXPECT_NE(o, nullptr);
    return *o;
  }
  /// No more elves of the spawner's: a test places its own.
  void noSpawner() { g.engine().removeAll<objCreaDuendesGalletas>(); }
  // Counts notices of whatever image, since they share one object type; noticeShows() tells them
  // apart.
  int notices() { return count("objAvisosHorneaGalletas"); }
  bool noticeShows(const std::string& image) {
    // The space after the image name makes the match cover the whole name, so a longer name with
    // the same beginning does not pass.
    return hasPrefix(g.lines("dump instances objAvisosHorneaGalletas"),
                     "objAvisosHorneaGalletas x=460 y=105 depth=0 active=1 image=" + image + " ");
  }
  long long ok = 0;
};

class Bakery : public ::testing::Test, public BakeryGame {};

// ---- Instructions ---------------------------------------------------------------

TEST_F(Bakery, TheStarterPlaysTheMusicAndShowsTheInstructionsWithPauseDimmingOkAndBanner) {
  open("rGalletas", "language es\n");
  EXPECT_TRUE(has(sounds(), "sHorneaGalletas loop=1"));
  EXPECT_EQ(count("objMenuGUI"), 1);
  EXPECT_TRUE(hasPrefix(g.lines("dump instances objPantallaNegra"), "objPantallaNegra x=0 y=0 depth=-1000 "));
  EXPECT_TRUE(hasPrefix(g.lines("dump instances objEntendidoHornea"),
                        "objEntendidoHornea x=230 y=205 depth=-2000 active=1 image=sprOkButton "));
  EXPECT_TRUE(hasPrefix(ads(), "add_banner "));
  const Lines i = images();
  EXPECT_TRUE(has(i, "overlay 470 218 sprInstGalletas frame=0"));
  EXPECT_TRUE(has(i, "overlay 230 205 sprOkButton frame=0")) << "the OK stands on the instructions";
}

TEST_F(Bakery, OkMakesTheStationsTheCountersAndTheSpawnerAndTheMusicGoesOn) {
  play();
  EXPECT_TRUE(has(sounds(), "sHorneaGalletas loop=1"));
  for (const char* gone : {"objPantallaNegra", "objIniciadorHornea", "objEntendidoHornea"}) {
    EXPECT_EQ(count(gone), 0) << gone;
  }
  EXPECT_TRUE(hasPrefix(
      g.lines("dump instances objBtnMezclaHarina"),
      "objBtnMezclaHarina x=136 y=221 depth=0 active=1 image=sprMake_dought_en frame=0 xscale=0.5 "));
  EXPECT_TRUE(hasPrefix(g.lines("dump instances objBtnHornea"),
                        "objBtnHornea x=60 y=260 depth=0 active=1 image=sprBake_en frame=0 xscale=0.5 "));
  EXPECT_TRUE(
      hasPrefix(g.lines("dump instances objBtnDecorar"),
                "objBtnDecorar x=60 y=333 depth=0 active=1 image=sprDecorate_en frame=0 xscale=0.5 "));
  EXPECT_EQ(count("objOrdenes"), 1);
  EXPECT_EQ(count("objCreaDuendesGalletas"), 1);
}

// ---- Stations -------------------------------------------------------------------

TEST_F(Bakery, AMixTakesTwoSecondsAndASecondTapMeanwhileShowsPreparing) {
  play();
  // The press acts in the next frame, so a job of two seconds ends at start + 60: the counter is
  // still 0 at start + 59 and 1 a frame later.
  const long long start = frame() + 1;
  press("objBtnMezclaHarina");
  EXPECT_TRUE(has(sounds(), "soundBoton loop=0"));
  EXPECT_EQ(count("objMezclando"), 1);
  tap("objBtnMezclaHarina");
  EXPECT_TRUE(noticeShows("sprPreparando_en"));
  runTo(start + 2 * kSecond - 1);
  EXPECT_EQ(orders().mezcladas, 0);
  runTo(start + 2 * kSecond);
  EXPECT_EQ(orders().mezcladas, 1);
  // A mix started right after another ends is fine.
  tap("objBtnMezclaHarina");
  EXPECT_EQ(notices(), 0) << "the preparing notice has gone after its second";
  // Two animations for three taps: the first mix and this one. The tap refused in between added
  // none.
  EXPECT_EQ(count("objMezclando"), 2) << "each job adds an animation that stays";
}

TEST_F(Bakery, TheFirstBakeTakesTwoSecondsAndEveryLaterOneOneAndAHalf) {
  play();
  noSpawner();
  // Three doughs for three bakes: the stock reads 2 after the first and 0 after the third.
  orders().mezcladas = 3;
  long long start = frame() + 1;
  press("objBtnHornea");
  runTo(start + 2 * kSecond - 1);
  EXPECT_EQ(orders().horneadas, 0);
  runTo(start + 2 * kSecond);
  EXPECT_EQ(orders().horneadas, 1);
  EXPECT_EQ(orders().mezcladas, 2) << "the dough is taken when the bake ends";
  // The later bakes last 3 * 30 / 2 = 45 frames, so each is checked at 44 and at 45. Starting one
  // right after another also shows that a finished bake frees the station at once.
  for (int bake = 2; bake <= 3; ++bake) {
    start = frame() + 1;
    press("objBtnHornea");
    runTo(start + 3 * kSecond / 2 - 1);
    EXPECT_EQ(orders().horneadas, bake - 1) << "bake " << bake;
    runTo(start + 3 * kSecond / 2);
    EXPECT_EQ(orders().horneadas, bake) << "bake " << bake;
  }
  EXPECT_EQ(orders().mezcladas, 0);
}

TEST_F(Bakery, ADecorationTakesOneSecondAndItsAnimationGoesAfterASecond) {
  play();
  noSpawner();
  orders().horneadas = 1;
  const long long start = frame() + 1;
  press("objBtnDecorar");
  EXPECT_EQ(count("objDecorando"), 1);
  // At 29 frames the job and its animation are both still there; at 30 the cookie moves from baked
  // to decorated and the animation goes in the same frame.
  runTo(start + kSecond - 1);
  EXPECT_EQ(orders().decoradas, 0);
  EXPECT_EQ(count("objDecorando"), 1);
  runTo(start + kSecond);
  EXPECT_EQ(orders().decoradas, 1);
  EXPECT_EQ(orders().horneadas, 0);
  EXPECT_EQ(count("objDecorando"), 0);
}

TEST_F(Bakery, EachStationsSoundComesAtItsOwnDelay) {
  struct Case {
    const char* station;
    const char* sound;
    int delay;
  };
  // The delay is counted in frames from the press: the mixer and the oven are heard one frame
  // later, the decoration only after 30, when its job ends.
  for (Case c : {Case{"objBtnMezclaHarina", "soundMezclandoMasa loop=0", 1},
                 Case{"objBtnHornea", "soundHorno loop=0", 1},
                 Case{"objBtnDecorar", "soundDecorar loop=0", kSecond}}) {
    // A new game for each station, so that a sound still playing from the case before cannot
    // satisfy this one.
    BakeryGame t;
    t.play();
    // One dough and one baked cookie are enough for the oven and the decoration to start; without
    // them the tap would bring a notice instead of a job.
    t.orders().mezcladas = 1;
    t.orders().horneadas = 1;
    const long long start = t.frame() + 1;
    t.press(c.station);
    EXPECT_FALSE(has(t.sounds(), c.sound)) << c.station;
    // With a delay of 1 this is the press's own frame and nothing runs; with 30 it runs 29 frames,
    // up to the last silent one.
    t.runTo(start + c.delay - 1);
    EXPECT_FALSE(has(t.sounds(), c.sound)) << c.station;
    t.runTo(start + c.delay);
    EXPECT_TRUE(has(t.sounds(), c.sound)) << c.station;
  }
}

TEST_F(Bakery, EachNoticeSaysWhatIsMissing) {
  play("language es\n");
  noSpawner();
  tap("objBtnHornea");
  EXPECT_TRUE(noticeShows("sprNo_masa_es"));
  EXPECT_EQ(count("objHorneando"), 0) << "nothing started";
  tap("objBtnDecorar");
  EXPECT_TRUE(noticeShows("sprNo_horneadas_es"));
  // Nothing has been decorated, so the tap on this elf must be refused: it brings the third notice
  // and leaves the elf waiting.
  g.run("create objDuendeGalletas 450 315");
  tap("objDuendeGalletas");
  EXPECT_TRUE(noticeShows("sprNo_decorada_es"));
  EXPECT_EQ(count("objDuendeGalletas"), 1) << "the elf stays";
  // The three taps fall within one second, so the first notice is still alive when the third is
  // made.
  EXPECT_EQ(notices(), 3) << "notices overlap";
  const Lines i = images();
  EXPECT_TRUE(has(i, "world 200 75 sprFondoAvisoGalletas frame=0"));
  EXPECT_TRUE(has(i, "world 460 105 sprNo_decorada_es frame=0"));
  frames(kSecond);
  EXPECT_EQ(notices(), 0) << "each lives a second";
}

TEST_F(Bakery, BakingWithDoughWhileABakeRunsShowsPreparingNotNoDough) {
  play();
  noSpawner();
  // Dough is taken when a bake ends, so the stock stays at 2 during the second tap and the running
  // bake is what that tap meets.
  orders().mezcladas = 2;
  tap("objBtnHornea");
  tap("objBtnHornea");
  EXPECT_TRUE(noticeShows("sprPreparando_en"));
  EXPECT_FALSE(noticeShows("sprNo_masa_en"));
}

TEST_F(Bakery, TheCountersNeverGoBelowZeroWhateverIsTapped) {
  play();
  // A fixed seed gives the same taps on every run. The remainders below are used instead of a
  // library distribution, whose results may differ between standard libraries.
  std::mt19937 pick(7);
  const char* targets[] = {"objBtnMezclaHarina", "objBtnHornea", "objBtnDecorar", "objDuendeGalletas",
                           "objDuendeGalletasIzq"};
  for (int n = 0; n < 1500 && count("objOrdenes") == 1; ++n) {
    const char* target = targets[pick() % 5];
    // The count is tested first, so a target that is not on the screen is never tapped and draws
    // no second number. One that is there gets a tap in about one round of three; otherwise a
    // frame passes so that jobs and elves move on.
    if (count(target) > 0 && pick() % 3 == 0) {
      tap(target);
    } else {
      frames(1);
    }
    // The tap or the frame just run may have ended the level, and orders() below needs the object.
    if (count("objOrdenes") == 0) break;
    const objOrdenes& o = orders();
    ASSERT_GE(o.mezcladas, 0);
    ASSERT_GE(o.horneadas, 0);
    ASSERT_GE(o.decoradas, 0);
  }
}

// ---- Elves ----------------------------------------------------------------------

TEST_F(Bakery, AnElfServedOnTheLastSecondOfItsPatienceIsHappy) {
  play();
  noSpawner();
  orders().decoradas = 1;
  g.run("create objDuendeGalletas 450 315");
  const long long made = frame();
  // After ten seconds the bar is empty but the elf still stands; it leaves a second later, and
  // that last second is what this test uses.
  runTo(made + 10 * kSecond);
  EXPECT_TRUE(hasPrefix(g.lines("dump instances objDuendeGalletas"),
                        "objDuendeGalletas x=450 y=315 depth=0 active=1 image=sprDuendeGalletas "));
  EXPECT_NE(g.line("dump instances objDuendeGalletas").find("tiempo=0 hp=0 hpmax=50 bar_x=50 bar_y=12"),
            std::string::npos)
      << "the bar is empty";
  // Stops at made + 328, so the press acts at made + 329, one frame before the elf would leave at
  // made + 330.
  runTo(made + 11 * kSecond - 2);
  press("objDuendeGalletas");  // in the last frame before it leaves
  EXPECT_EQ(orders().entregadas, 1);
  EXPECT_EQ(orders().molesto, 0);
  EXPECT_EQ(orders().decoradas, 0);
  EXPECT_TRUE(has(sounds(), "soundComerGalletas loop=0"));
  EXPECT_EQ(count("objDuendeGalletas"), 0);
}

TEST_F(Bakery, ASecondAfterItsBarIsEmptyAnElfLeavesUpset) {
  play();
  noSpawner();
  g.run("create objDuendeGalletasIzq 500 315");
  const long long made = frame();
  runTo(made + 11 * kSecond - 1);
  EXPECT_EQ(count("objDuendeGalletasIzq"), 1);
  runTo(made + 11 * kSecond);
  EXPECT_EQ(count("objDuendeGalletasIzq"), 0);
  EXPECT_EQ(orders().molesto, 1);
  EXPECT_TRUE(has(sounds(), "soundDuendeMolesto loop=0"));
}

TEST_F(Bakery, AnElfsPatienceBarShrinksOverItsHead) {
  play();
  noSpawner();
  g.run("create objDuendeGalletas 450 315\ncreate objDuendeGalletasIzq 500 315\nframes 1");
  const Lines i = images();
  // The bar's place depends on the kind of elf: 26 px left of x for the first (450 gives 424) and
  // 25 for the other (500 gives 475), both 45 px above y.
  EXPECT_TRUE(has(i, "overlay 424 270 sprBar frame=0"));
  EXPECT_TRUE(has(i, "overlay 475 270 sprBar frame=0"));
  frames(3 * kSecond);
  // Three of the ten seconds have passed: tiempo is 7, and the bar has 7 * 5 = 35 of its 50
  // points.
  EXPECT_NE(g.line("dump instances objDuendeGalletas").find("tiempo=7 hp=35 "), std::string::npos);
}

TEST_F(Bakery, ElvesComeEverySixSecondsUntilTheFourthHappyElfThenEveryFour) {
  play();
  std::vector<long long> arrivals;
  auto elves = [&] { return count("objDuendeGalletas") + count("objDuendeGalletasIzq"); };
  int last = elves();
  // Ends at the sixth arrival or after 60 seconds, so a spawner that stops fails the count below
  // instead of looping for ever.
  while (frame() < ok + 60 * kSecond && arrivals.size() < 6) {
    frames(1);
    const int now = elves();
    // A rise in the count marks an arrival. This works because no elf leaves in the frame another
    // comes: unserved ones go after 11 seconds, near 13, 19 and 25, between the arrivals at 14,
    // 20, 24 and 28.
    if (now > last) arrivals.push_back(frame() - ok);
    last = now;
    // Four happy elves once the third has come.
    if (arrivals.size() == 3 && orders().entregadas < 4) orders().entregadas = 4;
  }
  ASSERT_EQ(arrivals.size(), 6U);
  EXPECT_EQ(arrivals[0], 2 * kSecond);
  EXPECT_EQ(arrivals[1], 8 * kSecond);
  EXPECT_EQ(arrivals[2], 14 * kSecond);
  EXPECT_EQ(arrivals[3], 20 * kSecond) << "armed for 6 seconds before the fourth was served";
  EXPECT_EQ(arrivals[4], 24 * kSecond);
  EXPECT_EQ(arrivals[5], 28 * kSecond);
}

TEST_F(Bakery, ElvesStandOnTheEightSpotsFacingLeftOnTheEvenOnes) {
  play();
  for (int n = 0; n < 12; ++n) {
    frames(6 * kSecond);
    for (const char* kind : {"objDuendeGalletas", "objDuendeGalletasIzq"}) {
      for (const std::string& l : g.lines(std::string("dump instances ") + kind)) {
        const double x = std::stod(l.substr(l.find(" x=") + 3));
        // The cast drops any remainder and the next line multiplies back, so an x off the grid
        // fails: 460 gives spot 3, which stands at 450. On the grid, 450 is spot 3, odd, and 500
        // is spot 4, even, hence an objDuendeGalletasIzq.
        const int spot = static_cast<int>((x - 300) / 50);
        EXPECT_EQ(x, 300 + 50 * spot) << l;
        EXPECT_TRUE(spot >= 0 && spot <= 7) << l;
        EXPECT_EQ(spot % 2 == 0, std::string(kind) == "objDuendeGalletasIzq") << l;
        EXPECT_NE(l.find(" y=315 "), std::string::npos) << l;
      }
    }
  }
}

// ---- Win and loss ---------------------------------------------------------------

TEST_F(Bakery, TheTwentiethHappyElfWinsEvenWhenTheFifthUpsetOneLeavesInTheSameFrame) {
  play();
  noSpawner();
  // Both totals start one short of their limits, 20 happy and 5 upset, so a single frame can reach
  // both and show which is tested first.
  orders().entregadas = 19;
  orders().molesto = 4;
  orders().decoradas = 1;
  g.run("create objDuendeGalletasIzq 300 315");  // leaves upset 11 seconds from now
  const long long made = frame();
  frames(kSecond);
  // Made 30 frames after the other, this elf has waited only 300 of its 330 frames when the first
  // one leaves.
  g.run("create objDuendeGalletas 650 315");  // one who will wait longer
  runTo(made + 11 * kSecond - 1);
  press("objDuendeGalletas");  // served in the frame the other leaves
  EXPECT_EQ(count("objDuendeGalletasIzq"), 0) << "the upset elf left in this frame";
  EXPECT_EQ(count("objSiguiente"), 1) << "won";
  // Position (450, 160) is that of the losing panel, so its absence shows that the loss was not
  // raised beside the win.
  EXPECT_FALSE(hasPrefix(g.lines("dump instances objAviso"), "objAviso x=450 y=160 "));
  EXPECT_EQ(g.saved("story/level"), "3");
}

TEST_F(Bakery, FiveUpsetElvesLose) {
  play();
  orders().molesto = 5;
  // One frame is enough: the total is tested every frame, not only when an elf leaves.
  frames(1);
  EXPECT_EQ(count("objSiguiente"), 0);
  EXPECT_EQ(count("objReiniciar"), 1);
  EXPECT_TRUE(hasPrefix(g.lines("dump instances objAviso"),
                        "objAviso x=450 y=160 depth=-10 active=1 image=sprPerdisteGalletas_en "));
  EXPECT_TRUE(hasPrefix(g.lines("dump instances objReiniciar"), "objReiniciar x=410 y=250 depth=-10 "));
  EXPECT_TRUE(hasPrefix(g.lines("dump instances objPantallaNegra"), "objPantallaNegra x=0 y=0 depth=0 "));
}

// ---- Status display ---------------------------------------------------------------

TEST_F(Bakery, TheStatusDisplayShowsTheCountersAndTheJobsInProgress) {
  play("language es\n");
  noSpawner();
  orders().entregadas = 7;
  orders().molesto = 2;
  // Lets the decoration start. Its counter still reads 1 below, because the baked cookie is taken
  // only when the job ends.
  orders().horneadas = 1;
  press("objBtnMezclaHarina");
  // Tapped while the mix is still running, so both lines of work in progress must show together;
  // the oven was not touched and its line must be missing.
  tap("objBtnDecorar");
  const Lines t = texts();
  for (const char* line :
       {"overlay 590 13 fWinter #ffffff \"Duendes felices\"", "overlay 690 13 fWinter #ffffff \"7\"",
        "overlay 730 13 fWinter #ffffff \"Duendes molestos\"", "overlay 850 13 fWinter #ffffff \"2\"",
        "overlay 765 80 fWinter #ffffff \"En curso...\"", "overlay 765 105 fWinter #ff0000 \"Mezclando\"",
        "overlay 765 155 fWinter #ff0000 \"Decorando\"", "overlay 765 200 fWinter #ffffff \"Mezcladas\"",
        "overlay 765 230 fWinter #ffffff \"Horneadas\"", "overlay 765 260 fWinter #ffffff \"Decoradas\"",
        "overlay 855 200 fWinter #ffffff \"0\"", "overlay 855 230 fWinter #ffffff \"1\"",
        "overlay 855 260 fWinter #ffffff \"0\""}) {
    EXPECT_TRUE(has(t, line)) << line;
  }
  EXPECT_FALSE(has(t, "overlay 765 130 fWinter #ff0000 \"Horneando\"")) << "no bake runs";
  const Lines i = images();
  EXPECT_TRUE(has(i, "overlay 580 15 sprEstatusBar frame=0"));
  EXPECT_TRUE(has(i, "overlay 755 195 sprFondoAvisoGalletas frame=0"));
}

}  // namespace
}  // namespace nevoria::test
