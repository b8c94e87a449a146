// The decor the take-off shares with other scenes, each tried alone in a
// bare scene: the snowfall, the hint popup, the late elf and the stream of
// background houses.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "levels/take_off/ob_mensaje_del_juego.hpp"
#include "levels/take_off/obj_casas_fondo.hpp"
#include "levels/take_off/obj_copo.hpp"
#include "levels/take_off/obj_creador.hpp"
#include "levels/take_off/obj_duende_pequeno.hpp"
#include "levels/take_off/obj_zona_invisible.hpp"
#include "levels/village/obj_duende.hpp"
#include "tests/levels/village/story_level_fixture.hpp"

namespace nevoria::test {
namespace {

// A solid block for the snowflakes to keep out of.
class objBloquePrueba : public objZonaInvisible {
  NV_CLASS(objBloquePrueba, objZonaInvisible)
 public:
  objBloquePrueba() { setSolid(true); }
};

class SharedDecor : public ::testing::Test, public StoryLevel {
 protected:
  static constexpr const char* kScene = "rPruebaDecorado";
  SharedDecor() {
    // Nothing but a name: the scene brings no instances of its own, so the counts in the tests
    // come from what each test creates. It has to be added before open() can go to it.
    rt::SceneDecl s;
    s.name = kScene;
    g.engine().addScene(std::move(s));
    open(kScene);
  }
};

TEST_F(SharedDecor, TheSnowfallBuildsUpEveryTwentyFiveFramesAndClearsEveryNineHundred) {
  engine().create<objCreador>(0, 0);
  ASSERT_EQ(count<objCopo>(), 3);
  for (const objCopo* flake : engine().all<objCopo>()) {
    EXPECT_DOUBLE_EQ(flake->y(), 0);
    EXPECT_DOUBLE_EQ(flake->vspeed(), 20);
  }
  step();
  EXPECT_EQ(count<objCopo>(), 4) << "a new flake from the top";
  int onTheGrid = 0;
  for (const objCopo* flake : engine().all<objCopo>()) {
    const double fx = flake->x(), fy = flake->y() - 20;  // where it jumped, before this frame's fall
    // The strict bounds leave out a flake still at the top edge, so the new one is not taken for
    // one that jumped.
    if (std::fmod(fx, 60) == 0 && std::fmod(fy, 60) == 0 && fx > 0 && fx < 900 && fy > 0 && fy < 506)
      ++onTheGrid;
  }
  EXPECT_EQ(onTheGrid, 3) << "the three flakes jumped to spots of the 60 px grid inside the scene";
  frames(25);
  EXPECT_EQ(count<objCopo>(), 5);
  frames(25 * 30);
  EXPECT_EQ(count<objCopo>(), 35);
  // Brings the total to 899 frames. New flakes came in frames 1, 26, 51 and so on up to 876, which
  // makes 36, and with the first three 39. The next would be due in frame 901, after the clearing
  // in frame 900.
  frames(900 - 1 - 25 - 25 * 30 - 1);
  EXPECT_EQ(count<objCopo>(), 39) << "the last frame before the clearing";
  step();
  EXPECT_EQ(count<objCopo>(), 0);
}

TEST_F(SharedDecor, ASnowflakeDoesNotJumpIntoSomethingSolid) {
  // Covers the whole 900 by 506 area the flakes jump within, so every spot of the grid is taken.
  engine().create<objBloquePrueba>(0, 0)->setSize(900, 506);
  auto* flake = engine().create<objCopo>(450, -100);
  flake->scatter();
  EXPECT_DOUBLE_EQ(flake->x(), 450) << "no free spot: it stays";
  EXPECT_DOUBLE_EQ(flake->y(), -100);
}

TEST_F(SharedDecor, TheHintShowsInFrontForFortyFrames) {
  const obMensajeDelJuego* hint = engine().create<obMensajeDelJuego>(660, 280);
  EXPECT_DOUBLE_EQ(hint->depth(), -500);
  EXPECT_EQ(hint->imageName(), "sprMensajeDelJuego");
  frames(39);
  EXPECT_EQ(count<obMensajeDelJuego>(), 1);
  step();
  EXPECT_EQ(count<obMensajeDelJuego>(), 0);
}

TEST_F(SharedDecor, TheLateElfWalksInAfterTwelveSecondsOnce) {
  engine().create<objDuendePequeno>(0, 0);
  // A second walking elf, already there when the late one comes, to show that the scale of 0.7
  // reaches the others too.
  engine().create<objDuendeIzq>(600, 300);
  // One frame short of twelve seconds: 12 x 30 = 360.
  frames(359);
  EXPECT_EQ(count<objDuende>(), 0);
  step();
  ASSERT_EQ(count<objDuende>(), 1);
  const objDuende& elf = *first<objDuende>();
  // It comes in at -35 and has already walked its first 3 px in the same frame.
  EXPECT_DOUBLE_EQ(elf.x(), -35 + 3);
  EXPECT_DOUBLE_EQ(elf.y(), 125);
  for (const objDuendeCaminante* e : engine().all<objDuendeCaminante>()) {
    EXPECT_DOUBLE_EQ(e->xscale(), 0.7) << "every walking elf";
  }
  frames(1000);
  EXPECT_EQ(count<objDuende>(), 1) << "once only";
}

TEST_F(SharedDecor, BackgroundHousesComeOneEveryHundredFramesAndNeverPileUp) {
  engine().create<objCasasFondo>(1000, 365);
  frames(99);
  EXPECT_EQ(count<objCasasFondo>(), 1);
  // A house stands still until its hundred frames are up; then it sends for the next one and
  // starts to move itself.
  EXPECT_DOUBLE_EQ(first<objCasasFondo>()->speed(), 0);
  step();
  ASSERT_EQ(count<objCasasFondo>(), 2);
  EXPECT_DOUBLE_EQ(first<objCasasFondo>()->hspeed(), -10);
  int most = 0;
  // Thirty more houses are due in this time. At 10 px a frame one crosses 1000 px in 100 frames,
  // so a count that stays at 3 or less means those gone by are removed.
  for (int i = 0; i < 3000; ++i) {
    step();
    most = std::max(most, count<objCasasFondo>());
  }
  EXPECT_LE(most, 3);
  EXPECT_GE(count<objCasasFondo>(), 1) << "the stream goes on";
}

}  // namespace
}  // namespace nevoria::test
