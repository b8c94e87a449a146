// The daily-reward roll at start-up and the dialog that grants it: the
// streak over calendar days, and the stored dates the game never writes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/number_text.hpp"
#include "tests/core/game_harness.hpp"

namespace nevoria::test {
namespace {

// The span the roll logged last ("diferencia dias=").
double loggedSpan(Game& g) {
  // Stands for no such line, or for one whose number cannot be parsed.
  double span = -1e9;
  for (const std::string& l : g.lines("dump log")) {
    // The prefix is 16 characters long. The loop does not stop at a match, so a later line
    // replaces an earlier one.
    if (l.rfind("diferencia dias=", 0) == 0) span = rt::parseNumber(l.substr(16)).value_or(-1e9);
  }
  return span;
}

// Compares whole lines, so a longer line that merely contains the text does not count.
bool logged(Game& g, const std::string& text) {
  for (const std::string& l : g.lines("dump log")) {
    if (l == text) return true;
  }
  return false;
}

// The first start only stores the date; the roll needs an earlier day to count from. After that a
// day pays five coins times the streak: 80 + 10 = 90, + 15 = 105, + 20 = 125, + 25 = 150, and 25
// more on each further day, as the streak is held at 5.
TEST(DailyReward, AFirstStartPaysNothingAndConsecutiveDaysGiveDays2To5ThenStay5) {
  Game g;
  g.run("clock 2020-01-05 10:00:00\nstart\nframes 1");
  EXPECT_EQ(g.line("dump count objObtenerRecompensa"), "count objObtenerRecompensa 0");
  EXPECT_EQ(g.field("Balance"), "80");

  struct Day {
    const char* streak;
    const char* balance;
  };
  for (Day d : {Day{"2", "90"}, Day{"3", "105"}, Day{"4", "125"}, Day{"5", "150"}, Day{"5", "175"},
                Day{"5", "200"}}) {
    // restart-program goes through start-up again on the same data folder, so the roll meets the
    // date that the previous pass stored.
    g.run("clock +1 d\nrestart-program\nframes 1");
    EXPECT_EQ(g.field("RewardDay"), d.streak);
    EXPECT_EQ(g.saved("rewards/day"), d.streak);
    EXPECT_EQ(g.field("Balance"), d.balance);
    EXPECT_EQ(g.saved("store/balance"), d.balance);
    EXPECT_EQ(g.saved("rewards/collected"), "1");
    EXPECT_EQ(g.line("dump count objObtenerRecompensa"), "count objObtenerRecompensa 1");
  }
}

// The stored 4 January with streak 2 makes the first start roll to 3. The later openings at 13:00,
// 18:00 and 23:59:59 all fall on the same 5 January.
TEST(DailyReward, FurtherOpeningsOnTheSameDayChangeAndWriteNothing) {
  Game g;
  g.run("clock 2020-01-05 10:00:00\nini rewards lastopen 4/1/2020/\nini rewards day 2\nstart\nframes 1");
  EXPECT_EQ(g.field("RewardDay"), "3");
  const std::vector<std::string> afterFirst = g.save();
  for (const char* later : {"clock +3 h", "clock +5 h", "clock 2020-01-05 23:59:59"}) {
    // The rewrite count covers the restart alone; comparing the whole save after the frame also
    // covers what the opened title could have written.
    const int before = g.rewrites();
    g.run(std::string(later) + "\nrestart-program");
    EXPECT_EQ(g.rewrites(), before) << later << ": the loader and the roll wrote";
    g.run("frames 1");
    EXPECT_EQ(g.line("dump count objObtenerRecompensa"), "count objObtenerRecompensa 0") << later;
    EXPECT_EQ(g.save(), afterFirst) << later;
  }
}

// The stored date has no hour, so the span runs from 00:00 on 5 January. At 23:59 on the 6th it is
// just under 2 and the streak goes on; at 00:00 on the 7th it is 2 and the streak falls back to 1.
TEST(DailyReward, TheSpanCountsCalendarDaysFromMidnightOfTheLastRoll) {
  struct Case {
    const char* now;
    const char* day;  // the streak was at 3
    const char* lastopen;
    const char* version;  // 4 before; the roll and the granted reward raise it once each
  };
  for (Case c : {
           Case{"2020-01-05 23:59:00", "3", "5/1/2020/", "4"},  // the same day: no roll
           Case{"2020-01-06 00:00:00", "4", "6/1/2020/", "6"},  // the next day, at its first moment
           Case{"2020-01-06 23:59:00", "4", "6/1/2020/", "6"},  // the next day, at its last minute
           Case{"2020-01-07 00:00:00", "1", "7/1/2020/", "6"},  // two days later: the streak starts again
           Case{"2020-01-07 00:01:00", "1", "7/1/2020/", "6"},
           Case{"2020-03-01 12:00:00", "1", "1/3/2020/", "6"},
       }) {
    Game g;
    // collected 1 means no older reward is waiting, so any rise of the version comes from this
    // start's own roll and grant.
    g.run(std::string("ini rewards lastopen 5/1/2020/\nini rewards day 3\nini rewards collected 1\n") +
          "ini cloud version 4\nclock " + c.now + "\nstart");
    EXPECT_EQ(g.field("RewardDay"), c.day) << c.now;
    EXPECT_EQ(g.saved("rewards/day"), c.day) << c.now;
    EXPECT_EQ(g.saved("rewards/lastopen"), c.lastopen) << c.now;
    EXPECT_EQ(g.saved("cloud/version"), c.version) << c.now;
  }
}

// Counted from midnight on the 24th, 10:00 on the 25th is about 1.42 days and steps the streak
// from 2 to 3. 10:00 on the 27th is about 3.42 days and restarts it at 1.
TEST(DailyReward, ChristmasEveStoredThenChristmasDayStepsAndThe27thRestarts) {
  struct Case {
    const char* now;
    const char* day;
    double spanAtLeast;
    double spanBelow;
  };
  for (Case c : {Case{"2020-12-25 10:00:00", "3", 1, 2}, Case{"2020-12-27 10:00:00", "1", 3, 4}}) {
    Game g;
    g.run(std::string("ini rewards lastopen 24/12/2020/\nini rewards day 2\nclock ") + c.now + "\nstart");
    EXPECT_TRUE(logged(g, "fecha=24122020")) << c.now;
    const double span = loggedSpan(g);
    EXPECT_GE(span, c.spanAtLeast) << c.now;
    EXPECT_LT(span, c.spanBelow) << c.now;
    EXPECT_EQ(g.field("RewardDay"), c.day) << c.now;
  }
}

// The clock stands before the stored date, so the span is negative, about -4.6 days. The streak
// and version stay as they were, and only the date moves back to today.
TEST(DailyReward, AStoredDateAfterTodayBecomesTodayWithoutPayingAndTheNextDayRolls) {
  Game g;
  g.run(
      "ini rewards lastopen 10/1/2020/\nini rewards day 3\nini rewards collected 1\n"
      "clock 2020-01-05 10:00:00\nstart\nframes 1");
  EXPECT_LT(loggedSpan(g), 0);
  EXPECT_EQ(g.line("dump count objObtenerRecompensa"), "count objObtenerRecompensa 0");
  EXPECT_EQ(g.saved("rewards/lastopen"), "5/1/2020/");
  EXPECT_EQ(g.saved("rewards/day"), "3");
  EXPECT_EQ(g.saved("cloud/version"), "0");
  EXPECT_EQ(g.field("Balance"), "80");
  // Had 10 January stayed stored, the span would still be negative on the 6th. With the 5th stored
  // it is one day: streak 4 pays 20, from 80 to 100.
  g.run("clock +1 d\nrestart-program\nframes 1");
  EXPECT_EQ(g.field("RewardDay"), "4");
  EXPECT_EQ(g.field("Balance"), "100");
}

// The texts fail in different ways: no numbers, no third slash, a day that does not exist, empty
// pieces and a day far too large. Each counts as a broken streak, so day 1 pays 5 coins.
TEST(DailyReward, AnUnreadableStoredDateRestartsTheStreakOnceWithoutCrashing) {
  for (const char* text : {"yesterday", "5/1/2020", "31/2/2020/", "//", "99999999999/1/2020/"}) {
    Game g;
    g.run(std::string("ini rewards lastopen ") + text +
          "\nini rewards day 4\nini rewards collected 1\nclock 2020-01-05 10:00:00\nstart\nframes 1");
    EXPECT_EQ(g.field("RewardDay"), "1") << text;
    EXPECT_EQ(g.field("Balance"), "85") << text;
    EXPECT_EQ(g.saved("rewards/lastopen"), "5/1/2020/") << text;
    // The first start replaced the bad text with a readable date, so two hours later it is simply
    // the same day.
    g.run("clock +2 h\nrestart-program\nframes 1");
    EXPECT_EQ(g.field("Balance"), "85") << text << ": paid again on the same day";
  }
}

// The stored date is today, so no roll takes place and the streak stays at 3. collected 0 alone
// brings the grant of 15 coins, 80 to 95.
TEST(DailyReward, APendingRewardIsGrantedAndWrittenWhenTheTitleOpens) {
  Game g;
  g.run(
      "clock 2020-01-05 10:00:00\nini rewards lastopen 5/1/2020/\nini rewards day 3\nini rewards collected "
      "0\n"
      "ini cloud version 2\nstart");
  // No frame has run: nothing could be tapped yet.
  EXPECT_EQ(g.saved("store/balance"), "95");
  EXPECT_EQ(g.saved("rewards/collected"), "1");
  EXPECT_EQ(g.saved("cloud/version"), "3") << "obtiene_monedas raises it; the dialog's own write does not";
  // Leaving without tapping OK keeps the coins; the dialog does not come back.
  g.run("frames 1\ngoto rTienda\nframes 1\ngoto rInicio\nframes 1");
  EXPECT_EQ(g.field("Balance"), "95");
  EXPECT_EQ(g.line("dump count objObtenerRecompensa"), "count objObtenerRecompensa 0");
}

// Uses the same pending reward to reach each streak day directly, without rolling up to it.
TEST(DailyReward, TheCoinsFollowTheStreakDay) {
  struct Case {
    const char* day;
    const char* coinLine;
    const char* balance;
  };
  for (Case c : {Case{"1", "5 Santa Coins", "85"}, Case{"2", "10 Santa Coins", "90"},
                 Case{"3", "15 Santa Coins", "95"}, Case{"4", "20 Santa Coins", "100"},
                 Case{"5", "25 Santa Coins", "105"}}) {
    Game g;
    g.run(
        std::string("clock 2020-01-05 10:00:00\nini rewards lastopen 5/1/2020/\nini rewards collected 0\n") +
        "ini rewards day " + c.day + "\nstart\nframes 1");
    EXPECT_EQ(g.field("Balance"), c.balance) << c.day;
    const std::string texts = g.run("dump texts");
    // The opening quote is part of the search: without it "5 Santa Coins" would also be found
    // inside "15 Santa Coins" and "25 Santa Coins".
    EXPECT_NE(texts.find(std::string("\"") + c.coinLine + "\""), std::string::npos) << texts;
    EXPECT_NE(texts.find(std::string("\"Day ") + c.day + "/5\""), std::string::npos) << texts;
  }
}

// The roll also belongs to opening the title, not just to starting the program. 23:00 plus two
// hours is 01:00 on 6 January, so coming back from the store steps the streak to 2 and pays 10
// coins.
TEST(DailyReward, ReturningToTheTitleAfterMidnightRollsTheNewDay) {
  Game g;
  g.run(
      "clock 2020-01-05 23:00:00\nstart\nframes 1\ngoto rTienda\nframes 1\nclock +2 h\ngoto rInicio\nframes "
      "1");
  EXPECT_EQ(g.scene(), "rInicio 0");
  EXPECT_EQ(g.field("RewardDay"), "2");
  EXPECT_EQ(g.line("dump count objObtenerRecompensa"), "count objObtenerRecompensa 1");
  EXPECT_EQ(g.field("Balance"), "90");
}

}  // namespace
}  // namespace nevoria::test
