// A link that names a scene (the page's ?scene=NAME) opens what the player
// could open from the title with the save as it is, and nothing more; the
// save is read first, so play writes onto the player's own save.

#include "frontend/opening_scene.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "tests/core/game_harness.hpp"

namespace nevoria {
namespace {

struct Case {
  double storyLevel;  // the highest story level won
  double allLevels;   // the levels bought
  double cup;         // the cup bought
  const char* scene;
  bool opens;
};

const Case kCases[] = {
    // A fresh save: the title's own doors.
    {0, 0, 0, "rInicio", true},
    {0, 0, 0, "rTallerSanta", true},
    {0, 0, 0, "rTienda", true},
    {0, 0, 0, "rTrineoExtremo", true},
    {0, 0, 0, "rCorreo", false},
    {0, 0, 0, "rCarreras", false},
    {0, 0, 0, "rNiveles", false},
    {0, 0, 0, "rCopaSanta", false},
    {0, 0, 0, "rNoSuchScene", false},
    // The story: the level after the highest won, and every one before it.
    {3, 0, 0, "rCarreras", true},
    {3, 0, 0, "rCorreo", true},
    {3, 0, 0, "rVilla", false},
    {9, 0, 0, "rAterrizar", true},
    {10, 0, 0, "rCopaSanta", false},
    // Bought: every level and their select; the cup's hub, never its races.
    {0, 1, 0, "rAterrizar", true},
    {0, 1, 0, "rNiveles", true},
    {0, 0, 1, "rCopaSanta", true},
    {0, 0, 1, "rSantaCup2", false},
    {10, 1, 1, "rSantaCup4", false},
};

TEST(OpeningScene, TheSaveOpensWhatTheTitleWouldReach) {
  for (const Case& c : kCases) {
    GameState s;
    s.NivelModoHistoria = c.storyLevel;
    s.Niveles = c.allLevels;
    s.SantaCup = c.cup;
    EXPECT_EQ(saveOpens(s, c.scene), c.opens)
        << c.scene << " with level " << c.storyLevel << ", levels " << c.allLevels << ", cup " << c.cup;
  }
}

class OpeningSceneGame : public ::testing::Test {
 protected:
  void writeSave(const std::string& text) {
    std::ofstream(game.host().dataDir() / SaveFile::kFileName, std::ios::binary) << text;
  }
  bool logged(const std::string& part) {
    const auto lines = game.host().log->lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }
  test::Game game;
};

TEST_F(OpeningSceneGame, AnOpenSceneOpensOnThePlayersOwnSave) {
  writeSave("[story]\nlevel=3\n[store]\nbalance=500\n");
  EXPECT_EQ(openingScene(game.nevoria(), "rCarreras"), "rCarreras");
  EXPECT_EQ(game.state().Balance, 500);
  EXPECT_EQ(game.state().NivelModoHistoria, 3);
}

TEST_F(OpeningSceneGame, AClosedSceneGivesTheTitleAndALoggedLine) {
  writeSave("[story]\nlevel=1\n");
  EXPECT_EQ(openingScene(game.nevoria(), "rCopaSanta"), "");
  EXPECT_TRUE(logged("rCopaSanta is not open on this save: the title opens instead"));
  EXPECT_EQ(openingScene(game.nevoria(), "rCorreo"), "rCorreo");
}

TEST_F(OpeningSceneGame, NoNameOrAWrongOneIsLeftToTheProgram) {
  EXPECT_EQ(openingScene(game.nevoria(), ""), "");
  EXPECT_EQ(openingScene(game.nevoria(), "rNoSuchScene"), "rNoSuchScene");
}

}  // namespace
}  // namespace nevoria
