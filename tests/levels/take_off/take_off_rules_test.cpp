// The take-off's rules one at a time: what Right and Up taps do to the
// sleigh and the field, the getaway at the seventh tap, the lift and the
// leap, the ceiling, the two zones, and the sleigh's skins.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "frontend/level_frame/obj_aviso.hpp"
#include "frontend/level_frame/obj_control.hpp"
#include "levels/take_off/ob_mensaje_del_juego.hpp"
#include "levels/take_off/obj_despegar_pase_nivel.hpp"
#include "levels/take_off/obj_limitador_arriba.hpp"
#include "levels/take_off/obj_no_despega.hpp"
#include "levels/village/obj_duende.hpp"
#include "levels/workshop/obj_reno.hpp"
#include "tests/levels/take_off/take_off_fixture.hpp"

namespace nevoria::test {
namespace {

// Plays the take-off scene frame by frame with simulated finger taps and checks speeds, positions,
// images, sounds and texts against exact numbers. A tap takes two frames, press then release, so
// frames(n) after it ends n + 1 frames after the press. tapEvery pads a tap to its pace, and a
// pace below or above the sleigh's 15-frame push decides whether speed builds up or the next tap
// starts from rest.
TEST_F(TakeOffTest, PlayBeginsAtTheOkWithEverythingInItsPlace) {
  open(kScene, "language es\n");
  EXPECT_EQ(first<objAviso>()->imageName(), "sprInstDespegar");
  EXPECT_EQ(first<objEntendido2Desp>()->imageName(), "sprOkButton");
  EXPECT_EQ(count<objDespegarTrineo>(), 0);
  ASSERT_EQ(count<objControl>(), 1) << "the pause button that shows the controls";
  EXPECT_DOUBLE_EQ(first<objControl>()->x(), 45) << "clear of the clock in the top-right corner";
  EXPECT_TRUE(has(sounds(), "sFondolvl2 loop=1"));
  tap<objEntendido2Desp>(0);
  EXPECT_EQ(count<objAviso>(), 0);
  EXPECT_EQ(count<objEntendido2Desp>(), 0);
  EXPECT_DOUBLE_EQ(sleigh().x(), 203);
  EXPECT_DOUBLE_EQ(sleigh().y(), 343);
  EXPECT_DOUBLE_EQ(sleigh().xscale(), 0.7);
  EXPECT_DOUBLE_EQ(sleigh().depth(), -343);
  EXPECT_DOUBLE_EQ(sleigh().speed(), 0) << "it stands until pushed";
  EXPECT_DOUBLE_EQ(first<objReno>()->xscale(), 1.3);
  EXPECT_DOUBLE_EQ(first<objDuende>()->xscale(), 0.8);
  EXPECT_DOUBLE_EQ(right().depth(), -500);
  EXPECT_TRUE(has(texts(), "world 808 18 fWinter #ffffff \"Tiempo\""));
}

TEST_F(TakeOffTest, ThePauseStopsTheClockAndTheSleigh) {
  play();
  tap<objBotonDerecha>();
  const double steps = first<objTiempoDespegar>()->TiempoDespegar;
  tap<objControl>();
  ASSERT_EQ(count<objDespegarTrineo>(), 0) << "frozen";
  // Four times the 15 frames a push lasts: if the sleigh's timer ran on during the pause, its
  // speed would be 0 at the end, not 1.
  frames(60);
  tap<objControl>();
  EXPECT_EQ(first<objTiempoDespegar>()->TiempoDespegar, steps);
  EXPECT_DOUBLE_EQ(sleigh().hspeed(), 1) << "the push goes on after the pause";
}

TEST_F(TakeOffTest, UpTapsBeforeTheEighthRightTapOnlySound) {
  play();
  // Seven is the last count at which Up has no effect. The pace of 20 outlasts the push, so x and
  // y are read from a sleigh at rest.
  for (int i = 0; i < 7; ++i) tapEvery<objBotonDerecha>(20);  // each push has ended
  const double x = sleigh().x(), y = sleigh().y();
  tap<objBotonArriba>();
  EXPECT_TRUE(has(sounds(), "soundElevar loop=0"));
  frames(20);
  EXPECT_DOUBLE_EQ(sleigh().x(), x);
  EXPECT_DOUBLE_EQ(sleigh().y(), y);
  EXPECT_EQ(up().ElevarArriba, 0);
}

TEST_F(TakeOffTest, QuickTapsSpeedTheSleighUpAndAPauseStopsIt) {
  play();
  tapEvery<objBotonDerecha>(10);
  tapEvery<objBotonDerecha>(10);
  tap<objBotonDerecha>();
  EXPECT_DOUBLE_EQ(sleigh().hspeed(), 3) << "each tap within 15 frames adds 1";
  // The release was frame 1 after the press, so 13 more make 14. The next step is the 15th, where
  // the push ends.
  frames(13);
  EXPECT_DOUBLE_EQ(sleigh().hspeed(), 3) << "14 frames after the last tap";
  step();
  EXPECT_DOUBLE_EQ(sleigh().speed(), 0) << "15 frames after the last tap it stops";
  tap<objBotonDerecha>();
  EXPECT_DOUBLE_EQ(sleigh().hspeed(), 1) << "and starts again from 1";
}

TEST_F(TakeOffTest, TheFieldScrollsFasterWithEveryRightTap) {
  play();
  for (int tap = 1; tap <= 11; ++tap) {
    tapEvery<objBotonDerecha>(6);
    // The field's reading depends on the number of taps alone. The seventh tap, which gives the
    // sleigh 2 extra, still moves the field by just 1.
    EXPECT_DOUBLE_EQ(field(), -tap) << "after tap " << tap;
  }
}

TEST_F(TakeOffTest, TheSeventhTapSendsTheReindeerAndTheElfRunning) {
  play();
  // Taps 8 frames apart fall within the 15-frame push, so the speed reaches 6 here. The seventh
  // adds 1 and the getaway 2, which gives the 9 below.
  for (int i = 0; i < 6; ++i) tapEvery<objBotonDerecha>(8);
  tap<objBotonDerecha>();
  const objReno& reindeer = *first<objReno>();
  EXPECT_EQ(reindeer.imageName(), "sprRenoLeft");
  EXPECT_DOUBLE_EQ(reindeer.hspeed(), -7);
  const objDuende& elf = *first<objDuende>();
  EXPECT_EQ(elf.imageName(), "sprDuendeCorriendo");
  EXPECT_DOUBLE_EQ(elf.hspeed(), 6);
  ASSERT_EQ(count<obMensajeDelJuego>(), 1);
  EXPECT_DOUBLE_EQ(first<obMensajeDelJuego>()->x(), 660);
  EXPECT_DOUBLE_EQ(sleigh().hspeed(), 9) << "seven taps and 2 more";
  EXPECT_TRUE(has(sounds(), "soundDespegarTrineo loop=0"));

  frames(23);  // 24 frames after the tap's press
  ASSERT_EQ(count<objReno>(), 1);
  EXPECT_DOUBLE_EQ(first<objReno>()->hspeed(), -7) << "it runs off without turning round";
  step();
  EXPECT_EQ(count<objReno>(), 0) << "gone 25 frames after the seventh tap";
  // 25 + 50 = 75 frames after the press. The elf has slowed from 6 to 5 by then, but the exact
  // frame of that change is not pinned here.
  frames(50);
  EXPECT_DOUBLE_EQ(first<objDuende>()->hspeed(), 5) << "75 frames after, the elf runs on at 5";
  EXPECT_EQ(count<obMensajeDelJuego>(), 0) << "the hint has gone";
}

TEST_F(TakeOffTest, ALiftRisesThirtyAndSinksTenAndTheNextRightTapLeapsEighty) {
  play();
  for (int i = 0; i < kReadyTaps; ++i) tapEvery<objBotonDerecha>(20);
  EXPECT_EQ(up().imageSpeed(), 3) << "the Up button glows from the eighth tap";
  const double y = sleigh().y();
  tapEvery<objBotonArriba>(25);
  // y grows downwards, so the lift nets 20 px up: a sleigh at 343 would come to rest at 323.
  EXPECT_DOUBLE_EQ(sleigh().y(), y - 30 + 10);
  EXPECT_EQ(sleigh().imageName(), "spriTrineoSanta");
  EXPECT_DOUBLE_EQ(sleigh().speed(), 0);
  EXPECT_EQ(up().ElevarArriba, 1);
  const double x = sleigh().x(), y2 = sleigh().y();
  tap<objBotonDerecha>();
  EXPECT_EQ(sleigh().imageName(), "spriTrineoSantaUp");
  frames(10);
  // The 80 px run along the diagonal, so each axis gets 80 / 1.414, about 56.57. The tolerance
  // allows for rounding as the steps add up.
  EXPECT_NEAR(sleigh().x() - x, 80 / std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(y2 - sleigh().y(), 80 / std::sqrt(2.0), 1e-9);
  EXPECT_DOUBLE_EQ(sleigh().speed(), 0);
  EXPECT_EQ(up().ElevarArriba, 0) << "the leap used the lift";
}

TEST_F(TakeOffTest, TheCeilingDropsTheSleighBack) {
  play();
  engine().removeAll<objDespegarPaseNivel>();  // the ceiling alone (in the scene it is in the sky)
  sleigh().setPosition(450, 70);               // its top touches the ceiling
  step();
  EXPECT_DOUBLE_EQ(sleigh().vspeed(), 5);
  EXPECT_DOUBLE_EQ(sleigh().hspeed(), 0);
  const objLimitadorArriba& ceiling = *first<objLimitadorArriba>();
  ASSERT_TRUE(until([&] { return !ceiling.mask().overlaps(sleigh().mask()); }, 10));
  // The wait above ends on the first frame apart, one after the last touch. 18 more make 19, and
  // the next step is the 20th.
  frames(18);
  EXPECT_DOUBLE_EQ(sleigh().vspeed(), 5);
  step();
  EXPECT_DOUBLE_EQ(sleigh().speed(), 0) << "20 frames after it last touched the ceiling";
}

TEST_F(TakeOffTest, ASleighTouchingTheSkyAndTheFailureZoneTakesOff) {
  play();
  // Its box straddles the sky line past the failure zone's edge.
  sleigh().setPosition(1000, 200);
  // Both zones are touched in this one frame, and the sky has to win. The failure zone must go
  // with the buttons and the clock, or the sleigh could still set it off while flying out.
  step();
  EXPECT_EQ(count<objNoDespega>(), 0);
  EXPECT_EQ(count<objTiempoDespegar>(), 0);
  EXPECT_EQ(count<objBotonDerecha>(), 0);
  EXPECT_EQ(count<objBotonArriba>(), 0);
  EXPECT_EQ(count<objAviso>(), 0) << "no not-lifted-off message";
  EXPECT_DOUBLE_EQ(sleigh().hspeed(), 20);
  ASSERT_TRUE(until([&] { return count<objAviso>() > 0; }, 60));
  EXPECT_EQ(first<objAviso>()->imageName(), "sprGanaste_en");
}

TEST_F(TakeOffTest, ThePanelComesFifteenFramesAfterTheSleighLeavesTheSky) {
  play();
  sleigh().setPosition(450, 150);
  step();
  ASSERT_DOUBLE_EQ(sleigh().hspeed(), 20);
  const objDespegarPaseNivel& zone = *first<objDespegarPaseNivel>();
  ASSERT_TRUE(until([&] { return !zone.mask().overlaps(sleigh().mask()); }, 60));
  // The wait ended one frame after the last overlap, so this reaches frame 14 and the step below
  // frame 15.
  frames(13);
  EXPECT_EQ(count<objAviso>(), 0);
  step();
  EXPECT_EQ(count<objAviso>(), 1);
}

TEST(TakeOffSleigh, TheSleighFliesTheChosenSkin) {
  struct Case {
    const char* skin;
    const char* normal;
    const char* up;
  };
  // Skin 5 stands for a stored number without a skin of its own: it falls back to the images of
  // skin 0.
  for (const Case c : {Case{"0", "spriTrineoSanta", "spriTrineoSantaUp"},
                       Case{"1", "spriTrineoSantaIce", "spriTrineoSantaIceUp"},
                       Case{"2", "spriTrineoSantaFrozen", "spriTrineoSantaFrozenUp"},
                       Case{"5", "spriTrineoSanta", "spriTrineoSantaUp"}}) {
    TakeOffGame t;
    t.play(std::string("ini xtreme skin_trineos ") + c.skin + "\n");
    EXPECT_EQ(t.sleigh().imageName(), c.normal) << "skin " << c.skin;
    // The raised image shows only during a leap, so the stored name is checked instead of flying
    // one for each skin.
    EXPECT_EQ(t.sleigh().trineoUp, c.up) << "skin " << c.skin;
  }
}

}  // namespace
}  // namespace nevoria::test
