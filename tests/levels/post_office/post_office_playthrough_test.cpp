// The post office played with the stick only: the talk with Santa, then
// three loads of letters carried across the town to the workshop win the
// level and raise the story progress to 2; dawdling after the talk loses
// when the clock runs out.

#include <gtest/gtest.h>

#include <string>

#include "levels/post_office/obj_conversacion_santa.hpp"
#include "runtime/number_text.hpp"
#include "tests/levels/post_office/post_office_player.hpp"

namespace nevoria::test {
namespace {

// Both are headings rather than stops: driveTowards ends as soon as its condition holds, which
// happens short of them. The 1162 px between the two take about 194 frames at the elf's 6 px a
// frame, well inside the 1500 frames a drive may last.
constexpr double kSantaX = 598;
constexpr double kYardX = 1760;

TEST(PostOfficePlaythrough, ThreeLoadsToTheWorkshopWinAndLeadOnToTheBakery) {
  PostOfficeGame level;
  // Started by hand instead of through open(), so that the way in leads through the title's own
  // buttons and the saved progress.
  level.g.run("ini story level 1\nstart\nframes 1");
  level.tap("objIniciar");
  level.tap("objContinuar");
  level.frames(3);
  ASSERT_EQ(level.g.scene(), "rCorreo 2");
  EXPECT_TRUE(LevelGame::has(level.sounds(), "sCorreo loop=1"));
  level.tap("objEntendidoCartas");
  ASSERT_NE(level.elf(), nullptr);

  ASSERT_TRUE(level.driveTowards(kSantaX, [&] { return level.count("objConversacionSanta") == 1; }))
      << "the elf reached Santa";
  EXPECT_EQ(level.clock()->tiempo, 100) << "the clock waits for the end of the talk";
  // The talk's OK has the same class as the OK of the instructions, which is why the same tap
  // serves both.
  level.closeTalk();
  // The talk hands over the first load, so each round begins with the elf loaded: it delivers
  // first and fetches the next load after.
  for (int load = 1; load <= 3; ++load) {
    ASSERT_EQ(level.elf()->cartasCargadas, 1) << "load " << load;
    ASSERT_TRUE(level.driveTowards(kYardX, [&] { return level.elf()->cartasCargadas == 0; }))
        << "load " << load << " delivered";
    // The third delivery ends the level and takes the clock away, so clock() could be null below
    // and there is no load left to fetch.
    if (load == 3) break;
    EXPECT_EQ(level.clock()->cartasEntregadas, load);
    ASSERT_TRUE(level.driveTowards(kSantaX, [&] { return level.elf()->cartasCargadas == 1; }))
        << "load " << load + 1 << " taken at Santa";
  }
  level.frames(1);
  ASSERT_EQ(level.count("objSiguiente"), 1) << "won";
  EXPECT_EQ(level.g.saved("story/level"), "2");
  EXPECT_TRUE(LevelGame::has(level.sounds(), "soundSantaHohoho loop=0"));
  // The panel stands in world coordinates, measured from the left edge of wherever the view
  // stopped, so each expected x is an offset added to viewX().
  const double vx = level.g.engine().viewX();
  const LevelGame::Lines i = level.images();
  EXPECT_TRUE(LevelGame::has(i, "world " + rt::formatNumber(vx + 440) + " 120 sprGanaste_en frame=0"));
  EXPECT_TRUE(LevelGame::has(i, "world " + rt::formatNumber(vx + 395) + " 220 sprReiniciar_en frame=0"));
  EXPECT_TRUE(LevelGame::has(i, "world " + rt::formatNumber(vx + 525) + " 220 sprSiguiente_en frame=0"));
  EXPECT_TRUE(LevelGame::has(i, "world " + rt::formatNumber(vx) + " 0 sprPantallaNegra frame=0"));
  for (const char* gone : {"objDuendeCartas", "objSantaAccidenteCartas", "objAreaControl", "objTrafico",
                           "objCreadorTrafico", "objCreadorBolas", "objMetasCartas"}) {
    EXPECT_EQ(level.count(gone), 0) << gone;
  }
  EXPECT_EQ(level.count("objPromoTienda"), 0) << "the post office promotes nothing";

  level.tap("objSiguiente");
  level.frames(2);
  EXPECT_EQ(level.g.scene(), "rGalletas 3");
}

TEST(PostOfficePlaythrough, AfterTheTalkTheClockRunsOutInAHundredSeconds) {
  PostOfficeGame level;
  level.open("rCorreo");
  level.tap("objEntendidoCartas");
  ASSERT_TRUE(level.driveTowards(kSantaX, [&] { return level.count("objConversacionSanta") == 1; }));
  // A press runs one frame where a tap runs two. Counting from the frame of the press, 2999 frames
  // leave one second and the 3000th (100 x 30) loses.
  level.press("objEntendidoCartas");
  level.frames(100 * 30 - 1);
  ASSERT_NE(level.clock(), nullptr);
  EXPECT_EQ(level.clock()->tiempo, 1);
  level.frames(1);
  ASSERT_EQ(level.clock(), nullptr) << "lost";
  const double vx = level.g.engine().viewX();
  const LevelGame::Lines i = level.images();
  EXPECT_TRUE(LevelGame::has(i, "world " + rt::formatNumber(vx + 450) + " 160 sprSeAcaboTiempo_en frame=0"));
  EXPECT_TRUE(LevelGame::has(i, "world " + rt::formatNumber(vx + 410) + " 250 sprReiniciar_en frame=0"));
  EXPECT_EQ(level.count("objSiguiente"), 0);
  EXPECT_EQ(level.count("objDuendeCartas"), 0);
  // The setup held no story progress, and losing leaves it at 0, where a win would have raised it
  // to 2.
  EXPECT_EQ(level.g.saved("story/level"), "0");
  level.tap("objReiniciar");
  EXPECT_EQ(level.g.line("dump view"), "view 1105 0") << "from the instructions again";
}

}  // namespace
}  // namespace nevoria::test
