/*
 * Checks a score table that sorts on adding and is read by rank, counted from 1.
 */
#include "runtime/services/high_scores.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rt {
namespace {

std::vector<std::string> names(const HighScores& t) {
  std::vector<std::string> out;
  for (const auto& e : t.entries()) out.push_back(e.name);
  return out;
}

TEST(HighScores, HighestFirstAndTiesInTheOrderAdded) {
  HighScores t;
  t.add("ana", 50);
  t.add("bo", 80);
  t.add("cai", 50);
  t.add("dia", 10);
  t.add("eli", 80);
  t.add("fer", 50);
  // The three scores of 50 keep the order ana, cai, fer in which they were added, and bo stays
  // ahead of eli at 80.
  EXPECT_EQ(names(t), (std::vector<std::string>{"bo", "eli", "ana", "cai", "fer", "dia"}));
  EXPECT_EQ(t.name(1), "bo");
  EXPECT_EQ(t.value(1), 80);
  EXPECT_EQ(t.name(6), "dia");
  EXPECT_EQ(t.value(6), 10);
}

TEST(HighScores, RanksOutsideTheTableAreEmpty) {
  HighScores t;
  EXPECT_EQ(t.name(1), "");
  EXPECT_EQ(t.value(1), 0);
  // Negative, so a real score cannot be confused with the 0 that an empty rank gives.
  t.add("ana", -3.5);
  EXPECT_EQ(t.size(), 1);
  EXPECT_EQ(t.value(1), -3.5);
  EXPECT_EQ(t.name(0), "");
  EXPECT_EQ(t.name(2), "");
  EXPECT_EQ(t.value(-1), 0);
  t.clear();
  EXPECT_EQ(t.size(), 0);
}

}  // namespace
}  // namespace rt
