// The Xtreme run online: with the cloud save on, the game-over board offers
// "post your score" (the run's tape goes up to be proved) and the
// leaderboard; the leaderboard shows the top ten and the player's rank, and
// each row's Watch button plays its run. Without the cloud save the board is as ever.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/cloud/run_tape.hpp"
#include "tests/core/cloud/fake_service.hpp"
#include "tests/core/game_harness.hpp"
#include "xtreme/obj_boton_en_linea.hpp"
#include "xtreme/obj_boton_ver.hpp"
#include "xtreme/obj_marcador_extremo.hpp"
#include "xtreme/obj_puntaje_final.hpp"

namespace nevoria::test {
namespace {

// Limit given to the wait for the final panel. At 30 frames a second it is about eleven minutes of
// flight, far past what an unsteered sleigh should survive.
constexpr int kLongestRun = 20000;

class XtremeOnlineTest : public ::testing::Test {
 protected:
  // Flies one unsteered run to its final panel. The seed is fixed, so the run repeats exactly. The
  // handler is set before the cloud save is turned on, so the requests that follow reach the fake
  // service.
  void play(Game& g, bool cloudOn) {
    // Passed by reference: a copied handler would record posted runs in its own list and leave the
    // fixture's service.runs empty.
    g.host().http->setHandler(std::ref(service));
    g.run("seed 11\nstart\nframes 2");
    if (cloudOn) {
      g.nevoria().cloud().turnOn();
      g.run("frames 5");
    }
    g.run("tap-object objTrineoExtremo\nframes 5\nuntil objPuntajeFinal " + std::to_string(kLongestRun) +
          "\nframes 2");
  }
  // Reads one value out of an instance dump. The space before the name keeps a longer name with
  // the same ending from matching. The value stops at the next space, so a text of several words
  // is compared by its first word.
  static std::string field(Game& g, const std::string& cls, const std::string& name) {
    const std::string dump = g.line("dump instances " + cls);
    const std::size_t at = dump.find(" " + name + "=");
    if (at == std::string::npos) return "(none)";
    const std::size_t from = at + name.size() + 2;
    return dump.substr(from, dump.find(' ', from) - from);
  }
  // Shared by the games of one test, so a run posted by one can be watched by another. As a
  // fixture member it outlives the games that hold a reference to it.
  FakeService service;
};

TEST_F(XtremeOnlineTest, WithoutTheCloudSaveTheBoardIsAsEver) {
  Game g;
  play(g, false);
  EXPECT_EQ(g.line("dump count objPublicarPuntaje"), "count objPublicarPuntaje 0");
  EXPECT_EQ(g.line("dump count objVerMarcador"), "count objVerMarcador 0");
  EXPECT_TRUE(g.nevoria().runs().tape().finished());
}

TEST_F(XtremeOnlineTest, PostingTheScoreSendsTheTapeAndShowsTheRank) {
  Game g;
  play(g, true);
  const double score = g.engine().first<objPuntajeFinal>()->Score;
  ASSERT_EQ(g.line("dump count objPublicarPuntaje"), "count objPublicarPuntaje 1");
  EXPECT_EQ(field(g, "objPublicarPuntaje", "label"), "Post");
  // Set after play() so that turning on the cloud save is not slowed, and before the tap so that
  // the "Sending..." state lasts long enough to be seen.
  g.host().http->setDelay(3);
  g.run("tap-object objPublicarPuntaje\nframes 1");
  EXPECT_EQ(field(g, "objPublicarPuntaje", "status"), "Sending...");
  g.run("frames 4\ntap-object objPublicarPuntaje\nframes 5");  // a second tap sends nothing more
  EXPECT_EQ(field(g, "objPublicarPuntaje", "status"), "Rank");
  ASSERT_EQ(service.runs.size(), 1U);
  EXPECT_EQ(service.runs[0].score, score);
  EXPECT_EQ(service.runs[0].replay, g.nevoria().runs().tape().text());
  EXPECT_EQ(service.runs[0].name, "Elf p1");
}

TEST_F(XtremeOnlineTest, TheLeaderboardListsTheRunsAndARowsWatchButtonPlaysIt) {
  Game first;
  play(first, true);
  const double score = first.engine().first<objPuntajeFinal>()->Score;
  first.run("tap-object objPublicarPuntaje\nframes 3");
  // A hostile-looking name: a control byte, a two-byte letter and too much text. The board drops
  // the control byte and counts letters, not bytes: 4 for the first word, then 5, 2 and 5 make 16.
  service.runs.push_back(
      {"Ana\x01\xc3\xb1 with a name far too long", 5, "seed 1\nstart rTrineoExtremo\nframes 3\n"});

  // This game never turns its cloud save on; reading the leaderboard and watching a run do not
  // need it.
  Game watcher;
  watcher.host().http->setHandler(std::ref(service));
  watcher.run("language es\nstart\nframes 2\ntap-object objMarcador\nframes 6");
  EXPECT_EQ(watcher.scene(), "rMarcadorExtremo 18");
  const auto* board = watcher.engine().first<objMarcadorExtremo>();
  ASSERT_NE(board, nullptr);
  ASSERT_EQ(board->rows().size(), 2U);
  EXPECT_EQ(board->rows()[0].score, score);
  EXPECT_EQ(board->rows()[1].name, "Ana\xc3\xb1 with a name");  // plain text, cut to 16 characters
  EXPECT_NE(watcher.run("dump texts").find("\"Los mejores trineos\""), std::string::npos);

  EXPECT_EQ(watcher.line("dump count objBotonVer"), "count objBotonVer 2");  // one Watch button a row
  // The first row's Watch button.
  const double x = objMarcadorExtremo::rowX(0) + objMarcadorExtremo::kWatchDx + objBotonVer::kWidth / 2;
  // With two Watch buttons on the board, tapping by object name would not say which row is meant,
  // so the tap goes to the middle of the first row's button.
  const double y = objMarcadorExtremo::rowY(0) + objMarcadorExtremo::kWatchDy + objBotonVer::kHeight / 2;
  watcher.run("tap " + std::to_string(x) + " " + std::to_string(y) + "\nframes 6");
  EXPECT_EQ(watcher.scene(), "rTrineoExtremo 15");
  EXPECT_TRUE(watcher.nevoria().runs().watching());
  watcher.run("until objPuntajeFinal " + std::to_string(kLongestRun));
  EXPECT_EQ(watcher.engine().first<objPuntajeFinal>()->Score, score);
  EXPECT_NE(watcher.run("dump texts").find("\"Repeticion\""), std::string::npos);
}

TEST_F(XtremeOnlineTest, OfflineTheLeaderboardSaysSo) {
  Game g;
  g.host().http->setOffline(true);
  g.run("start\nframes 2\ntap-object objMarcador\nframes 6");
  EXPECT_EQ(field(g, "objMarcadorExtremo", "status"), "No");
  EXPECT_EQ(g.line("dump count objBotonVer"), "count objBotonVer 0");
  g.run("tap-object objSalir\nframes 3");
  EXPECT_EQ(g.scene(), "rInicio 0");
}

}  // namespace
}  // namespace nevoria::test
