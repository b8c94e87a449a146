// Cookie night played through taps only: the two light markers, then ten
// cookies washed down with milk before the clock runs out win and raise the
// story progress to 8; waiting at the table loses.

#include <gtest/gtest.h>

#include <string>

#include "tests/levels/cookie_night/cookie_night_player.hpp"
#include "tests/levels/level_game.hpp"

namespace nevoria::test {
namespace {

// Plays rCasa from the OK to the end panel with the taps of cookie_night_player.hpp, then checks
// the panel, the saved progress and what is cleared away. Times are measured from the frame the
// eating phase begins, which playCookieNightToTheTable() returns. The clock drops to 14 one frame
// after that and loses one more every ten frames, so it reads 0 at frame 141.
constexpr long long kClockFrames = 141;  // 1 + 14 × 10 after the eating phase begins

TEST(CookieNightPlaythrough, APlayerWhoOnlyTapsEatsTenCookiesAndWinsWithTimeToSpare) {
  LevelGame level;
  level.open("rCasa", "ini story level 7\n");
  EXPECT_TRUE(LevelGame::has(level.sounds(), "sFondo5 loop=1")) << "the music box, objSonidolvl5";
  const long long eating = playCookieNightToTheTable(level);
  // The player returns -1 when the milk button never appears, and the frame sums below would then
  // mean nothing.
  ASSERT_GE(eating, 0) << "Santa never reached the table";
  eatUntilTheEnd(level);
  ASSERT_EQ(level.count("objSiguiente"), 1) << "won";
  // The win must come by frame 81 of the 141, leaving at least 60 frames on the clock.
  EXPECT_LE(level.frame() - eating, kClockFrames - 60);
  EXPECT_EQ(level.g.field("NivelModoHistoria"), "8");
  EXPECT_EQ(level.g.saved("story/level"), "8");
  const LevelGame::Lines i = level.images();
  EXPECT_TRUE(LevelGame::has(i, "world 440 120 sprGanaste_en frame=0"));
  EXPECT_TRUE(LevelGame::has(i, "world 400 220 sprReiniciar_en frame=0"));
  EXPECT_TRUE(LevelGame::has(i, "world 520 220 sprSiguiente_en frame=0"));
  EXPECT_EQ(level.count("objPromoTienda"), 1);
  for (const char* gone : {"objSantaGalletas", "Tiempor4", "objBotonGalletas1", "objBotonLeche1"}) {
    EXPECT_EQ(level.count(gone), 0) << gone;
  }
  const LevelGame::Lines sounds = level.sounds();
  EXPECT_TRUE(LevelGame::has(sounds, "soundMerryChristmas loop=0"));
  EXPECT_FALSE(LevelGame::hasPrefix(sounds, "soundComerGalletas ")) << "the eating sound stopped";
  EXPECT_FALSE(LevelGame::hasPrefix(sounds, "soundTomarLeche ")) << "the drinking sound stopped";
  EXPECT_TRUE(LevelGame::has(sounds, "sFondo5 loop=1")) << "the music goes on";
  // No interstitial after this level.
  EXPECT_EQ(level.count("objIntersticial"), 0);
  EXPECT_FALSE(LevelGame::has(level.ads(), "show_interstitial"));
  // Next leads on to the second gift delivery, story level 9.
  level.tap("objSiguiente");
  level.frames(2);
  EXPECT_EQ(level.g.scene(), "rEntregarRegalos2 9");
}

TEST(CookieNightPlaythrough, WinningWithAHigherStoredProgressLeavesItUnchanged) {
  LevelGame level;
  level.open("rCasa", "ini story level 10\n");
  // Read before playing, so the comparison at the end shows that a win which does not raise the
  // progress leaves the cloud version alone too.
  const std::string version = level.g.saved("cloud/version");
  ASSERT_GE(playCookieNightToTheTable(level), 0);
  eatUntilTheEnd(level);
  ASSERT_EQ(level.count("objSiguiente"), 1);
  EXPECT_EQ(level.g.saved("story/level"), "10");
  EXPECT_EQ(level.g.saved("cloud/version"), version);
}

TEST(CookieNightPlaythrough, WaitingAtTheTableLosesWhenTheClockRunsOut) {
  LevelGame level;
  level.open("rCasa");
  const long long eating = playCookieNightToTheTable(level);
  ASSERT_GE(eating, 0);
  // Brings the level to frame 140 of the eating phase, when the clock still reads 1; the single
  // frame run afterwards takes it to 0.
  level.frames(static_cast<int>(eating + kClockFrames - 1 - level.frame()));
  EXPECT_EQ(level.count("objReiniciar"), 0) << "a frame before the clock reaches 0";
  level.frames(1);
  ASSERT_EQ(level.count("objReiniciar"), 1);
  EXPECT_EQ(level.count("objSiguiente"), 0);
  const LevelGame::Lines i = level.images();
  EXPECT_TRUE(LevelGame::has(i, "world 480 160 sprSeAcaboTiempo_en frame=0"));
  EXPECT_TRUE(LevelGame::has(i, "world 450 250 sprReiniciar_en frame=0"));
  for (const char* gone : {"objSantaGalletas", "Tiempor4", "objBotonGalletas1", "objBotonLeche1"}) {
    EXPECT_EQ(level.count(gone), 0) << gone;
  }
  // The level was opened without any stored progress, so 0 means that losing saved no advance.
  EXPECT_EQ(level.g.saved("story/level"), "0");
  EXPECT_EQ(level.count("objIntersticial"), 0);
}

}  // namespace
}  // namespace nevoria::test
