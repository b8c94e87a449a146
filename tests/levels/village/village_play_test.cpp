// The village played through: five gifts delivered within two minutes win
// story level 5; two minutes without them lose it.

#include <gtest/gtest.h>

#include <string>

#include "frontend/level_frame/obj_aviso.hpp"
#include "frontend/level_frame/obj_promo_tienda.hpp"
#include "frontend/level_frame/obj_reiniciar.hpp"
#include "frontend/level_frame/obj_siguiente.hpp"
#include "frontend/music/obj_musica.hpp"
#include "levels/village/obj_creador_duendes.hpp"
#include "levels/village/obj_duende.hpp"
#include "racing/obj_duende_corredor.hpp"
#include "store/ads/obj_intersticial.hpp"
#include "tests/levels/village/village_fixture.hpp"

namespace nevoria::test {
namespace {

// Plays whole rounds of the village through touch events and checks how they end: the panel, the
// saved level and which objects remain. In the winning round Santa is walked to one arrow after
// another and the leave button is tapped on each; in the losing round the clock simply runs out.
// Time is counted in frames, 30 to the second, so two minutes are 3600.
constexpr int kTwoMinutes = 120 * 30;

TEST_F(VillageTest, FiveDeliveriesWinTheLevelAndSaveStoryLevelFive) {
  play("ini story level 4\n");
  ASSERT_TRUE(has(sounds(), "sAventura loop=1"));
  for (int gift = 1; gift <= 5; ++gift) {
    // The nearest arrow still waiting, as a player would pick it.
    auto* next = engine().nearest<objFlechaVerde>(santa().x(), santa().y());
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(stepOnto(*next)) << "gift " << gift;
    ASSERT_EQ(count<objBotonDejar>(), 1) << "gift " << gift;
    tap<objBotonDejar>();
    // The fifth gift ends play and removes Santa, so santa() would have no instance to refer to
    // after it.
    if (gift < 5) {
      EXPECT_EQ(santa().Regalos, gift);
      // Without this wait the nearest arrow could again be the one still bursting, which offers no
      // leave button.
      frames(20);  // the fireworks, then the arrow is gone
    }
  }
  EXPECT_LT(engine().frameNumber(), kTwoMinutes) << "well within the clock";

  EXPECT_EQ(savedLevel(), "5");
  ASSERT_EQ(count<objAviso>(), 1);
  const objAviso& panel = *first<objAviso>();
  EXPECT_EQ(panel.imageName(), "sprGanaste_en");
  EXPECT_DOUBLE_EQ(panel.x(), engine().viewX() + 340)
      << "the panel stands on the screen, not at the scene's corner";
  EXPECT_DOUBLE_EQ(panel.y(), engine().viewY() + 85);
  EXPECT_EQ(count<objReiniciar>(), 1);
  EXPECT_EQ(count<objSiguiente>(), 1);
  EXPECT_EQ(count<objPromoTienda>(), 1);
  EXPECT_EQ(count<objIntersticial>(), 1);
  // Play is over: nothing of it is left.
  EXPECT_EQ(count<objSantaAventura>(), 0);
  EXPECT_EQ(count<objPuntajeTiempo>(), 0);
  EXPECT_EQ(count<objAreaControl>(), 0);
  EXPECT_EQ(count<objFlechaVerde>(), 0);
  EXPECT_EQ(count<objCreadorDuendes>(), 0);
  EXPECT_EQ(count<objDuendeCaminante>(), 0);
  EXPECT_EQ(count<objTrineoDuendeCarrerasDos>(), 0);
  EXPECT_EQ(count<objSonidoAventura>(), 0);

  tap<objSiguiente>();
  frames(3);
  EXPECT_EQ(g.scene(), "rDespegar 6");
}

TEST_F(VillageTest, TwoMinutesWithoutFiveGiftsLoseTheLevel) {
  open(kScene, "ini story level 4\n");
  frames(200);  // reading the instructions does not count
  tap<objEntendidoAventura>(0);
  // The OK's press and release already took 2 of the 3600 frames, so these 3598 bring the clock to
  // exactly 0. It is still there at 0, and the next frame ends play.
  frames(kTwoMinutes - 2);
  ASSERT_EQ(count<objPuntajeTiempo>(), 1) << "the last frame of the two minutes";
  EXPECT_EQ(clock().Tiempo, 0);
  EXPECT_TRUE(has(texts(), "overlay 660 12 fWinter #ffffff \"0\""));
  step();

  ASSERT_EQ(count<objAviso>(), 1);
  EXPECT_EQ(first<objAviso>()->imageName(), "sprSeAcaboTiempo_en");
  EXPECT_EQ(count<objReiniciar>(), 1);
  EXPECT_EQ(count<objSiguiente>(), 0);
  EXPECT_EQ(count<objSantaAventura>(), 0);
  EXPECT_EQ(count<objAreaControl>(), 0);
  EXPECT_EQ(count<objFlechaVerde>(), 0);
  // Losing leaves the stored progress as it was.
  EXPECT_EQ(savedLevel(), "4");

  tap<objReiniciar>();
  EXPECT_EQ(count<objEntendidoAventura>(), 1) << "the village starts over";
}

TEST_F(VillageTest, TheScoreLineShowsTheGiftsAndTheWholeSecondsLeft) {
  play("language es\n");
  // 3600 - 2 for the OK - 45 leaves 3553 frames, which is between 118 seconds (3540) and 119
  // (3570).
  frames(45);
  const auto shown = texts();
  EXPECT_TRUE(has(shown, "overlay 525 12 fWinter #ffffff \"0\""));
  EXPECT_TRUE(has(shown, "overlay 540 12 fWinter #ffffff \"Regalos\""));
  EXPECT_TRUE(has(shown, "overlay 660 12 fWinter #ffffff \"118\"")) << "118.5 seconds left show as 118";
}

}  // namespace
}  // namespace nevoria::test
