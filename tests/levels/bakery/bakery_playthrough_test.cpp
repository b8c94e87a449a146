// The bakery played through taps only: twenty happy elves win, raise the
// story progress to 3 and ask for an interstitial; doing nothing lets five
// elves leave upset, which loses, with an interstitial too.

#include <gtest/gtest.h>

#include <string>

#include "tests/levels/bakery/bakery_player.hpp"
#include "tests/levels/level_game.hpp"

namespace nevoria::test {
namespace {

TEST(BakeryPlaythrough, APlayerWhoOnlyTapsServesTwentyElvesAndWins) {
  LevelGame level;
  // The bakery is story level 3, so progress 2 is that of a player who has just reached it.
  level.open("rGalletas", "ini story level 2\n");
  EXPECT_TRUE(LevelGame::has(level.sounds(), "sHorneaGalletas loop=1"));
  level.tap("objEntendidoHornea");
  const BakeryPlay play = playBakery(level);
  // endFrame stays -1 when the frame limit runs out first, and the checks below would then mean
  // nothing.
  ASSERT_GE(play.endFrame, 0) << "no end panel came up";
  // The player copies this number while the game runs, because objOrdenes is gone once the end
  // panel is up.
  EXPECT_EQ(play.upset, 0) << "no elf had to leave upset";
  EXPECT_EQ(level.count("objSiguiente"), 1) << "the win panel";
  EXPECT_TRUE(LevelGame::has(level.images(), "world 440 120 sprGanaste_en frame=0"));
  EXPECT_TRUE(LevelGame::has(level.images(), "world 395 220 sprReiniciar_en frame=0"));
  EXPECT_TRUE(LevelGame::has(level.images(), "world 525 220 sprSiguiente_en frame=0"));
  EXPECT_EQ(level.g.field("NivelModoHistoria"), "3");
  EXPECT_EQ(level.g.saved("story/level"), "3");
  EXPECT_EQ(level.count("objIntersticial"), 1);
  EXPECT_TRUE(LevelGame::has(level.ads(), "show_interstitial"));
  EXPECT_TRUE(LevelGame::has(level.sounds(), "soundSantaHohoho loop=0"));
  EXPECT_TRUE(LevelGame::has(level.sounds(), "sHorneaGalletas loop=1")) << "the music goes on";
  // Winning has to clear away the stations, the elves and their creator, so that nothing goes on
  // working behind the panel.
  for (const char* gone : {"objIniciadorHornea", "objBtnMezclaHarina", "objBtnHornea", "objBtnDecorar",
                           "objCreaDuendesGalletas", "objDuendeGalletas", "objDuendeGalletasIzq",
                           "objMezclando", "objHorneando", "objDecorando", "objOrdenes"}) {
    EXPECT_EQ(level.count(gone), 0) << gone;
  }
  // Next leads on to the race, story level 4.
  level.tap("objSiguiente");
  level.frames(2);
  EXPECT_EQ(level.g.scene(), "rCarreras 4");
}

TEST(BakeryPlaythrough, WinningWithAHigherStoredProgressLeavesItUnchanged) {
  LevelGame level;
  level.open("rGalletas", "ini story level 5\n");
  // Read before play begins, so that the comparison at the end covers the win itself.
  const std::string version = level.g.saved("cloud/version");
  level.tap("objEntendidoHornea");
  ASSERT_GE(playBakery(level).endFrame, 0);
  // This button exists on the win panel only, so it makes sure that the unchanged progress below
  // follows a win.
  ASSERT_EQ(level.count("objSiguiente"), 1);
  EXPECT_EQ(level.g.saved("story/level"), "5");
  // The win would set the progress to 3, below the stored 5, so nothing is written and no new
  // revision is counted.
  EXPECT_EQ(level.g.saved("cloud/version"), version);
}

TEST(BakeryPlaythrough, DoingNothingLetsFiveElvesLeaveUpsetAndLoses) {
  LevelGame level;
  level.open("rGalletas");
  level.tap("objEntendidoHornea");
  // Elves come at 2, 8, 14, 20 and 26 seconds; each leaves 11 seconds later.
  level.g.run("until objReiniciar 1200");
  // Both end panels have objReiniciar, so the missing objSiguiente is what tells a loss from a
  // win. The fifth elf leaves at 26 + 11 = 37 seconds, and the frame limit above has to reach past
  // that.
  EXPECT_EQ(level.count("objSiguiente"), 0);
  EXPECT_TRUE(LevelGame::has(level.images(), "world 450 160 sprPerdisteGalletas_en frame=0"));
  EXPECT_TRUE(LevelGame::has(level.images(), "world 410 250 sprReiniciar_en frame=0"));
  EXPECT_EQ(level.count("objIntersticial"), 1);
  EXPECT_TRUE(LevelGame::has(level.ads(), "show_interstitial"));
  EXPECT_EQ(level.g.saved("story/level"), "0");
  EXPECT_EQ(level.count("objOrdenes"), 0);
  EXPECT_EQ(level.count("objMenuGUI"), 1) << "the pause button stays";
}

}  // namespace
}  // namespace nevoria::test
