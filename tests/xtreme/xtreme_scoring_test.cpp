// The Xtreme run's score: the points of flight, the final panel with the
// best score kept in the save file, the store promotion and the panel's
// buttons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "racing/obj_bola.hpp"
#include "runtime/number_text.hpp"
#include "tests/xtreme/xtreme_fixture.hpp"
#include "xtreme/obj_puntaje_final.hpp"

namespace nevoria::test {
namespace {

using Lines = std::vector<std::string>;

// The -1 for a missing panel lies below any score a run can earn, so the check for a first score
// above 0 also fails when the wait ended without a crash.
double panelScore(Game& g) {
  auto* panel = g.engine().first<objPuntajeFinal>();
  return panel != nullptr ? panel->Score : -1;
}

// From the title, by taps and the stick only: a first run that dives to the
// bottom of the screen and lives long sets the best score; the retry, left
// flying where it came in, crashes sooner and keeps the best.
TEST(XtremePlaythrough, ACrashSetsTheBestScoreAndALesserRunKeepsIt) {
  Game g;
  g.run("seed 1\nstart\nframes 1\ntap-object objTrineoExtremo\nframes 4");
  ASSERT_EQ(g.scene(), "rTrineoExtremo 15");
  // Both baselines are read once the run is open, so the differences below count only the writes
  // that the run itself causes.
  const int rewritesBefore = g.rewrites();
  const std::string version = g.saved("cloud/version");
  g.run("hold 111 424\nuntil objPuntajeFinal 20000");
  const double first = panelScore(g);
  ASSERT_GT(first, 0);
  // The save file holds the score as text, so it is compared with the same formatting that the
  // panel draws.
  EXPECT_EQ(g.saved("xtreme/score"), rt::drawnNumber(first));
  EXPECT_EQ(g.rewrites(), rewritesBefore + 1) << "one write-through";
  EXPECT_EQ(std::stod(g.saved("cloud/version")), std::stod(version) + 1);
  const Lines texts = g.lines("dump texts");
  EXPECT_TRUE(XtremeGame::has(texts, "overlay 300 80 fWinterGrande #ffffff \"Your score\""));
  // The panel draws the best score from the game state, which its creation has already raised to
  // the new score; that is why both numbers match on the very first crash.
  EXPECT_TRUE(
      XtremeGame::has(texts, "overlay 630 160 fWinterGrande #ffffff \"" + rt::drawnNumber(first) + "\""))
      << "the new best shows at once";

  g.run("lift\ntap-object objReiniciar\nframes 2");
  ASSERT_NE(g.engine().first<objMenuExtremo>(), nullptr) << "a new run";
  EXPECT_EQ(g.engine().count<objPuntajeFinal>(), 0);
  // The new score line starts at 0, earns a point after one frame and the next five frames later,
  // so two frames give at most 1.
  EXPECT_LE(g.engine().first<objMenuExtremo>()->Score, 1);
  EXPECT_EQ(g.engine().first<objCreadorObstaculosTrinExtr>()->dificultad(), 15);
  g.run("until objPuntajeFinal 20000");
  const double second = panelScore(g);
  // Everything below assumes a lesser second run. A better one would rightly replace the best
  // score, so the test stops here instead of reporting false failures.
  ASSERT_LT(second, first) << "this seed gives the retry a shorter run";
  EXPECT_EQ(g.saved("xtreme/score"), rt::drawnNumber(first));
  // The count still stands one above the baseline: the first crash wrote once and the second added
  // nothing.
  EXPECT_EQ(g.rewrites(), rewritesBefore + 1) << "no new best, no write";
  const Lines after = g.lines("dump texts");
  EXPECT_TRUE(
      XtremeGame::has(after, "overlay 600 80 fWinterGrande #ffffff \"" + rt::drawnNumber(second) + "\""));
  EXPECT_TRUE(
      XtremeGame::has(after, "overlay 630 160 fWinterGrande #ffffff \"" + rt::drawnNumber(first) + "\""));

  // Exit: the title, and the best score is there after the next start.
  g.run("key 96\nframes 1");
  EXPECT_EQ(g.scene(), "rInicio 0");
  // The restart drops what the program held in memory, so the best score read next has to come
  // from the save file.
  g.run("restart-program\nframes 1");
  EXPECT_EQ(g.field("MejorPuntaje"), rt::drawnNumber(first));
}

TEST_F(XtremeTest, APointComesOneFrameInThenEveryFiveFramesButNotInThePause) {
  // The 7 is a leftover in the run-wide counter. Without it, the 0 expected further down would not
  // show that the score line clears that counter.
  openCalm("state score 7\n");
  EXPECT_EQ(score(), 0);
  frames(1);
  EXPECT_EQ(score(), 1) << "one frame after the start";
  // The first point sets the timer to five frames: frames 2 to 5 leave the score at 1 and frame 6
  // makes it 2.
  frames(4);
  EXPECT_EQ(score(), 1);
  frames(1);
  EXPECT_EQ(score(), 2);
  EXPECT_EQ(g.field("score"), "0") << "the run-wide counter is cleared and left alone";
  const objMenuExtremo* display = g.engine().first<objMenuExtremo>();
  g.run("key 32\nframes 2");
  // The score is read only after the pause has had two frames to take hold. At a point every five
  // frames, the 60 frames that follow would add 12 if the timer still ran.
  const double paused = display->Score;
  g.run("frames 60");
  EXPECT_EQ(display->Score, paused);
}

// A calm run's crash with the score line at `run`.
void crashWith(XtremeGame& game, double run) {
  // This frame lets the first point fall due before the score is set. The next one is then five
  // frames away, so the two frames after the hit cannot change `run`.
  game.frames(1);
  game.g.engine().first<objMenuExtremo>()->Score = run;
  // A snowball placed on the sleigh causes the crash, so the panel is made by the game's own path
  // and copies the score set above.
  game.onSleigh<objBola>();
  game.frames(2);
  ASSERT_EQ(game.count("objPuntajeFinal"), 1);
}

// A crash asks for a short vibration (the phone's, a controller's rumble)
// while sound is on; the sound switch turns it off too.
TEST(XtremeCrash, VibratesOnlyWhileSoundIsOn) {
  for (const auto& [setup, vibrations] : {std::pair{"", 1}, std::pair{"ini preferences sound 0\n", 0}}) {
    XtremeGame game;
    game.openFlying(450, 250, setup);
    const int before = game.g.engine().device().vibrations;
    crashWith(game, 12);
    EXPECT_EQ(game.g.engine().device().vibrations - before, vibrations) << setup;
  }
}

// The three runs lie just below, at and just above a stored best of 40. The equal run is the
// telling one: the file reads 40 whether or not it is written again, so only the count of writes
// shows that the comparison is strict.
TEST(XtremeFinalPanel, OnlyAStrictlyBetterRunIsWritten) {
  struct Case {
    double run;
    const char* best;
    bool written;
  };
  for (const Case& c : {Case{39, "40", false}, Case{40, "40", false}, Case{41, "41", true}}) {
    XtremeGame game;
    // The best score is put into the save file before the run opens, so the panel compares against
    // a stored value and not against one set in memory.
    game.openFlying(450, 250, "ini xtreme score 40\n");
    const int before = game.g.rewrites();
    crashWith(game, c.run);
    EXPECT_EQ(game.g.saved("xtreme/score"), c.best) << c.run;
    EXPECT_EQ(game.g.rewrites(), before + (c.written ? 1 : 0)) << c.run;
    const Lines texts = game.g.lines("dump texts");
    EXPECT_TRUE(
        XtremeGame::has(texts, "overlay 600 80 fWinterGrande #ffffff \"" + rt::drawnNumber(c.run) + "\""))
        << c.run;
    EXPECT_TRUE(
        XtremeGame::has(texts, std::string("overlay 630 160 fWinterGrande #ffffff \"") + c.best + "\""))
        << c.run;
  }
}

TEST_F(XtremeTest, TheFinalPanelSpeaksTheGamesLanguageOverItsExitAndRetry) {
  openFlying(450, 250, "ini preferences language es\n");
  crashWith(*this, 12);
  const Lines texts = g.lines("dump texts");
  EXPECT_TRUE(has(texts, "overlay 300 80 fWinterGrande #ffffff \"Tu puntaje\""));
  EXPECT_TRUE(has(texts, "overlay 220 160 fWinterGrande #ffffff \"Tu mejor puntaje\""));
  // The key's rectangle is centred on the button: 313 + 104 / 2 = 365 and 267 + 86 / 2 = 310.
  EXPECT_TRUE(has(g.lines("dump keys"), "key 96 313 267 104 86"))
      << "exit's key over its image at (365, 310)";
  const Lines retry = g.lines("dump instances objReiniciar");
  ASSERT_EQ(retry.size(), 1U);
  // Searching backwards from position 0 can match only at the very start, so this is a test of the
  // line's prefix.
  EXPECT_EQ(retry[0].rfind("objReiniciar x=495 y=310 ", 0), 0U) << retry[0];
  // The trailing space matters: without it the English image, sprReiniciar_en, would match too.
  EXPECT_NE(retry[0].find("image=sprReiniciar "), std::string::npos);
}

// The board is drawn first, so neither the buttons nor the wreck come out
// from under it, wherever the wreck stops.
TEST_F(XtremeTest, TheFinalPanelsBoardLiesBehindItsButtonsAndTheWreck) {
  openFlying(450, 250);
  crashWith(*this, 12);
  frames(30);
  const Lines images = g.lines("dump images");
  auto at = [&images](const std::string& name) {
    for (std::size_t i = 0; i < images.size(); ++i) {
      if (images[i].find(" " + name + " ") != std::string::npos) return static_cast<int>(i);
    }
    return -1;
  };
  const int board = at("sprPanelExtremo");
  ASSERT_GE(board, 0);
  EXPECT_EQ(images[static_cast<std::size_t>(board)], "world 175 50 sprPanelExtremo frame=0");
  for (const char* inFront : {"sprSalir_en", "sprReiniciar_en", "sprTrineoAccidentado"}) {
    EXPECT_GT(at(inFront), board) << inFront;
  }
  EXPECT_EQ(at("sprNArea"), -1) << "no stick drawn over the end panel";
  EXPECT_EQ(at("sprNControl"), -1);
}

// Forty crashes each: the store promotion needs a sleigh still to buy.
TEST(XtremeFinalPanel, TheStorePromotionShowsOnAboutHalfTheCrashesOfAPlayerWhoLacksASleigh) {
  struct Case {
    int ice, frozen;
    int least, most;
  };
  // A player with both sleighs must never see the promotion, and lacking either one is enough to
  // get it. Forty even draws give 20 on average; the band from 10 to 30 leaves room for chance.
  for (const Case& c : {Case{1, 1, 0, 0}, Case{0, 0, 10, 30}, Case{1, 0, 10, 30}, Case{0, 1, 10, 30}}) {
    XtremeGame game;
    game.openFlying(450, 250,
                    "ini store trineo_santa_ice " + std::to_string(c.ice) +
                        "\nini store trineo_santa_frozen " + std::to_string(c.frozen) + "\n");
    rt::Engine& e = game.g.engine();
    int shown = 0;
    for (int crash = 0; crash < 40; ++crash) {
      // Removing the panel does not take its store button along, so buttons pile up over the loop
      // and each crash is judged by the difference it makes.
      const int storesBefore = game.count("objTienda");
      // The panel copies its score from a score line while it is being created, so the line is
      // made first, as in a real crash.
      e.create<objMenuExtremo>(0, 0);
      auto* panel = e.create<objPuntajeFinal>(0, 0);
      game.frames(1);
      const bool button = game.count("objTienda") == storesBefore + 1;
      const bool text = XtremeGame::has(game.g.lines("dump texts"),
                                        "overlay 590 255 fWinterMedia #ffffff \"Get other Sleighs\"");
      EXPECT_EQ(button, text) << "the text comes with the button";
      shown += button ? 1 : 0;
      e.remove(*panel);
      e.removeAll<objMenuExtremo>();
    }
    EXPECT_GE(shown, c.least) << c.ice << c.frozen;
    EXPECT_LE(shown, c.most) << c.ice << c.frozen;
    // The loop never removes the interstitials, so one count after it covers all forty panels.
    const int interstitials = game.count("objIntersticial");
    EXPECT_GE(interstitials, 10) << "about half the crashes ask for an interstitial";
    EXPECT_LE(interstitials, 30);
  }
}

}  // namespace
}  // namespace nevoria::test
