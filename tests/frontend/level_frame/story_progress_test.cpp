// The story-progress rule: winning story level N raises the stored
// progress to N when it is lower, and only then writes the save file.

#include "frontend/level_frame/story_progress.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/frontend/level_frame/frame_fixture.hpp"

namespace nevoria::test {
namespace {

TEST(StoryProgress, OnlyRises) {
  struct Case {
    int stored;
    int won;
    int after;
  };
  // Covers a lower, an equal and a higher win: 5 then 3 stays 5, 3 then 3 stays 3, and 2 then 3
  // becomes 3. The last two cases reach the top level, 10, and then win level 1 from there.
  for (Case c :
       {Case{5, 3, 5}, Case{2, 3, 3}, Case{3, 3, 3}, Case{0, 1, 1}, Case{9, 10, 10}, Case{10, 1, 10}}) {
    FrameGame game;
    game.open(FrameGame::kScene, "ini story level " + std::to_string(c.stored) + "\n");
    // Read after the program has started and just before the win, so that a difference afterwards
    // comes from the win alone.
    const std::string version = game.g.saved("cloud/version");
    auto* level = static_cast<GameObject*>(game.g.engine().create("objPruebaJuego", 0, 0));
    winStoryLevel(*level, c.won);
    const std::string what = std::to_string(c.stored) + " then level " + std::to_string(c.won);
    EXPECT_EQ(game.g.field("NivelModoHistoria"), std::to_string(c.after)) << what;
    EXPECT_EQ(game.g.saved("story/level"), std::to_string(c.after)) << what;
    const bool raised = c.after != c.stored;
    // The version stands for a write of the save file: it must differ after a raise and be the
    // same otherwise, an equal level included.
    EXPECT_EQ(game.g.saved("cloud/version") != version, raised) << what << ": written only when raised";
  }
}

// Every won level asks for a short vibration while sound is on, none
// with the sound switched off.
TEST(StoryProgress, AWinVibratesOnlyWhileSoundIsOn) {
  for (const auto& [setup, vibrations] : {std::pair{"", 1}, std::pair{"ini preferences sound 0\n", 0}}) {
    FrameGame game;
    game.open(FrameGame::kScene, setup);
    auto* level = static_cast<GameObject*>(game.g.engine().create("objPruebaJuego", 0, 0));
    const int before = game.g.engine().device().vibrations;
    winStoryLevel(*level, 3);
    EXPECT_EQ(game.g.engine().device().vibrations - before, vibrations) << setup;
  }
}

// A second window won further meanwhile: its progress is not lowered.
TEST(StoryProgress, AProgressAnotherCopyStoredIsNotLowered) {
  FrameGame game;
  game.open(FrameGame::kScene, "ini story level 3\n");
  auto* level = static_cast<GameObject*>(game.g.engine().create("objPruebaJuego", 0, 0));
  game.g.run("ini story level 7");  // the other window's write
  winStoryLevel(*level, 5);
  EXPECT_EQ(game.g.saved("story/level"), "7");
  EXPECT_EQ(game.g.field("NivelModoHistoria"), "7");
}

TEST(StoryProgress, ANumberOutsideTheStoryIsLoggedAndChangesNothing) {
  FrameGame game;
  game.open();
  auto* level = static_cast<GameObject*>(game.g.engine().create("objPruebaJuego", 0, 0));
  // The first number past the story's ten levels.
  winStoryLevel(*level, 11);
  EXPECT_EQ(game.g.field("NivelModoHistoria"), "0");
  EXPECT_TRUE(FrameGame::has(game.g.lines("dump log"), "story progress: no story level 11"));
}

}  // namespace
}  // namespace nevoria::test
