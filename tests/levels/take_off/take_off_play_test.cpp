// The take-off played through: eight Right taps ready the sleigh, then Up
// and Right in turn lift it into the sky (story level 6); a sleigh that only
// runs along the ground, or a player who dawdles, loses.

#include <gtest/gtest.h>

#include <string>

#include "frontend/level_frame/obj_aviso.hpp"
#include "frontend/level_frame/obj_promo_tienda.hpp"
#include "frontend/level_frame/obj_reiniciar.hpp"
#include "frontend/level_frame/obj_siguiente.hpp"
#include "levels/take_off/obj_creador.hpp"
#include "levels/take_off/obj_despegar_pase_nivel.hpp"
#include "levels/take_off/obj_no_despega.hpp"
#include "levels/village/obj_duende.hpp"
#include "tests/levels/take_off/take_off_fixture.hpp"

namespace nevoria::test {
namespace {

TEST_F(TakeOffTest, LiftingOffAtAHumansPaceWinsAndSavesStoryLevelSix) {
  play("ini story level 5\n");
  // Returns as soon as the buttons are gone, which is before the panel is up; the checks right
  // below look at that moment in between.
  takeOff(Pace{7, 10}, Pace{9, 12});
  EXPECT_EQ(count<objTiempoDespegar>(), 0);
  EXPECT_EQ(count<objNoDespega>(), 0) << "the sleigh is in the sky: it can no longer fail";
  EXPECT_DOUBLE_EQ(sleigh().hspeed(), 20) << "it flies off";
  // The panel comes only after the sleigh has flown off, within 120 frames. An assertion, because
  // the lines below dereference what the panel brings.
  ASSERT_TRUE(until([&] { return count<objSiguiente>() > 0; }, 120));

  EXPECT_EQ(savedLevel(), "6");
  ASSERT_EQ(count<objAviso>(), 1);
  const objAviso& panel = *first<objAviso>();
  EXPECT_EQ(panel.imageName(), "sprGanaste_en");
  EXPECT_DOUBLE_EQ(panel.x(), 440);
  EXPECT_DOUBLE_EQ(panel.y(), 120);
  EXPECT_DOUBLE_EQ(first<objReiniciar>()->x(), 400);
  EXPECT_DOUBLE_EQ(first<objSiguiente>()->x(), 520);
  EXPECT_EQ(count<objPromoTienda>(), 1);
  EXPECT_DOUBLE_EQ(field(), 0);
  // Asked by the base class, so walking elves of each kind are counted.
  EXPECT_EQ(count<objDuendeCaminante>(), 0);
  EXPECT_EQ(count<objCreador>(), 0);
  EXPECT_EQ(count<objDespegarPaseNivel>(), 0);
  EXPECT_TRUE(has(sounds(), "soundSantaHohoho loop=0"));

  tap<objSiguiente>();
  frames(3);
  EXPECT_EQ(g.scene(), "rEntregarRegalos 7");
}

TEST(TakeOffPaces, EveryHumanPaceTakesOffAndDawdlingRunsOutOfTime) {
  struct Case {
    const char* who;
    TakeOffGame::Pace ready, climb;
    bool wins;
  };
  // The clock gives 286 frames. The dawdler's eight ready taps alone take 200 to 280 of them,
  // which leaves time for a few climbing taps at most; the unhurried tapper is ready after 80 to
  // 112.
  for (const Case c : {
           Case{"a quick tapper", {4, 7}, {5, 8}, true},
           Case{"a steady tapper", {7, 10}, {8, 12}, true},
           Case{"an unhurried tapper", {10, 14}, {10, 16}, true},
           Case{"fast to the ready, slow to climb", {5, 8}, {14, 20}, true},
           Case{"one who dawdles", {25, 35}, {20, 30}, false},
       }) {
    // The number seeds the random waits: four different rhythms within each pace, and the same
    // four in every run.
    for (unsigned hand = 1; hand <= 4; ++hand) {
      TakeOffGame t;
      t.play();
      t.takeOff(c.ready, c.climb, hand);
      // Play ends before the panel shows, so it is given two seconds to come up.
      t.frames(60);
      ASSERT_EQ(t.count<objAviso>(), 1) << c.who;
      EXPECT_EQ(t.first<objAviso>()->imageName(), c.wins ? "sprGanaste_en" : "sprSeAcaboTiempo_en")
          << c.who << ", hand " << hand;
    }
  }
}

TEST_F(TakeOffTest, ASleighThatNeverLiftsRunsIntoTheFailureZone) {
  play("ini story level 5\n");
  while (playing()) tapEvery<objBotonDerecha>(8);
  ASSERT_EQ(count<objAviso>(), 1);
  const objAviso& panel = *first<objAviso>();
  // The picture tells the two ways of losing apart: this one is for a sleigh that stayed on the
  // ground, sprSeAcaboTiempo_en for time run out.
  EXPECT_EQ(panel.imageName(), "sprNoDespego_en");
  EXPECT_DOUBLE_EQ(panel.x(), 480);
  EXPECT_DOUBLE_EQ(panel.y(), 160);
  ASSERT_EQ(count<objReiniciar>(), 1);
  EXPECT_DOUBLE_EQ(first<objReiniciar>()->x(), 450);
  EXPECT_EQ(count<objSiguiente>(), 0);
  EXPECT_EQ(count<objDespegarTrineo>(), 0);
  EXPECT_EQ(count<objTiempoDespegar>(), 0);
  EXPECT_DOUBLE_EQ(field(), 0);
  // Set to 5 in the setup so that a wrongly counted win would show as 6.
  EXPECT_EQ(savedLevel(), "5");

  tap<objReiniciar>();
  EXPECT_EQ(count<objEntendido2Desp>(), 1) << "the take-off starts over";
}

TEST_F(TakeOffTest, TheClockEndsTheLevel286FramesAfterTheOk) {
  // Opened without play(), which would tap OK at once and leave no time for the instructions to
  // stand.
  open(kScene);
  frames(90);  // reading the instructions does not count
  // The number of the frame the tap will act in, taken beforehand. Waiting for an absolute frame
  // keeps the count right however many frames the tap itself runs.
  const std::int64_t ok = engine().frameNumber() + 1;
  tap<objEntendido2Desp>(0);
  EXPECT_TRUE(engine().device().doubleTapOff) << "quick taps each count";
  EXPECT_TRUE(has(texts(), "world 808 18 fWinter #ffffff \"Time\""));
  while (engine().frameNumber() < ok + 285) step();
  ASSERT_EQ(count<objTiempoDespegar>(), 1);
  // The last unit is still on the clock 285 frames after the OK; the step that follows takes it
  // and ends the level.
  EXPECT_EQ(first<objTiempoDespegar>()->TiempoDespegar, 1);
  step();
  ASSERT_EQ(count<objAviso>(), 1);
  EXPECT_EQ(first<objAviso>()->imageName(), "sprSeAcaboTiempo_en");
  ASSERT_EQ(count<objReiniciar>(), 1);
  EXPECT_DOUBLE_EQ(first<objReiniciar>()->x(), 425);
  EXPECT_EQ(count<objSiguiente>(), 0);
  EXPECT_EQ(count<objDespegarTrineo>(), 0);
  EXPECT_EQ(count<objBotonArriba>(), 0);
  EXPECT_EQ(count<objCreador>(), 0);
  EXPECT_DOUBLE_EQ(field(), 0);
}

}  // namespace
}  // namespace nevoria::test
