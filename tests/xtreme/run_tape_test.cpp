// The Xtreme run on tape: the run the player flies is taped in the run
// format, and flying the tape again (as the service does to prove a score,
// or as a player watching it) ends in the same crash with the same score.
// Watching writes nothing and leaves the game as it was.

#include "core/cloud/run_tape.hpp"
#include "runtime/number_text.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/core/game_harness.hpp"
#include "xtreme/obj_puntaje_final.hpp"

namespace nevoria::test {
namespace {

constexpr int kLongestRun = 20000;

// Flies a run from the title with the stick pushed about now and then, to
// its crash; returns the final score. Without a seed the generator is the
// player's own, reseeded from the real clock.
double flyARun(Game& g, const std::string& seed) {
  if (seed.empty()) g.host().random = rt::Random();
  g.run((seed.empty() ? "" : "seed " + seed + "\n") + "start\nframes 2\ntap-object objTrineoExtremo\nframes 5");
  EXPECT_EQ(g.scene(), "rTrineoExtremo 15");
  g.run(
      "frames 80\nhold 110 370\nmove 150 370\nframes 20\nmove 110 330\nframes 25\nmove 110 410\nframes "
      "15\nlift");
  g.run("until objPuntajeFinal " + std::to_string(kLongestRun));
  return g.engine().first<objPuntajeFinal>()->Score;
}

std::string finalScore(const std::string& dump) {
  const std::size_t at = dump.find(" Score=");
  return at == std::string::npos ? "(no final panel)" : dump.substr(at + 7, dump.find(' ', at + 7) - at - 7);
}

TEST(RunTape, ATapedRunFlownAgainEndsInTheSameCrashWithTheSameScore) {
  for (const char* seed : {"7", "123456789", ""}) {
    SCOPED_TRACE(seed);
    Game player;
    const double score = flyARun(player, seed);
    const cloud::RunTape& tape = player.nevoria().runs().tape();
    ASSERT_TRUE(tape.finished());
    EXPECT_EQ(tape.score(), score);
    const std::string text = tape.text();
    // Only the lines of the run format.
    const std::size_t seedAt = text.find("\nseed ");
    ASSERT_NE(seedAt, std::string::npos);
    const std::string named = text.substr(seedAt + 6, text.find('\n', seedAt + 1) - seedAt - 6);
    if (*seed != '\0') {
      EXPECT_EQ(named, seed);
    }
    EXPECT_LE(std::stod(named), 9007199254740992.0) << "a seed a script can give";
    EXPECT_NE(text.find("\nstart rTrineoExtremo\n"), std::string::npos);
    for (const char* banned : {"data-line", "state ", "goto", "dump", "ini ", "display"})
      EXPECT_EQ(text.find(banned), std::string::npos) << banned;

    // The service's check: the tape as a script on a fresh, empty data folder.
    Game checker;
    const std::string dump =
        checker.run(text + "\nuntil objPuntajeFinal 10\ndump instances objPuntajeFinal\n");
    EXPECT_EQ(finalScore(dump), rt::formatNumber(score));
  }
}

TEST(RunTape, WatchingARunPlaysItsInputWritesNothingAndLeavesTheGameAsItWas) {
  Game player;
  const double score = flyARun(player, "42");
  const std::string text = player.nevoria().runs().tape().text();

  Game watcher;
  watcher.run("ini store balance 321\nini xtreme score 5\nstart\nframes 3");
  const std::string saved = watcher.file();
  const int rewrites = watcher.rewrites();
  std::string error;
  ASSERT_TRUE(watcher.nevoria().runs().watch(text, error)) << error;
  watcher.run("frames 2");
  EXPECT_EQ(watcher.scene(), "rTrineoExtremo 15");
  // The watcher's own touches do not steer the run.
  watcher.run("hold 110 300\nmove 160 300\nuntil objPuntajeFinal " + std::to_string(kLongestRun));
  EXPECT_EQ(watcher.engine().first<objPuntajeFinal>()->Score, score);
  EXPECT_EQ(watcher.field("MejorPuntaje"), rt::formatNumber(score)) << "the board shows the run's best";
  EXPECT_FALSE(watcher.nevoria().runs().tape().finished()) << "a watched run is not the player's";
  EXPECT_EQ(watcher.line("dump count objPublicarPuntaje"), "count objPublicarPuntaje 0");
  watcher.run("lift\nframes 40");
  EXPECT_EQ(watcher.rewrites(), rewrites);
  EXPECT_EQ(watcher.file(), saved);
  // Back on the title, the game is the watcher's own again (the title's
  // language switch writes as it always does).
  watcher.run("tap-object objSalir\nframes 3");
  EXPECT_EQ(watcher.scene(), "rInicio 0");
  EXPECT_EQ(watcher.field("MejorPuntaje"), "5");
  EXPECT_EQ(watcher.field("Balance"), "321");
  EXPECT_EQ(watcher.file(), saved);
  // The watching is over: the game writes again.
  watcher.nevoria().save().obtiene_monedas(1);
  EXPECT_EQ(watcher.saved("store/balance"), "322");
}

TEST(RunTape, OnlyTheRunFormatIsTakenForWatching) {
  const std::string head = "seed 3\nlanguage en\nclock 2026-12-01 10:00:00\nstart rTrineoExtremo\n";
  struct Case {
    std::string text;
    bool taken;
  };
  const Case cases[] = {
      {head + "frames 10\nframe press 0 120 300\nframe release 0 120 300\n# a note\n\nframes 3\n", true},
      {head + "state Balance 99999\n", false},
      {"data-line config.ini [store]\n" + head, false},
      {head + "goto rTienda\n", false},
      {head + "dump save\n", false},
      {head + "create objSalir 0 0\n", false},
      {"seed 3\nstart rTienda\nframes 5\n", false},
      {"seed 3\nframes 5\n", false},
      {head + "frame press 0 abc 3\n", false},
      {head + "frames 99999999\n", false},
      {"seed -1\nstart rTrineoExtremo\n", false},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto replay = cloud::RunReplay::parse(c.text, error);
    EXPECT_EQ(replay.has_value(), c.taken) << c.text << error;
  }
  std::string error;
  const auto replay = cloud::RunReplay::parse(cases[0].text, error);
  ASSERT_TRUE(replay);
  EXPECT_EQ(replay->seed, 3U);
  ASSERT_EQ(replay->frames.size(), 15U);
  EXPECT_EQ(replay->frames[10].touches.size(), 1U);
}

}  // namespace
}  // namespace nevoria::test
