// The story race is winnable but no walkover: a bot that keeps to its lane,
// takes the gifts that come and presses the turbo key every 4 frames wins
// some seeded races and loses others; one that only holds the stick to the
// right loses most. The test prints both figures.

#include <gtest/gtest.h>

#include <iostream>

#include "tests/racing/race_fixture.hpp"

namespace nevoria::test {
namespace {

constexpr int kSeeds = 20;
constexpr int kMaxFrames = 3000;

int winsOf(race::RaceBot::Style style) {
  int wins = 0;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    RaceGame race;
    race.open("rCarreras", "", seed);
    const RaceGame::Outcome outcome = race.playStory(race::RaceBot(style), kMaxFrames);
    EXPECT_NE(outcome, RaceGame::Outcome::kUnfinished) << "seed " << seed;
    if (outcome == RaceGame::Outcome::kWon) ++wins;
  }
  return wins;
}

TEST(RaceBalance, TheLaneKeeperWithTheTurboWinsSomeAndTheStickAloneLosesMost) {
  const int keeper = winsOf(race::RaceBot::Style::kLaneKeeper);
  const int stick = winsOf(race::RaceBot::Style::kStickRight);
  std::cout << "[ race bot ] lane keeper with turbo: " << keeper << " of " << kSeeds << " won ("
            << keeper * 100 / kSeeds << " %); stick right only: " << stick << " of " << kSeeds << " won ("
            << stick * 100 / kSeeds << " %)\n";
  EXPECT_GE(keeper * 100, 30 * kSeeds);
  EXPECT_LE(keeper * 100, 80 * kSeeds);
  EXPECT_LT(stick * 2, kSeeds);
}

}  // namespace
}  // namespace nevoria::test
