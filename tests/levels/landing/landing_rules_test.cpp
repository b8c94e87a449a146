// The landing's rules one at a time: the OK and the sleigh's fly-in, the
// Right and Down buttons, touching down, the Stop taps, the story progress,
// a crash as the clock runs out, and the sleigh's skins.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "frontend/level_frame/obj_aviso.hpp"
#include "levels/landing/obj_accidentado.hpp"
#include "levels/landing/obj_aterrizar_limitador.hpp"
#include "levels/take_off/ob_mensaje_del_juego.hpp"
#include "levels/take_off/obj_creador.hpp"
#include "levels/village/obj_duende.hpp"
#include "tests/levels/landing/landing_fixture.hpp"

namespace nevoria::test {
namespace {

// Single rules are checked by tapping at exact intervals and comparing positions, speeds and
// counts with computed values. A test normally starts with play and 20 frames for the fly-in;
// Right then arms a step down, Down uses it, and touching the runway swaps those two buttons for
// Stop. The crash tests skip the roll by moving the sleigh straight to the runway's end. Progress
// and skin are stored before play opens the level, and a new game is built for each case in the
// looping tests.
TEST_F(LandingTest, TheOkSetsTheBackgroundRushingAndTheSleighFliesIn) {
  open(kScene, "language es\n");
  EXPECT_EQ(first<objAviso>()->imageName(), "sprInstAterrizar");
  EXPECT_EQ(first<objEntendidor6>()->imageName(), "sprOkButton");
  EXPECT_DOUBLE_EQ(background(), 0) << "still until the OK";
  tap<objEntendidor6>(0);
  EXPECT_DOUBLE_EQ(background(), -25);
  EXPECT_EQ(count<objAviso>(), 0);
  EXPECT_EQ(count<objCreador>(), 1);
  EXPECT_TRUE(has(sounds(), "soundTrineo loop=0"));
  const objDuende& elf = *first<objDuende>();
  EXPECT_EQ(elf.imageName(), "sprDuendeCorriendo");
  EXPECT_DOUBLE_EQ(elf.xscale(), 0.8);
  EXPECT_DOUBLE_EQ(elf.depth(), 10) << "behind the sleigh and the buttons";
  ASSERT_EQ(count<obMensajeDelJuego>(), 1);
  EXPECT_EQ(first<obMensajeDelJuego>()->imageName(), "sprtap_tap");
  EXPECT_DOUBLE_EQ(sleigh().xscale(), 0.7);
  EXPECT_DOUBLE_EQ(sleigh().hspeed(), 20);
  // The buttons stay put on the screen.
  EXPECT_TRUE(has(images(), "overlay 831 116 sprRight frame=6"));
  EXPECT_TRUE(has(images(), "overlay 727 247 sprDown frame=6"));
  // The tap's own frame already moved the sleigh, so 19 more make 20 frames at 20 px: from -180 to
  // 220.
  frames(19);
  EXPECT_DOUBLE_EQ(sleigh().x(), 220) << "400 px in, 20 frames after it came";
  EXPECT_DOUBLE_EQ(sleigh().speed(), 0);
}

TEST_F(LandingTest, ADownTapCountsOnlyAfterARightTapAndTwoRightsArmOne) {
  play();
  frames(20);
  // Start values for the comparisons below, taken once the fly-in has ended.
  const double x = sleigh().x(), y = sleigh().y();
  tapEvery<objBotonAbajo>(10);
  EXPECT_DOUBLE_EQ(sleigh().y(), y) << "no Right before it";
  EXPECT_TRUE(has(sounds(), "soundElevar loop=0"));
  tapEvery<objDerechaAterrizar>(5);
  tapEvery<objDerechaAterrizar>(5);
  // Arming is a flag rather than a counter: the second Right leaves it at 1, and the next Down
  // sets it back to 0.
  EXPECT_EQ(first<objDerechaAterrizar>()->aterrizar, 1);
  tapEvery<objBotonAbajo>(10);
  // A step down moves the sleigh diagonally at 12 px a frame for 5 frames. Split evenly, that is
  // 12 / sqrt(2), about 8.49 px, on each axis and 42.4 px in all. A jump of 24 px comes on top,
  // but only downwards, which gives the 66.4 px below.
  const double step = std::sqrt(12.0 * 12.0 / 2) * 5;
  EXPECT_NEAR(sleigh().y() - y, 24 + step, 1e-9) << "about 66 px lower";
  EXPECT_NEAR(sleigh().x() - x, step, 1e-9) << "about 42 px further right";
  EXPECT_DOUBLE_EQ(sleigh().speed(), 0);
  EXPECT_EQ(first<objDerechaAterrizar>()->aterrizar, 0);
  const double landedY = sleigh().y();
  // Ten frames after the first step the sleigh is at rest, so any change in y could only come from
  // this tap.
  tapEvery<objBotonAbajo>(10);
  EXPECT_DOUBLE_EQ(sleigh().y(), landedY) << "the second Right armed nothing more";
}

TEST_F(LandingTest, StopComesOnlyWhenTheSleighTouchesTheRunway) {
  play();
  frames(20);
  tapEvery<objDerechaAterrizar>(5);
  tapEvery<objBotonAbajo>(10);
  EXPECT_EQ(count<objBotonStop>(), 0) << "one step down is still in the air";
  EXPECT_EQ(count<objDerechaAterrizar>(), 1);
  // One more Right and Down pair is enough to reach the runway. The wait that follows is needed
  // because the touch happens during the downward movement, not in the frame of the tap.
  tapEvery<objDerechaAterrizar>(5);
  tap<objBotonAbajo>();
  ASSERT_TRUE(until([&] { return count<objBotonStop>() > 0; }, 10));
  EXPECT_EQ(count<objDerechaAterrizar>(), 0);
  EXPECT_EQ(count<objBotonAbajo>(), 0);
  EXPECT_EQ(count<objAterrizarLimitador>(), 0);
  // Touching down sets the sleigh rolling at 12 px a frame, the speed from which the Stop taps
  // subtract.
  EXPECT_DOUBLE_EQ(sleigh().hspeed(), 12);
  EXPECT_EQ(sleigh().imageName(), "spriTrineoSanta");
  EXPECT_DOUBLE_EQ(sleigh().imageSpeed(), 3);
  frames(20);
  EXPECT_DOUBLE_EQ(sleigh().hspeed(), 12) << "it rolls on until braked";
  EXPECT_TRUE(has(images(), "overlay 831 116 sprStop frame=0"));
}

TEST_F(LandingTest, EachStopTapBrakesTheSleighAndTheBackgroundAndTheThirteenthFinishes) {
  play();
  frames(20);
  descend(Pace{5, 5});
  // The loop ends one tap short of the halt, with the sleigh at 12 - 12 * 0.5 = 6 and the
  // background at -25 + 12 * 2 = -1.
  for (int taps = 1; taps <= 12; ++taps) {
    tapEvery<objBotonStop>(3);
    EXPECT_DOUBLE_EQ(sleigh().hspeed(), 12 - 0.5 * taps) << "after " << taps;
    EXPECT_DOUBLE_EQ(background(), -25 + 2 * taps) << "after " << taps;
  }
  EXPECT_DOUBLE_EQ(sleigh().hspeed(), 6);
  EXPECT_EQ(count<objAviso>(), 0);
  // Another step of 2 would take the background from -1 to 1, past standstill, so the last tap has
  // to end at exactly 0. The sleigh was still moving at 6 px a frame before it.
  tap<objBotonStop>();
  EXPECT_DOUBLE_EQ(background(), 0);
  ASSERT_EQ(count<objAviso>(), 1);
  EXPECT_EQ(first<objAviso>()->imageName(), "sprGanasteFinal_en");
}

TEST(LandingProgress, TheFinalWinWritesLevelTenOnlyWhenTheStoredOneIsLower) {
  struct Case {
    const char* stored;
    const char* after;
    bool written;
  };
  // The row with 3 shows that the final level is written outright, not counted up by one. The row
  // with 10 is the boundary where the stored value already equals the new one.
  for (const Case c : {Case{"9", "10", true}, Case{"3", "10", true}, Case{"10", "10", false}}) {
    LandingGame l;
    l.play(std::string("ini story level ") + c.stored + "\n");
    l.frames(20);
    l.descend(LandingGame::Pace{5, 5});
    for (int taps = 0; taps < 12; ++taps) l.tapEvery<objBotonStop>(3);
    // Taken just before the winning tap, so that earlier writes do not count. This is what tells a
    // 10 left alone from a 10 written again.
    const int before = l.g.rewrites();
    l.tap<objBotonStop>();
    EXPECT_EQ(l.savedLevel(), c.after) << "stored " << c.stored;
    EXPECT_EQ(l.g.rewrites() > before, c.written) << "stored " << c.stored;
  }
}

TEST_F(LandingTest, ACrashAsTheClockRunsOutShowsOnlyTheCrashPanel) {
  play();
  frames(20);
  descend(Pace{5, 5});
  // The clock's last step comes while the wreck waits to show its panel.
  objTiempoAterrizar& clock = *first<objTiempoAterrizar>();
  // At x = 1900 the sleigh is at the runway's end, so the next frame turns it into the wreck; its
  // height is kept.
  sleigh().setPosition(1900, sleigh().y());
  step();
  ASSERT_EQ(count<objAccidentado>(), 1);
  // Set during the 8 frames in which the wreck waits to show its panel, which is when both endings
  // could claim the level.
  clock.TiempoDespegar = 0;
  frames(8);
  ASSERT_EQ(count<objAviso>(), 1);
  EXPECT_EQ(first<objAviso>()->imageName(), "sprchoque");
  // Long enough for a late time-up panel to appear if the clock were still able to bring one.
  frames(30);
  EXPECT_EQ(count<objAviso>(), 1);
}

TEST(LandingSleigh, TheSleighAndItsWreckShowTheChosenSkin) {
  struct Case {
    const char* skin;
    const char* normal;
    const char* wreck;
  };
  // Skin 4 has no images of its own here and falls back to the standard sleigh and wreck, the same
  // as skin 0.
  for (const Case c : {Case{"0", "spriTrineoSanta", "sprTrineoAccidentado"},
                       Case{"1", "spriTrineoSantaIce", "sprTrineoAccidentadoIce"},
                       Case{"2", "spriTrineoSantaFrozen", "sprTrineoAccidentadoFrozen"},
                       Case{"4", "spriTrineoSanta", "sprTrineoAccidentado"}}) {
    LandingGame l;
    l.play(std::string("ini xtreme skin_trineos ") + c.skin + "\n");
    EXPECT_EQ(l.sleigh().imageName(), c.normal) << "skin " << c.skin;
    l.frames(20);
    l.descend(LandingGame::Pace{5, 5});
    l.sleigh().setPosition(1900, l.sleigh().y());
    // The sleigh is gone after this frame, so the skin is read from the wreck that takes its
    // place.
    l.step();
    ASSERT_EQ(l.count<objAccidentado>(), 1) << "skin " << c.skin;
    EXPECT_EQ(l.first<objAccidentado>()->imageName(), c.wreck) << "skin " << c.skin;
  }
}

}  // namespace
}  // namespace nevoria::test
