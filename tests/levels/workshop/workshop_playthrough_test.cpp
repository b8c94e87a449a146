// The workshop played through taps only, from its instructions to its end
// panels: eight gifts packed win with time to spare, raise the story
// progress and lead on to level 2; doing nothing loses when the clock runs
// out.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/levels/level_game.hpp"
#include "tests/levels/workshop/workshop_player.hpp"

namespace nevoria::test {
namespace {

constexpr long long kClockFrames = 508;  // 1 + 39 × 13
constexpr long long kSpareAtLeast = 60;

// Gift, sack, gift, sack...: the gaps (frames) before each tap, from the
// OK tap on. Gifts appear every 40 frames, presents and toys in turn.
constexpr int kGaps[] = {26, 16, 24, 18, 22, 18, 22, 17, 20, 17, 21, 17, 21, 18, 21, 17};

std::string plainTapScript() {
  std::ostringstream s;
  s << "tap-object objEntendidoInicio\nframes 1\n";
  int n = 0;
  for (int gap : kGaps) {
    const char* target = n % 2 == 1 ? "objSaco" : (n / 2) % 2 == 0 ? "objregalos" : "objRegalo2";
    s << "frames " << gap << "\ntap-object " << target << "\nframes 1\n";
    ++n;
  }
  return s.str();
}

TEST(WorkshopPlaythrough, APlayerWhoOnlyTapsWinsWithTimeToSpare) {
  LevelGame level;
  level.open("rTallerSanta");
  WorkshopPlay play = playWorkshop(level);
  ASSERT_GE(play.endFrame, 0) << "no end panel came up";
  EXPECT_EQ(level.count("objSiguiente"), 1) << "the win panel";
  EXPECT_EQ(level.g.field("lives"), "8");
  EXPECT_LE(play.endFrame - play.okFrame, kClockFrames - kSpareAtLeast);
  EXPECT_EQ(level.g.field("NivelModoHistoria"), "1");
  EXPECT_EQ(level.g.saved("story/level"), "1");
  EXPECT_TRUE(LevelGame::has(level.sounds(), "soundSantaHohoho loop=0"));
}

TEST(WorkshopPlaythrough, AScriptOfPlainTapsWinsWithAtLeast60FramesOfThe508ToSpare) {
  LevelGame level;
  level.open("rTallerSanta");
  const long long ok = level.frame() + 1;
  const std::string version = level.g.saved("cloud/version");
  level.g.run(plainTapScript() + "until objSiguiente 60\n");
  ASSERT_EQ(level.count("objSiguiente"), 1) << "the plain taps won";
  EXPECT_LE(level.frame() - ok, kClockFrames - kSpareAtLeast);
  EXPECT_EQ(level.g.saved("story/level"), "1");
  EXPECT_EQ(std::stoi(level.g.saved("cloud/version")), std::stoi(version) + 1);
  // The win panel: its message, retry and next; the play objects are gone.
  EXPECT_TRUE(LevelGame::has(level.images(), "world 440 120 sprGanaste_en frame=0"));
  EXPECT_TRUE(LevelGame::has(level.images(), "world 395 220 sprReiniciar_en frame=0"));
  EXPECT_TRUE(LevelGame::has(level.images(), "world 525 220 sprSiguiente_en frame=0"));
  EXPECT_EQ(level.count("objPromoTienda"), 1);
  for (const char* gone : {"objTiempo", "objCreadorRegalos", "objSaco", "objReno", "objTrineoDecoracion"}) {
    EXPECT_EQ(level.count(gone), 0) << gone;
  }
  EXPECT_EQ(level.count("objSanta"), 1) << "Santa stays";
}

TEST(WorkshopPlaythrough, WinningWithAHigherStoredProgressLeavesItUnchanged) {
  LevelGame level;
  level.open("rTallerSanta", "ini story level 4\n");
  const std::string version = level.g.saved("cloud/version");
  level.g.run(plainTapScript() + "until objSiguiente 60\n");
  ASSERT_EQ(level.count("objSiguiente"), 1);
  EXPECT_EQ(level.g.field("NivelModoHistoria"), "4");
  EXPECT_EQ(level.g.saved("story/level"), "4");
  EXPECT_EQ(level.g.saved("cloud/version"), version) << "nothing written";
}

TEST(WorkshopPlaythrough, DoingNothingLosesWhenTheClockRunsOut) {
  LevelGame level;
  level.open("rTallerSanta");
  level.tap("objEntendidoInicio");  // the frame of OK and the next
  level.frames(static_cast<int>(kClockFrames) - 2);
  EXPECT_EQ(level.count("objReiniciar"), 0) << "one frame before the end";
  level.frames(1);
  EXPECT_EQ(level.count("objReiniciar"), 1);
  EXPECT_EQ(level.count("objSiguiente"), 0);
  EXPECT_TRUE(LevelGame::has(level.images(), "world 480 160 sprSeAcaboTiempo_en frame=0"));
  EXPECT_TRUE(LevelGame::has(level.images(), "world 430 250 sprReiniciar_en frame=0"));
  for (const char* gone : {"objTiempo", "objCreadorRegalos", "objSaco"})
    EXPECT_EQ(level.count(gone), 0) << gone;
  for (const char* stays : {"objReno", "objTrineoDecoracion", "objSanta"})
    EXPECT_EQ(level.count(stays), 1) << stays;
  EXPECT_EQ(level.g.field("NivelModoHistoria"), "0");
  EXPECT_EQ(level.g.saved("story/level"), "0");
  // Retry opens the workshop anew, at its instructions.
  level.tap("objReiniciar");
  EXPECT_EQ(level.g.scene(), "rTallerSanta 1");
  EXPECT_EQ(level.count("objEntendidoInicio"), 1);
  EXPECT_EQ(level.count("objTiempo"), 0);
}

TEST(WorkshopPlaythrough, FromTheTitleStoryLevelOneLeadsThroughNextIntoLevelTwo) {
  LevelGame level;
  level.g.run("start\nframes 1");
  ASSERT_EQ(level.g.scene(), "rInicio 0");
  level.tap("objIniciar");
  level.frames(3);
  ASSERT_EQ(level.g.scene(), "rTallerSanta 1");
  EXPECT_TRUE(LevelGame::has(level.sounds(), "sound2 loop=1")) << "the workshop's music";
  WorkshopPlay play = playWorkshop(level);
  ASSERT_EQ(level.count("objSiguiente"), 1);
  EXPECT_EQ(level.g.saved("story/level"), "1");
  level.tap("objSiguiente");
  EXPECT_TRUE(level.sounds() == LevelGame::Lines{"soundBoton loop=0"})
      << "every sound stopped, then the click";
  level.frames(3);
  EXPECT_EQ(level.g.scene(), "rCorreo 2");
}

}  // namespace
}  // namespace nevoria::test
