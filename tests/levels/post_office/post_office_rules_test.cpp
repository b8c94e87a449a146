// The post office's rules, one at a time: the opening view and the
// instructions, the clock that waits for the talk, loading and delivering,
// the snowballs, the stick, the traffic and the order of the clock and the
// third delivery.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "levels/post_office/obj_avisos_cartas.hpp"
#include "levels/post_office/obj_conversacion_santa.hpp"
#include "levels/post_office/obj_santa_accidente_cartas.hpp"
#include "levels/post_office/obj_trafico.hpp"
#include "racing/obj_bola.hpp"
#include "racing/obj_creador_bolas.hpp"
#include "runtime/number_text.hpp"
#include "tests/levels/post_office/post_office_player.hpp"

namespace nevoria::test {
namespace {

// Used in two ways: as the fixture of the TEST_F tests, and as a local game where a test needs a
// fresh one for each case or one whose traffic still runs.
class RulesGame : public PostOfficeGame {
 public:
  /// The level in play (the OK tapped), with no traffic or snowball coming.
  void play(const std::string& setup = "") {
    open("rCorreo", setup);
    // The elf exists only after this tap. Its two frames also let the first traffic in, which
    // comes one frame after the press, so the clearing has to follow the tap.
    tap("objEntendidoCartas");
    g.engine().removeAll<objTrafico>();
    // Removing the traffic is not enough, because its creators would send more: all four of their
    // timers are stopped too. The class is looked up by name and must be registered, as the result
    // is dereferenced at once.
    for (rt::Instance* s : g.engine().all(*g.engine().classes().find("objCreadorTrafico"))) {
      for (int t = 0; t < 4; ++t) s->stopTimer(t);
    }
    for (objCreadorBolas* s : g.engine().all<objCreadorBolas>()) {
      for (int t = 0; t < 3; ++t) s->stopTimer(t);
    }
  }
  /// In play and past the talk: the clock runs, the first load is on.
  void pastTheTalk(const std::string& setup = "") {
    play(setup);
    // Santa stands at x 598, and 102 px to his right is near enough for the talk to open in the
    // next frame. closeTalk() needs that frame, since there is no OK to tap before it.
    elf()->setPosition(700, 256);
    frames(1);
    closeTalk();
  }
};

class PostOfficeRules : public ::testing::Test, public RulesGame {};

TEST_F(PostOfficeRules, TheTownOpensOnTheWorkshopsSideUnderTheInstructions) {
  open("rCorreo");
  // The view's left edge at 1105 is what turns town places into overlay ones below: the OK at 1470
  // shows at 1470 - 1105 = 365.
  EXPECT_EQ(g.line("dump view"), "view 1105 0");
  const LevelGame::Lines i = images();
  EXPECT_TRUE(has(i, "world 1105 0 sprPantallaNegra frame=0")) << "the dimming screen covers the view";
  EXPECT_TRUE(has(i, "overlay 470 180 sprInstCorreo_en frame=0"));
  // The OK stands in the town at (1470, 218) and shows there, in front of the instructions.
  EXPECT_TRUE(has(i, "overlay 365 218 sprOkButton_en frame=0"));
  // A later place in the dump means drawn later, hence in front. A line that is absent would give
  // the end of the list and pass for the frontmost, so the presence of both lines is checked
  // first.
  const auto at = [&](const std::string& l) { return std::find(i.begin(), i.end(), l) - i.begin(); };
  EXPECT_GT(at("overlay 365 218 sprOkButton_en frame=0"), at("overlay 470 180 sprInstCorreo_en frame=0"));
  EXPECT_TRUE(has(i, "overlay 10 9 sprMenu frame=0")) << "the pause button";
  EXPECT_EQ(count("objBanner"), 1);
  EXPECT_TRUE(has(sounds(), "sCorreo loop=1"));
  EXPECT_TRUE(has(texts(), "world 1732 172 fWinter #ffffff \"Workshop\""));
  EXPECT_TRUE(has(texts(), "world 246 203 fWinter #ffffff \"Mail\""));

  tap("objEntendidoCartas");
  ASSERT_NE(elf(), nullptr);
  // The finger on the OK lies in the stick's part of the screen: the elf
  // rolls a few pixels while it rests there.
  EXPECT_NEAR(elf()->x(), 1811, 12);
  // Exact, unlike x: the resting finger lies further sideways than up from the stick's centre, and
  // a sideways push leaves y alone.
  EXPECT_EQ(elf()->y(), 285);
  EXPECT_EQ(elf()->xscale(), 0.5);
  EXPECT_EQ(first<objSantaAccidenteCartas>()->x(), 598);
  EXPECT_TRUE(has(images(), "overlay 0 0 sprNieveMenu frame=0"));
  EXPECT_EQ(count("objIniciadorCartas") + count("objPantallaNegra"), 0);
  EXPECT_TRUE(has(texts(), "world 568 195 fWinter #ff0000 \"Speak with Santa\""));
}

TEST_F(PostOfficeRules, BeforeTheTalkTheClockStandsAtAHundredAndTheYardTakesNothing) {
  play();
  // Long enough for six ticks at 30 frames a second: a clock that did not wait would show 94.
  frames(200);
  EXPECT_EQ(clock()->tiempo, 100);
  EXPECT_TRUE(has(texts(), "overlay 830 13 fWinter #ffffff \"100\""));
  EXPECT_EQ(clock()->cartasEntregadas, 0) << "the elf starts in the yard, without letters";
}

TEST_F(PostOfficeRules, UntilTheTalkAnArrowAtTheScreensEdgeShowsTheWayToSantaOutOfSight) {
  play();
  EXPECT_TRUE(has(images(), "overlay 48 256 sprFlechaSanta frame=0"))
      << "from the start, Santa far to the left";
  EXPECT_TRUE(has(images(), "overlay 400 9 sprEstatusBar frame=0")) << "the band behind the score line";
  struct Case {
    double santaX;
    const char* pointer;  // null: none
  };
  // With the elf at 900, Santa at 598 and at 1300 is inside the view and at 2200 beyond its right
  // edge. Frame 1 is the arrow for the right, frame 0 the one for the left.
  for (const Case& c :
       {Case{598, nullptr}, Case{1300, nullptr}, Case{2200, "overlay 852 256 sprFlechaSanta frame=1"}}) {
    elf()->setPosition(900, 285);
    // Santa is moved instead of the elf, so the view is the same in each case. The nearest spot is
    // still 302 px from the elf, too far for the talk to open.
    first<objSantaAccidenteCartas>()->setPosition(c.santaX, 256);
    frames(1);
    bool shown = false;
    for (const std::string& line : images())
      shown = shown || line.find("sprFlechaSanta") != std::string::npos;
    if (c.pointer == nullptr) {
      EXPECT_FALSE(shown) << c.santaX << ": in sight";
    } else {
      EXPECT_TRUE(has(images(), c.pointer)) << c.santaX;
    }
  }
  // Santa goes back to his place, so that the elf at 700 meets him and the talk can be held.
  first<objSantaAccidenteCartas>()->setPosition(598, 256);
  elf()->setPosition(700, 256);
  frames(1);
  closeTalk();
  // Far enough to put Santa out of sight again: before the talk the arrow would show here.
  elf()->setPosition(1800, 285);
  frames(3);
  for (const std::string& line : images())
    EXPECT_EQ(line.find("sprFlechaSanta"), std::string::npos) << "talked to";
}

TEST_F(PostOfficeRules, TheViewFollowsTheElfThroughTheTown) {
  play();
  for (double x : {1500.0, 900.0, 300.0, 100.0}) {
    elf()->setPosition(x, 285);
    frames(1);
    const double vx = g.engine().viewX();
    // The elf keeps 300 to 600 px from the view's left edge, except where the view can go no
    // further left: at x 100 the view stays at 0 and the elf is only 100 px in, hence the min.
    EXPECT_GE(elf()->x() - vx, std::min(300.0, elf()->x())) << x;
    EXPECT_LE(elf()->x() - vx, 600) << x;
  }
  EXPECT_EQ(g.engine().viewX(), 0) << "at the town's left edge";
}

TEST_F(PostOfficeRules, TheTalkLoadsTheFirstLettersFreezesTheTrafficAndDimsTheView) {
  play();
  // The only traffic in the town, since play() cleared the rest and stopped the creators. It has
  // to exist before the talk opens to show that the talk freezes it.
  auto* traffic = g.engine().create<objTrafico>(0, 0);
  elf()->setPosition(700, 256);
  frames(1);
  ASSERT_EQ(count("objConversacionSanta"), 1);
  EXPECT_EQ(elf()->dialogoAbierto, 1);
  EXPECT_EQ(elf()->yaHablo, 1);
  EXPECT_EQ(elf()->cartasCargadas, 1);
  EXPECT_TRUE(has(sounds(), "soundSantaHohoho loop=0"));
  EXPECT_TRUE(traffic->frozen());
  const double trafficX = traffic->x();
  const double vx = g.engine().viewX();
  // With the view at 0, a dimming screen left at the town's edge would look the same as one placed
  // over the view.
  ASSERT_GT(vx, 0) << "the view has followed the elf away from the town's edge";
  EXPECT_TRUE(has(images(), "world " + rt::formatNumber(vx) + " 0 sprPantallaNegra frame=0"));
  EXPECT_TRUE(has(images(), "overlay 440 160 sprConversacion_en frame=0"));
  const double elfX = elf()->x();
  // The finger is 70 px left of the stick's centre, which would carry the elf some 120 px left in
  // 20 frames. The lift runs no frame of its own; the release is taken in with the frames of
  // closeTalk().
  g.run("hold 40 370\nframes 20\nlift");
  EXPECT_GE(elf()->x(), elfX) << "the stick does not move the elf while Santa talks";
  closeTalk();
  EXPECT_EQ(elf()->dialogoAbierto, 0);
  EXPECT_FALSE(traffic->frozen());
  // One step of 4 px, the hspeed of picks 0, 4 and 5 in the traffic table further down; the other
  // picks move 5 px a frame.
  EXPECT_EQ(traffic->x(), trafficX + 4) << "on its way again";
  EXPECT_EQ(count("objConversacionSanta") + count("objPantallaNegra"), 0);
  EXPECT_FALSE(has(texts(), "world 568 195 fWinter #ff0000 \"Speak with Santa\""));
  frames(29);
  EXPECT_EQ(clock()->tiempo, 100);
  frames(1);
  EXPECT_EQ(clock()->tiempo, 99) << "a second after the talk";
}

TEST_F(PostOfficeRules, ALoadIsTakenOnlyAtSantaAndDeliveredOnlyInTheYard) {
  pastTheTalk();
  ASSERT_EQ(count("objAvisosCartas"), 1) << "the hint to take the letters to the workshop";
  frames(90);                     // the hints wait their turn
  elf()->setPosition(1705, 335);  // right of the yard's edge, too low
  frames(1);
  EXPECT_EQ(elf()->cartasCargadas, 1) << "below the yard";
  // The same x as before and only y changed, from 335 to 300, so it is the yard's lower edge that
  // made the difference.
  elf()->setPosition(1705, 300);
  frames(1);
  EXPECT_EQ(elf()->cartasCargadas, 0);
  EXPECT_EQ(clock()->cartasEntregadas, 1);
  // Delivering moves the elf 50 px left, from 1705 to 1655, so it has to be put back in the yard
  // for the next check.
  EXPECT_EQ(elf()->x(), 1655) << "it steps back out of the yard";
  ASSERT_EQ(count("objAvisosCartas"), 1);
  EXPECT_TRUE(has(images(), "world 1455 120 sprVePorMas_en frame=0"));
  frames(60);
  EXPECT_EQ(count("objAvisosCartas"), 0) << "a hint lasts 2 seconds";

  elf()->setPosition(1705, 300);
  frames(1);
  EXPECT_EQ(clock()->cartasEntregadas, 1) << "nothing to deliver";
  // The talk is held only once: from now on coming near Santa loads the elf at once, with no OK to
  // tap.
  elf()->setPosition(700, 256);
  frames(1);
  EXPECT_EQ(elf()->cartasCargadas, 1) << "loaded again at Santa";
  EXPECT_EQ(elf()->x(), 720) << "pushed away to the right";
  // Put back at Santa with the load still on, because the push to 720 moved the elf from the spot.
  elf()->setPosition(700, 256);
  frames(1);
  EXPECT_EQ(elf()->cartasCargadas, 1) << "never more than one load";
}

// At full push the elf runs 6 px a frame; a snowball brakes it to 2 for 17 frames.
TEST_F(PostOfficeRules, ASnowballSlowsTheElfForSeventeenFrames) {
  pastTheTalk();
  elf()->setPosition(1200, 285);
  // x 55 is 55 px left of the stick's centre, a full push. Two frames bring the elf to its steady
  // speed before the measuring starts.
  g.run("hold 55 370\nframes 2");
  double x = elf()->x();
  frames(1);
  EXPECT_EQ(x - elf()->x(), 6);
  // Placed 30 px ahead in the elf's own lane, so the two meet in the very next frame.
  g.engine().create<objBola>(elf()->x() - 30, 285);
  frames(1);
  EXPECT_TRUE(has(sounds(), "soundFrenar loop=0"));
  EXPECT_EQ(count("objBola"), 0);
  x = elf()->x();
  // The frame of the hit counts as the first of the seventeen. The sixteen measured here cover 32
  // px, and the frame after them is back at 6.
  frames(16);
  EXPECT_NEAR(x - elf()->x(), 16 * 2, 1e-9);
  x = elf()->x();
  frames(1);
  EXPECT_NEAR(x - elf()->x(), 6, 1e-9);
}

TEST(PostOfficeDriving, TheStickSteersOneAxisAtATimeAndNotAtAllWithoutASidewaysPush) {
  struct Case {
    double fingerDx, fingerDy;
    // The step expected in one frame. A push of 30 out of 55 gives 30 / 55 x 6, about 3.27 px. At
    // (30, 30) sideways wins and y stays. At (-1, 27) the elf goes 2.5 px down and 5 px left. At
    // (0, 40) it stands still.
    double dx, dy;
  };
  // After a first push left, so the last heading is left.
  for (const Case& c : {Case{-30, 0, -30.0 / 55 * 6, 0}, Case{30, 30, 30.0 / 55 * 6, 0},
                        Case{-1, 27, -5, 27.0 / 54 * 5}, Case{0, 40, 0, 0}}) {
    RulesGame level;
    level.pastTheTalk();
    level.elf()->setPosition(1200, 285);
    // The finger moves without lifting, so the earlier push left still gives the heading. One
    // frame lets the new place take effect before the step is measured.
    level.g.run("hold 55 370\nframes 2\nmove " + std::to_string(110 + c.fingerDx) + " " +
                std::to_string(370 + c.fingerDy) + "\nframes 1");
    const double x = level.elf()->x(), y = level.elf()->y();
    level.frames(1);
    EXPECT_NEAR(level.elf()->x() - x, c.dx, 1e-9) << c.fingerDx << "," << c.fingerDy;
    EXPECT_NEAR(level.elf()->y() - y, c.dy, 1e-9) << c.fingerDx << "," << c.fingerDy;
  }
}

// The clock's timer comes before the elf's step: the last second lost in
// the frame of the third delivery loses the level.
TEST(PostOfficeDriving, TheLastSecondBeatsTheThirdDeliveryInTheSameFrame) {
  struct Case {
    double secondsLeft;
    bool won;
  };
  // With 1 second left the tick brings the clock to 0 before the elf delivers, and the level is
  // lost. With 2 left it falls to 1 and the third delivery wins.
  for (const Case& c : {Case{1, false}, Case{2, true}}) {
    RulesGame level;
    level.pastTheTalk();
    level.clock()->tiempo = c.secondsLeft;
    level.clock()->cartasEntregadas = 2;
    // Makes the next tick fall in the coming frame, the same one in which the elf, loaded since
    // the talk, is found in the yard.
    level.clock()->setTimer(0, 1);
    level.elf()->setPosition(1705, 300);
    level.frames(2);
    EXPECT_EQ(level.count("objSiguiente"), c.won ? 1 : 0) << c.secondsLeft;
    // The restart button comes with either outcome, so this shows that the level did end and was
    // not merely left without a win.
    EXPECT_EQ(level.count("objReiniciar"), 1) << c.secondsLeft;
  }
}

TEST_F(PostOfficeRules, AWinWithTheProgressAlreadyPastTwoWritesNothing) {
  pastTheTalk("ini story level 5\n");
  // Counted before the win, since the saved value alone could not tell an untouched file from one
  // where 5 was written again.
  const int rewrites = g.rewrites();
  clock()->cartasEntregadas = 3;
  frames(1);
  EXPECT_EQ(count("objSiguiente"), 1);
  EXPECT_EQ(g.saved("story/level"), "5");
  EXPECT_EQ(g.rewrites(), rewrites);
}

TEST_F(PostOfficeRules, TrafficKeepsToItsSixPicksAndComesOnItsSchedule) {
  struct Lane {
    const char* image;
    double x, y, hspeed, scale, seconds;
  };
  // Picks 0, 4 and 5 are the same lane, so three of the six numbers give the reindeer sprite. A
  // pick outside the map makes at() throw and fails the test.
  const std::map<int, Lane> lanes = {
      {0, {"sprDuendeReno", 805, 180, 4, 0.3, 22}},       {1, {"sprDuendeTrineoIzq", 2200, 260, -5, 0.5, 28}},
      {2, {"sprDuendeTrineoDos", -100, 330, 5, 0.5, 45}}, {3, {"sprDuendeTrineo", -100, 430, 5, 0.5, 45}},
      {4, {"sprDuendeReno", 805, 180, 4, 0.3, 22}},       {5, {"sprDuendeReno", 805, 180, 4, 0.3, 22}},
  };
  play();
  std::map<int, int> seen;
  for (int n = 0; n < 60; ++n) {
    auto* t = g.engine().create<objTrafico>(0, 0);
    // The pick is read from the text of the dump. Each sleigh is removed at the end of its round,
    // so the last line is the one just created; the 5 skips "pick=".
    const std::string l = g.lines("dump instances objTrafico").back();
    const int pick = std::stoi(l.substr(l.find("pick=") + 5));
    const Lane& lane = lanes.at(pick);
    ++seen[pick];
    EXPECT_EQ(t->imageName(), lane.image) << pick;
    EXPECT_EQ(t->x(), lane.x) << pick;
    EXPECT_EQ(t->y(), lane.y) << pick;
    EXPECT_EQ(t->hspeed(), lane.hspeed) << pick;
    EXPECT_EQ(t->xscale(), lane.scale) << pick;
    // Timers count frames, 30 to the second: the 22 seconds of pick 0 are 660 frames.
    EXPECT_EQ(t->timer(0), lane.seconds * 30) << pick;
    g.engine().remove(*t);
  }
  EXPECT_EQ(seen.size(), 6U) << "every pick comes up";

  // A game of its own, because play() stopped the creators' timers in the fixture's one.
  RulesGame level;
  level.open("rCorreo");
  // Only the press, so that frame 1 of the loop is the frame right after it.
  level.press("objEntendidoCartas");
  std::vector<int> arrivals;
  int before = 0;
  for (int frame = 1; frame <= 400; ++frame) {
    level.frames(1);
    const int now = static_cast<int>(level.g.engine().count<objTrafico>());
    if (now > before) arrivals.push_back(frame);
    before = now;
  }
  // Four arrivals within the first 45 frames, then the next one 360 frames, or 12 seconds, after
  // the first.
  EXPECT_EQ(arrivals, (std::vector<int>{1, 15, 30, 45, 361}));
}

}  // namespace
}  // namespace nevoria::test
