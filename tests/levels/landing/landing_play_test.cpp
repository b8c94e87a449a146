// The landing played through: Right and Down bring the sleigh onto the
// runway, thirteen Stop taps bring it and the rushing background to a halt
// and finish the story (story level 10); a sleigh braked too slowly crashes
// at the runway's end, and a sleigh that never lands runs out of time.

#include <gtest/gtest.h>

#include <string>

#include "frontend/level_frame/obj_aviso.hpp"
#include "frontend/level_frame/obj_promo_tienda.hpp"
#include "frontend/level_frame/obj_reiniciar.hpp"
#include "frontend/level_frame/obj_salir.hpp"
#include "frontend/level_frame/obj_siguiente.hpp"
#include "levels/landing/obj_accidentado.hpp"
#include "levels/landing/obj_exito_ganar.hpp"
#include "levels/village/obj_duende.hpp"
#include "store/ads/obj_intersticial.hpp"
#include "tests/levels/landing/landing_fixture.hpp"

namespace nevoria::test {
namespace {

// Whole landings are played with timed button taps, and the ending is read from the panel, its
// buttons, the sounds and the saved level. LandingTest opens the level and taps the OK; descend
// taps until the Right button is gone, brake until the Stop button is gone, so both also return
// when play ends early. What follows depends on the pace: a halt, a crash or the clock running
// out. Panel positions are compared with the view, because it scrolls along with the sleigh.
TEST_F(LandingTest, BrakingToAHaltFinishesTheStoryAndSavesLevelTen) {
  play("ini story level 9\n");
  ASSERT_TRUE(has(sounds(), "sFondolvl2 loop=1"));
  frames(20);  // the sleigh flies in
  descend(Pace{7, 10});
  // Also guards the next step: without a Stop button, brake would return at once and the failure
  // would show up only in the checks of the ending.
  ASSERT_EQ(count<objBotonStop>(), 1);
  brake(Pace{5, 8});

  EXPECT_EQ(savedLevel(), "10");
  EXPECT_DOUBLE_EQ(background(), 0);
  EXPECT_DOUBLE_EQ(sleigh().speed(), 0);
  EXPECT_EQ(sleigh().imageName(), "spriTrineoSanta");
  EXPECT_EQ(sleigh().frame(), 0);
  EXPECT_EQ(sleigh().imageSpeed(), 0);
  // Read once play has ended; the panel, the stars of the ending and the buttons are placed at
  // fixed offsets from this corner, not from the scene's origin.
  const double vx = engine().viewX(), vy = engine().viewY();
  EXPECT_GT(vx, 0) << "the view has followed the sleigh down the runway";
  ASSERT_EQ(count<objAviso>(), 1);
  const objAviso& panel = *first<objAviso>();
  EXPECT_EQ(panel.imageName(), "sprGanasteFinal_en");
  EXPECT_DOUBLE_EQ(panel.x(), vx + 440);
  EXPECT_DOUBLE_EQ(panel.y(), vy + 140);
  // A smaller depth is drawn nearer to the viewer.
  EXPECT_LT(panel.depth(), sleigh().depth()) << "in front of the sleigh that stopped under it";
  ASSERT_EQ(count<objExitoGanar>(), 2);
  EXPECT_DOUBLE_EQ(engine().all<objExitoGanar>()[0]->x(), vx + 250);
  EXPECT_DOUBLE_EQ(engine().all<objExitoGanar>()[1]->x(), vx + 650);
  ASSERT_EQ(count<objSalir>(), 1);
  EXPECT_DOUBLE_EQ(first<objSalir>()->x(), vx + 400);
  ASSERT_EQ(count<objReiniciar>(), 1);
  EXPECT_DOUBLE_EQ(first<objReiniciar>()->x(), vx + 520);
  EXPECT_EQ(count<objSiguiente>(), 0) << "the last level has no next";
  EXPECT_EQ(count<objPromoTienda>(), 1);
  EXPECT_EQ(count<objIntersticial>(), 1);
  EXPECT_EQ(count<objTiempoAterrizar>(), 0);
  EXPECT_EQ(count<objDuendeCaminante>(), 0);
  const auto playing = sounds();
  EXPECT_TRUE(has(playing, "soundFinal loop=0"));
  EXPECT_TRUE(has(playing, "soundSantaFinal loop=0"));
  EXPECT_FALSE(has(playing, "sFondolvl2 loop=1")) << "the music gives way to the fanfare";

  // Nothing that was still pending when the sleigh halted, such as the end of the clock, may add a
  // second panel.
  frames(30);
  EXPECT_EQ(count<objAviso>(), 1) << "no other panel follows";
  tap<objSalir>();
  EXPECT_EQ(g.scene(), "rInicio 0");
}

TEST(LandingPaces, QuickBrakingLandsSlowBrakingCrashesAndDawdlingRunsOutOfTime) {
  struct Case {
    const char* who;
    LandingGame::Pace descent, braking;
    const char* panel;
  };
  // The gap between Stop taps decides how far the sleigh rolls. Its speed before the thirteen taps
  // runs 12, 11.5 and so on down to 6, which adds up to 117, so a steady gap of 5 frames takes
  // about 585 px and one of 14 about 1638. The dawdler meets the clock instead: 15 frames, four
  // descent taps at 20 or more and thirteen brakes at 15 or more come to at least about 290
  // frames, while the clock ends 211 after the OK.
  for (const Case c : {
           Case{"a quick tapper", {5, 8}, {4, 6}, "sprGanasteFinal_en"},
           Case{"a steady tapper", {8, 11}, {6, 9}, "sprGanasteFinal_en"},
           Case{"quick down, slow to brake", {6, 8}, {12, 16}, "sprchoque"},
           Case{"one who dawdles", {20, 28}, {15, 20}, "sprSeAcaboTiempo_en"},
       }) {
    // The hand number seeds the random delays, so the three variants of a pace differ from each
    // other but repeat from run to run.
    for (unsigned hand = 1; hand <= 3; ++hand) {
      LandingGame l;
      l.play();
      l.frames(15);
      l.descend(c.descent, hand);
      l.brake(c.braking, hand);
      // A crash shows its panel 8 frames after the impact, so these frames let it come up, and
      // they would also expose a second panel.
      l.frames(20);
      ASSERT_EQ(l.count<objAviso>(), 1) << c.who << ", hand " << hand;
      EXPECT_EQ(l.first<objAviso>()->imageName(), c.panel) << c.who << ", hand " << hand;
    }
  }
}

TEST_F(LandingTest, ASleighBrakedTooSlowlyCrashesAtTheRunwaysEnd) {
  play("ini story level 9\n");
  frames(20);
  descend(Pace{6, 6});
  // Four taps are too few: the speed falls only to 12 - 4 * 0.5 = 10, and the sleigh rolls on to
  // the end of the runway.
  for (int taps = 0; taps < 4; ++taps) tapEvery<objBotonStop>(6);
  ASSERT_TRUE(until([&] { return count<objAccidentado>() > 0; }, 300));
  const objAccidentado& wreck = *first<objAccidentado>();
  EXPECT_EQ(count<objTrineoAterrizar>(), 0);
  EXPECT_EQ(count<objBotonStop>(), 0);
  EXPECT_EQ(wreck.imageName(), "sprTrineoAccidentado");
  EXPECT_DOUBLE_EQ(wreck.xscale(), 0.7);
  EXPECT_DOUBLE_EQ(background(), 0);
  EXPECT_TRUE(has(sounds(), "soundFrenar loop=0"));
  EXPECT_EQ(first<objDuendeCaminante>()->imageName(), "sprDuendeCminando") << "the elf slows to a walk";
  // The panel's delay is pinned from both sides: nothing after 7 frames, the panel after the
  // eighth.
  frames(7);
  EXPECT_EQ(count<objAviso>(), 0);
  step();  // 8 frames after the crash
  ASSERT_EQ(count<objAviso>(), 1);
  // The view has scrolled by the time of the crash, so the panel and both buttons are again
  // measured from its corner.
  const double vx = engine().viewX(), vy = engine().viewY();
  const objAviso& panel = *first<objAviso>();
  EXPECT_EQ(panel.imageName(), "sprchoque");
  EXPECT_DOUBLE_EQ(panel.x(), vx + 480);
  EXPECT_DOUBLE_EQ(panel.y(), vy + 160);
  EXPECT_DOUBLE_EQ(first<objSalir>()->x(), vx + 365);
  EXPECT_DOUBLE_EQ(first<objReiniciar>()->x(), vx + 490);
  EXPECT_DOUBLE_EQ(wreck.depth(), 0);
  EXPECT_EQ(count<objTiempoAterrizar>(), 0);
  // A crash leaves the stored progress where it was.
  EXPECT_EQ(savedLevel(), "9");

  tap<objReiniciar>();
  EXPECT_EQ(count<objEntendidor6>(), 1) << "the landing starts over";
}

TEST_F(LandingTest, ASleighThatNeverLandsRunsOutOfTime) {
  open(kScene);
  // Time spent reading the instructions must not count: the clock is still expected to end 211
  // frames after the OK, however long the player waits before it.
  frames(60);
  // The tap takes effect in the frame after the current one, hence the 1.
  const std::int64_t ok = engine().frameNumber() + 1;
  tap<objEntendidor6>(0);
  while (engine().frameNumber() < ok + 210) step();
  ASSERT_EQ(count<objTiempoAterrizar>(), 1);
  step();  // 211 frames after the OK
  ASSERT_EQ(count<objAviso>(), 1);
  const objAviso& panel = *first<objAviso>();
  EXPECT_EQ(panel.imageName(), "sprSeAcaboTiempo_en");
  // The sleigh was never brought down the runway, so the view has not moved and the positions are
  // plain screen coordinates here.
  EXPECT_DOUBLE_EQ(panel.x(), 480);
  ASSERT_EQ(count<objReiniciar>(), 1);
  EXPECT_DOUBLE_EQ(first<objReiniciar>()->x(), 450);
  EXPECT_EQ(count<objSalir>(), 0) << "retry only";
  EXPECT_EQ(count<objIntersticial>(), 1);
  EXPECT_EQ(count<objTrineoAterrizar>(), 0);
  EXPECT_EQ(count<objDerechaAterrizar>(), 0);
  EXPECT_EQ(count<objBotonAbajo>(), 0);
  EXPECT_DOUBLE_EQ(background(), 0);
  EXPECT_EQ(first<objDuendeCaminante>()->imageName(), "sprDuendeCminando");
}

}  // namespace
}  // namespace nevoria::test
