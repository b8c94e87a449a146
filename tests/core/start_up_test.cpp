// The start-up controller objGlobales: it is the first object of the title,
// and it replaces the daily reminder and the Christmas greeting each time
// the title opens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/game_harness.hpp"

namespace nevoria::test {
namespace {

using Lines = std::vector<std::string>;

// The expected texts are compared whole with what "dump notifications" prints after the fire time,
// so wording, quotes and emoji must match exactly.
const std::string kDailyEn =
    "title=\"Get your Daily Reward \U0001F385\U0001F384\" body=\"Here are some Santa Coins\U0001F4B0\"";
const std::string kChristmasEn =
    "title=\"HO HO HO Merry Christmas! \U0001F385\U0001F384\" body=\"Thanks for playing Nevoria\"";
const std::string kDailyEs =
    "title=\"Obten tu Recompensa Diaria \U0001F385\U0001F384\" body=\"Aqui tienes algunos Santa "
    "Coins\U0001F4B0\"";
const std::string kChristmasEs =
    "title=\"JO JO JO Feliz Navidad! \U0001F385\U0001F384\" body=\"Gracias por jugar Nevoria\"";

TEST(StartUp, TheControllerIsTheFirstObjectOfTheTitle) {
  Game g;
  g.run("start");
  // The first of the scene's instances; program-wide ones (the advertising
  // controller) come before the first scene.
  std::string first;
  // Persistent instances are skipped and the loop stops at the first other one, so the result
  // depends on the order in which everyInstance lists them. With no such instance the name stays
  // empty and the check fails.
  for (rt::Instance* i : g.engine().everyInstance()) {
    if (!i->persistent()) {
      first = i->info().name;
      break;
    }
  }
  EXPECT_EQ(first, "objGlobales");
}

TEST(StartUp, ThreeStartUpsLeaveOneReminderDueADayAfterTheThird) {
  Game g;
  // Each clock line precedes its start because the fire times are worked out from the time then in
  // force. Only the third start, 2020-01-06 08:15:20, shows in the result: one day later is
  // 2020-01-07 08:15:20.
  g.run(
      "clock 2020-01-05 10:00:00\nstart\nframes 2\n"
      "clock 2020-01-05 12:30:00\nrestart-program\nframes 2\n"
      "clock 2020-01-06 08:15:20\nrestart-program\nframes 2");
  EXPECT_EQ(g.lines("dump notifications"), (Lines{"daily_reward fire=2020-01-07 08:15:20 " + kDailyEn,
                                                  "christmas fire=2021-12-25 00:00:00 " + kChristmasEn}));
}

TEST(StartUp, TheGreetingIsForNextYearsChristmasAlsoOnChristmasEve) {
  struct Case {
    const char* now;
    const char* greeting;
  };
  // The greeting's year is the current year plus one, whatever the day: 2020-12-24 gives 2021
  // although Christmas is hours away, and 2021-01-01 gives 2022.
  for (Case c : {Case{"2020-12-24 10:00:00", "2021-12-25 00:00:00"},
                 Case{"2020-12-24 23:59:59", "2021-12-25 00:00:00"},
                 Case{"2020-12-25 00:00:00", "2021-12-25 00:00:00"},
                 Case{"2021-01-01 00:00:00", "2022-12-25 00:00:00"},
                 Case{"2020-02-29 09:00:00", "2021-12-25 00:00:00"}}) {
    Game g;
    g.run(std::string("clock ") + c.now + "\nstart");
    const Lines n = g.lines("dump notifications");
    // An assertion that ends the test is needed here, since n[1] below would read past the end of
    // a shorter list.
    ASSERT_EQ(n.size(), 2U) << c.now;
    EXPECT_EQ(n[1], std::string("christmas fire=") + c.greeting + " " + kChristmasEn) << c.now;
  }
}

TEST(StartUp, TheReminderFiresAtTheSameTimeTomorrow) {
  Game g;
  // 2020 is a leap year, so adding a day must give 29 February, not 1 March.
  g.run("clock 2020-02-28 21:45:10\nstart");
  EXPECT_EQ(g.lines("dump notifications")[0], "daily_reward fire=2020-02-29 21:45:10 " + kDailyEn);
}

TEST(StartUp, TheNotificationTextsFollowTheGamesLanguage) {
  struct Case {
    const char* setUp;
    const std::string* daily;
    const std::string* christmas;
  };
  // The last case shows that a language saved in the preferences wins over the one set before it.
  for (Case c : {Case{"language es", &kDailyEs, &kChristmasEs}, Case{"language en", &kDailyEn, &kChristmasEn},
                 Case{"language fr", &kDailyEn, &kChristmasEn},  // a first start on a French device
                 Case{"language es\nini preferences language en", &kDailyEn, &kChristmasEn}}) {
    Game g;
    g.run(std::string(c.setUp) + "\nclock 2020-01-05 10:00:00\nstart");
    EXPECT_EQ(g.lines("dump notifications"), (Lines{"daily_reward fire=2020-01-06 10:00:00 " + *c.daily,
                                                    "christmas fire=2021-12-25 00:00:00 " + *c.christmas}))
        << c.setUp;
  }
}

TEST(StartUp, OtherPendingNotificationsAreLeftAlone) {
  Game g;
  g.host().notifications->schedule({2030, 1, 1, 0, 0, 0}, "t", "b", "something_else");
  g.run("clock 2020-01-05 10:00:00\nstart\nframes 1\nrestart-program\nframes 1");
  const Lines n = g.lines("dump notifications");
  // Two starts must leave the foreign entry plus one of each kind. Cancelling everything would
  // leave two, and never cancelling would leave five.
  ASSERT_EQ(n.size(), 3U);
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  EXPECT_EQ(n[0].rfind("something_else ", 0), 0U);
}

TEST(StartUp, FailedNotificationOperationsAreLoggedAndTheGameGoesOn) {
  Game g;
  g.run("notifications failing\nclock 2020-01-05 10:00:00\nstart\nframes 2");
  int errors = 0;
  for (const std::string& l : g.lines("dump log"))
    errors += l == "error=notifications are unavailable" ? 1 : 0;
  EXPECT_EQ(errors, 2);  // nothing was pending to cancel; both schedules failed
  EXPECT_EQ(g.scene(), "rInicio 0");
  EXPECT_TRUE(g.lines("dump notifications").empty());
}

TEST(StartUp, TheTitleFixesTheOverlaySpaceToItsView) {
  Game g;
  g.run("start");
  // No frames are requested after the start, so the size must already be set when the title opens.
  EXPECT_EQ(g.engine().overlayWidth(), 900);
  EXPECT_EQ(g.engine().overlayHeight(), 506);
}

}  // namespace
}  // namespace nevoria::test
