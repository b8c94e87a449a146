// The story race, rCarreras (story level 4): the instructions and their OK,
// a race won through the stick and turbo taps alone and one lost, the
// finish when an elf and the sleigh reach the line close together, and the
// background that stops after 50 seconds.

#include <gtest/gtest.h>

#include <string>

#include "core/game_state.hpp"
#include "frontend/level_frame/obj_aviso.hpp"
#include "racing/obj_boton_turbo.hpp"
#include "tests/racing/race_fixture.hpp"

namespace nevoria::test {
namespace {

// Seeds of a race the lane keeper wins, and one that holding the stick
// to the right loses.
constexpr int kWonSeed = 3;
constexpr int kLostSeed = 1;
constexpr int kMaxFrames = 1500;

// What stays on the screen once the race is over: no racer, spawner, gift,
// snowball, stick or counter.
void expectRaceCleared(RaceGame& race) {
  for (const char* cls : {"objSantaCarreras", "objDuendeEnReno", "objTrineoDuendeCarreras", "objAreaControl",
                          "objIniciadorCarrerasBackground", "objControladorVelocidad", "objCreadorBolas",
                          "objCreadorRegalosCarreras", "objPuntaje", "objRegalosCarrera", "objBola",
                          "objBotonTurbo", "objMeta"}) {
    EXPECT_EQ(race.count(cls), 0) << cls;
  }
  EXPECT_EQ(race.g.line("dump layers"), "layer C_Background hspeed=0");
}

TEST(StoryRace, InstructionsWaitForTheOkThenTheRaceStartsOnTheMarks) {
  RaceGame race;
  race.open("rCarreras", "language es\n");
  EXPECT_EQ(race.count("objSantaCarreras"), 0) << "nothing moves before the OK";
  EXPECT_EQ(race.count("objPantallaNegra"), 1);
  EXPECT_EQ(race.count("objBanner"), 1);
  EXPECT_EQ(race.g.line("dump layers"), "layer C_Background hspeed=0");
  EXPECT_TRUE(RaceGame::has(race.g.lines("dump images"), "overlay 470 180 sprInstCarreras frame=0"));
  EXPECT_TRUE(RaceGame::has(race.g.lines("dump images"), "overlay 238 223 sprOkButton frame=0"));
  EXPECT_TRUE(race.drawnOnTop("sprPantallaNegra", {"sprBordePista", "sprMeta"})) << "the whole track dims";

  race.startStory();
  EXPECT_EQ(race.count("objPantallaNegra"), 0);
  EXPECT_EQ(race.count("objIniciadorCarreras"), 0);
  EXPECT_EQ(race.count("objEntendidoCarreras"), 0);
  EXPECT_EQ(race.g.line("dump layers"), "layer C_Background hspeed=-4");
  for (const char* cls : {"objAreaControl", "objIniciadorCarrerasBackground", "objControladorVelocidad",
                          "objCreadorBolas", "objCreadorRegalosCarreras", "objPuntaje"}) {
    EXPECT_EQ(race.count(cls), 1) << cls;
  }
  const objSantaCarreras* santa = race.santa();
  ASSERT_NE(santa, nullptr);
  EXPECT_EQ(santa->xscale(), 0.5);
  EXPECT_EQ(santa->hspeed(), 4);
  EXPECT_EQ(race.first<objDuendeEnReno>()->xscale(), 0.42);
  EXPECT_TRUE(RaceGame::has(race.texts(), "overlay 740 20 fWinter #ffffff \"Regalos\""));
  EXPECT_TRUE(RaceGame::has(race.texts(), "overlay 800 20 fWinter #ffffff \"0\""));
  EXPECT_TRUE(race.playing("sCarreras"));
}

TEST(StoryRace, WonThroughTheStickAndTurboTapsAlone) {
  RaceGame race;
  race.open("rCarreras", "", kWonSeed);
  ASSERT_EQ(race.playStoryByTouch(race::RaceBot(race::RaceBot::Style::kLaneKeeper), kMaxFrames),
            RaceGame::Outcome::kWon);

  const double vx = race.e().viewX();
  EXPECT_GT(vx, 1500) << "the view followed the sleigh down the track";
  const objAviso* panel = race.first<objAviso>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->imageName(), "sprGanaste_en");
  EXPECT_EQ(panel->x(), vx + 440);
  EXPECT_EQ(race.count("objReiniciar"), 1);
  EXPECT_EQ(race.count("objSiguiente"), 1);
  EXPECT_EQ(race.count("objPromoTienda"), 1);
  EXPECT_EQ(race.count("objTienda"), 1) << "the race's promotion always shows the store";
  EXPECT_EQ(race.g.saved("story/level"), "4");
  expectRaceCleared(race);
}

TEST(StoryRace, LostWhenAnElfGetsThereFirst) {
  RaceGame race;
  race.open("rCarreras", "", kLostSeed);
  ASSERT_EQ(race.playStory(race::RaceBot(race::RaceBot::Style::kStickRight), kMaxFrames),
            RaceGame::Outcome::kLost);

  const double vx = race.e().viewX();
  const objAviso* panel = race.first<objAviso>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->imageName(), "sprPerdisteCarrera_en");
  EXPECT_EQ(panel->x(), vx + 450);
  EXPECT_EQ(race.count("objReiniciar"), 1);
  EXPECT_EQ(race.count("objSiguiente"), 0) << "no next after a loss";
  EXPECT_EQ(race.count("objPromoTienda"), 0);
  EXPECT_TRUE(race.drawnOnTop("sprPantallaNegra", {"sprBordePista"})) << "the snow banks dim too";
  EXPECT_EQ(race.g.saved("story/level"), "0");
  expectRaceCleared(race);
}

TEST(StoryRace, WinningAgainLeavesHigherProgressAlone) {
  RaceGame race;
  race.quiet("rCarreras", "ini story level 7\n");
  RaceGame::shortOfLine(*race.santa(), 2, 320);
  race.g.run("frames 2");
  ASSERT_EQ(race.count("objSiguiente"), 1);
  EXPECT_EQ(race.g.saved("story/level"), "7");
}

// The sleigh and the sleigh elf head for the line at 4 px a frame, in lanes
// apart; the reindeer elf is out of the way. Each is `frames` frames away.
struct Finish {
  int elfFrames;
  int santaFrames;
  bool won;
};

TEST(StoryRace, AnElfsTouchAFrameEarlierLosesAndOneInTheSameFrameWins) {
  for (Finish f : {Finish{1, 1, true}, Finish{2, 1, true}, Finish{1, 2, false}, Finish{3, 5, false}}) {
    RaceGame race;
    race.quiet();
    race.removeAll("objDuendeEnReno");
    auto* elf = race.first<objTrineoDuendeCarreras>();
    elf->setHspeed(4);
    RaceGame::shortOfLine(*elf, 4.0 * f.elfFrames - 2, 200);
    RaceGame::shortOfLine(*race.santa(), 4.0 * f.santaFrames - 2, 320);
    race.g.run("frames 8");
    EXPECT_EQ(race.count("objSiguiente"), f.won ? 1 : 0) << f.elfFrames << " / " << f.santaFrames;
    EXPECT_EQ(race.count("objReiniciar"), 1) << f.elfFrames << " / " << f.santaFrames;
  }
}

TEST(StoryRace, TheBackgroundStopsAfterFiftySecondsWhileTheRaceGoesOn) {
  RaceGame race;
  race.quiet();
  race.removeAll("objMeta");  // a race that never ends
  race.g.run("frames " + std::to_string(50 * rt::kFramesPerSecond - 2));
  EXPECT_EQ(race.g.line("dump layers"), "layer C_Background hspeed=-4");
  race.g.run("frames 1");
  EXPECT_EQ(race.g.line("dump layers"), "layer C_Background hspeed=0");
  EXPECT_EQ(race.santa()->hspeed(), 4) << "the race itself goes on";
}

}  // namespace
}  // namespace nevoria::test
