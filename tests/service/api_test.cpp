// The contract of docs/online.md, through HTTP, on both databases: every
// case runs on SQLite and on a throwaway PostgreSQL cluster.

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

#include "tests/service/live_service.hpp"

namespace nevoria::service::test {
namespace {

using nlohmann::json;

// The parameter names the database. Each test gets its own LiveService, and the tests count on
// that: they expect an empty board and unused rate limits at the start.
class ApiTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    if (GetParam() == "postgresql") {
      std::string why;
      // Without PostgreSQL the test is skipped with the reason given. The skip returns from
      // SetUp() before a service is made, so live stays null and the test body does not run.
      if (sharedPostgres(why) == nullptr) GTEST_SKIP() << "no PostgreSQL to test against: " << why;
    }
    live = std::make_unique<LiveService>(GetParam());
  }

  std::unique_ptr<LiveService> live;
};

// A small save the service accepts. The balance tells two saves of the same version apart.
std::string saveText(long long version, long long balance = 80) {
  return "[cloud]\nversion=" + std::to_string(version) + "\n[store]\nbalance=" + std::to_string(balance) +
         "\n[preferences]\nlanguage=\"es\"\n";
}

// dump() does the JSON escaping, so names may hold quotes or control characters, but it throws on
// text that is not valid UTF-8.
std::string runBody(const std::string& name, long long score, const std::string& replay) {
  return json{{"name", name}, {"score", score}, {"replay", replay}}.dump();
}

// A run that flies straight on from the start: the seed decides where it crashes.
std::string straightRun(int seed) {
  // Only the seed varies, so the score depends on it alone. The run is 30 idle frames, a press and
  // a release of key 13, and 2000 more idle frames: 2032 in all, far below the service's cap.
  return "# A play of Nevoria\nseed " + std::to_string(seed) +
         "\nlanguage es\nclock 2026-12-24 20:00:00\n"
         "start rTrineoExtremo\nframes 30\nframe key-down 13\nframe key-up 13\nframes 2000\n";
}

TEST_P(ApiTest, HealthAndNewPlayers) {
  EXPECT_EQ(live->get("/v1/health").status, 200);
  const auto [a, tokenA] = live->newPlayer();
  const auto [b, tokenB] = live->newPlayer();
  EXPECT_EQ(a.size(), 16U);
  EXPECT_EQ(tokenA.size(), 64U);
  EXPECT_EQ(tokenA.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(a, b);
  EXPECT_NE(tokenA, tokenB);
}

TEST_P(ApiTest, EndpointsNeedAValidToken) {
  const auto [player, token] = live->newPlayer();
  std::string wrong = token;
  // Changes one character to another hex digit, so the token keeps its length and alphabet and
  // only its value is wrong.
  wrong[10] = wrong[10] == 'a' ? 'b' : 'a';
  const std::vector<httplib::Headers> refused = {
      {}, bearer(wrong), bearer(token.substr(0, 63)), {{"Authorization", "Basic " + token}}, bearer("")};
  for (const httplib::Headers& h : refused) {
    // Apart from the token, the run posted here is a good one. The PUT carries no precondition,
    // which would earn a 428, so its 401 also shows that the token is checked first.
    for (const Reply& r :
         {live->get("/v1/save", h), live->put("/v1/save", saveText(1), h), live->post("/v1/link", "", h),
          live->post("/v1/runs", runBody("A", 8, straightRun(3)), h)}) {
      EXPECT_EQ(r.status, 401) << r.body;
      EXPECT_TRUE(r.json().contains("error")) << r.body;
    }
  }
  EXPECT_EQ(live->get("/v1/save", bearer(token)).status, 404);  // the right one is let in
}

TEST_P(ApiTest, SaveRevisionsAreTheETag) {
  const auto [player, token] = live->newPlayer();
  // The token is copied through an init-capture because C++17 does not let a lambda capture a
  // structured binding by name.
  const auto auth = [&, t = token](httplib::Headers more = {}) { return bearer(t, std::move(more)); };

  EXPECT_EQ(live->get("/v1/save", auth()).status, 404);
  // "If-None-Match: *" means to store only if there is no save yet. The tag that comes back is the
  // version inside the save, 3, and not a count of writes.
  Reply r = live->put("/v1/save", saveText(3), auth({{"If-None-Match", "*"}}));
  EXPECT_EQ(r.status, 201) << r.body;
  EXPECT_EQ(r.header("ETag"), "\"3\"");

  r = live->get("/v1/save", auth());
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, saveText(3));  // exactly as stored
  EXPECT_EQ(r.header("ETag"), "\"3\"");
  EXPECT_EQ(live->get("/v1/save", auth({{"If-None-Match", "\"3\""}})).status, 304);

  struct Case {
    const char* what;
    httplib::Headers headers;
    std::string body;
    int status;
  };
  // Each case meets a stored version of 3. A tag that names another version, or a first save when
  // one exists, gives 412. No readable condition gives 428, and an unquoted 3 counts as that. The
  // last case names the right tag but its body goes back to version 2, hence 409.
  const Case cases[] = {
      {"a second first save", {{"If-None-Match", "*"}}, saveText(4), 412},
      {"a stale revision", {{"If-Match", "\"2\""}}, saveText(4), 412},
      {"a revision never stored", {{"If-Match", "\"9\""}}, saveText(10), 412},
      {"no precondition", {}, saveText(4), 428},
      {"a tag that does not read", {{"If-Match", "3"}}, saveText(4), 428},
      {"a save that goes back", {{"If-Match", "\"3\""}}, saveText(2), 409},
  };
  for (const Case& c : cases)
    EXPECT_EQ(live->put("/v1/save", c.body, auth(c.headers)).status, c.status) << c.what;
  EXPECT_EQ(live->get("/v1/save", auth()).body, saveText(3)) << "nothing refused was written";

  // Versions may skip numbers: 5 is accepted after 3, as long as the tag names the version being
  // replaced.
  r = live->put("/v1/save", saveText(5, 120), auth({{"If-Match", "\"3\""}}));
  EXPECT_EQ(r.status, 200) << r.body;
  EXPECT_EQ(r.header("ETag"), "\"5\"");
  // The same revision again (a language switch does not raise it) is taken.
  EXPECT_EQ(live->put("/v1/save", saveText(5, 121), auth({{"If-Match", "\"5\""}})).status, 200);
  // Both writes were version 5, so only the balance of 121 shows that the second one was stored.
  EXPECT_EQ(live->get("/v1/save", auth()).body, saveText(5, 121));
}

TEST_P(ApiTest, OnlySavesTheGameCanReadAreStored) {
  const auto [player, token] = live->newPlayer();
  // The padding's text alone is 65536 bytes, so the save around it goes over 64 KB while still
  // being well formed. Size is its only fault.
  const std::string pad = "[pad]\ntext=\"" + std::string(64 * 1024, 'a') + "\"\n";
  struct Case {
    const char* what;
    std::string body;
    int status;
  };
  const Case cases[] = {
      {"no revision", "[store]\nbalance=80\n", 400},
      {"a revision that is text", "[cloud]\nversion=\"x\"\n", 400},
      {"a negative revision", "[cloud]\nversion=-1\n", 400},
      {"a fractional revision", "[cloud]\nversion=1.5\n", 400},
      {"a line the reader cannot take", "[cloud]\nversion=1\nthis is not a key\n", 400},
      {"a key given twice", "[cloud]\nversion=1\nversion=2\n", 400},
      {"coins the game cannot read", "[cloud]\nversion=1\n[store]\nbalance=lots\n", 400},
      {"bytes that are not UTF-8", "[cloud]\nversion=1\n[x]\nk=\"\xff\xfe\"\n", 400},
      {"an empty body", "", 400},
      {"above 64 KB", saveText(1) + pad, 413},
      {"a whole save", saveText(1), 201},
  };
  // The refused bodies come before the good one, and each asks to be the first save. The final 201
  // therefore also proves that none of them was stored, since otherwise it would be 412.
  for (const Case& c : cases) {
    const Reply r = live->put("/v1/save", c.body, bearer(token, {{"If-None-Match", "*"}}));
    EXPECT_EQ(r.status, c.status) << c.what << ": " << r.body;
    if (r.status >= 400) {
      EXPECT_TRUE(r.json().contains("error")) << c.what;
    }
  }
}

TEST_P(ApiTest, TwoDevicesWritingAtOnceCannotBothWin) {
  const auto [player, token] = live->newPlayer();
  ASSERT_EQ(live->put("/v1/save", saveText(1), bearer(token, {{"If-None-Match", "*"}})).status, 201);
  constexpr int kDevices = 8;
  // A status other than 200 or 412 adds nothing to either counter, so an unexpected error makes
  // told fall short of 7 and the test fail.
  std::atomic<int> won{0}, told{0};
  std::vector<std::thread> devices;
  for (int d = 0; d < kDevices; ++d) {
    // d is captured by value because the loop goes on changing it. The rest is captured by
    // reference, which holds because the threads are joined before those variables go away.
    devices.emplace_back([&, d, t = token] {
      const Reply r = live->put("/v1/save", saveText(2, 100 + d), bearer(t, {{"If-Match", "\"1\""}}));
      (r.status == 200 ? won : told) += (r.status == 200 || r.status == 412) ? 1 : 0;
    });
  }
  for (std::thread& t : devices) t.join();
  // The writers all name version 1 and send different balances. Exactly one may win, so comparing
  // the tag and writing the save must be a single step in both databases.
  EXPECT_EQ(won.load(), 1);
  EXPECT_EQ(told.load(), kDevices - 1);
}

TEST_P(ApiTest, ALinkCodeCarriesTheAccountOnce) {
  const auto [player, token] = live->newPlayer();
  ASSERT_EQ(live->put("/v1/save", saveText(7), bearer(token, {{"If-None-Match", "*"}})).status, 201);
  Reply r = live->post("/v1/link", "", bearer(token));
  ASSERT_EQ(r.status, 201) << r.body;
  const std::string code = r.json().value("code", "");
  EXPECT_EQ(code.size(), 8U);
  EXPECT_EQ(code.find_first_not_of("0123456789"), std::string::npos);
  // Ten minutes in seconds, the same life that Accounts gives a code.
  EXPECT_EQ(r.json().value("expires_in", 0), 600);
  EXPECT_EQ(r.json().value("expires", "").size(), 20U);  // 2027-01-03T13:50:00Z

  // Typed on a phone's number pad, as the game shows it: "4812 0937".
  r = live->post("/v1/link/claim", json{{"code", code.substr(0, 4) + " " + code.substr(4)}}.dump());
  ASSERT_EQ(r.status, 200) << r.body;
  EXPECT_EQ(r.json().value("player", ""), player);
  // Claiming issues a second token for the same player, so the new device reads the save stored by
  // the first while both tokens go on working.
  const std::string second = r.json().value("token", "");
  EXPECT_NE(second, token);
  EXPECT_EQ(live->get("/v1/save", bearer(second)).body, saveText(7));
  EXPECT_EQ(live->get("/v1/save", bearer(token)).status, 200) << "the first device keeps its token";

  EXPECT_EQ(live->post("/v1/link/claim", json{{"code", code}}.dump()).status, 404) << "a code works once";
  // Codes that cannot be read at all get 400, unlike the 404 for a well-formed code that is
  // unknown or used up: seven digits, a number in place of text, a letter, an array and broken
  // JSON.
  for (const std::string& bad :
       {std::string(R"({"code": "1234567"})"), std::string(R"({"code": 12345678})"),
        std::string(R"({"code": "1234567a"})"), std::string("[]"), std::string("{")}) {
    EXPECT_EQ(live->post("/v1/link/claim", bad).status, 400) << bad;
  }
}

TEST_P(ApiTest, ANewLinkCodeReplacesTheOldOne) {
  const auto [player, token] = live->newPlayer();
  const std::string first = live->post("/v1/link", "", bearer(token)).json().value("code", "");
  const std::string second = live->post("/v1/link", "", bearer(token)).json().value("code", "");
  // The codes are random and could come out equal. Claiming the first would then succeed and use
  // up the second, so the check is left out in that case.
  if (first != second) {
    EXPECT_EQ(live->post("/v1/link/claim", json{{"code", first}}.dump()).status, 404);
  }
  EXPECT_EQ(live->post("/v1/link/claim", json{{"code", second}}.dump()).status, 200);
}

TEST_P(ApiTest, GuessingLinkCodesIsHeldBack) {
  // One address: its own limit.
  int refused = 0;
  // No code has been made yet, so "00000000" is bound to be wrong. The first ten guesses get 404,
  // and the last two of the twelve get 429. The X-Forwarded-For header decides which address a
  // guess counts against.
  for (int i = 0; i < 12; ++i) {
    const Reply r =
        live->post("/v1/link/claim", json{{"code", "00000000"}}.dump(), {{"X-Forwarded-For", "10.1.1.1"}});
    if (r.status == 429) {
      ++refused;
      EXPECT_GE(std::stoi(r.header("Retry-After")), 1);
    } else {
      EXPECT_EQ(r.status, 404);
    }
  }
  EXPECT_EQ(refused, 2);
  // Many addresses: the failed guesses of the whole service (those 10 with them) are held
  // to their own rate, and then a real code waits too.
  const auto [player, token] = live->newPlayer();
  const std::string code = live->post("/v1/link", "", bearer(token)).json().value("code", "");
  int failed = 0;
  Reply last;
  for (int i = 0; i < 120 && last.status != 429; ++i) {
    // Picks a guess that differs from the real code, which would otherwise be claimed and not
    // count as a failure.
    const std::string guess = code == "00000001" ? "00000002" : "00000001";
    last =
        live->post("/v1/link/claim", json{{"code", guess}}.dump(),
                   {{"X-Forwarded-For", "10.2." + std::to_string(i / 250) + "." + std::to_string(i % 250)}});
    failed += last.status == 404 ? 1 : 0;
  }
  // With the ten failures from the first address this makes 100 for the whole service. The guesses
  // of the two parts share one count, so changing the first loop changes this number.
  EXPECT_EQ(failed, 90);
  EXPECT_EQ(last.status, 429);
  EXPECT_EQ(
      live->post("/v1/link/claim", json{{"code", code}}.dump(), {{"X-Forwarded-For", "10.3.0.1"}}).status,
      429);
}

TEST_P(ApiTest, PostingRunsIsRateLimitedPerPlayer) {
  const auto [player, token] = live->newPlayer();
  int taken = 0;
  Reply r;
  // Each post comes from a different address, so only the player's own limit can refuse it: ten
  // are taken and the eleventh gets 429. Posting the same run again is still answered with 201.
  for (int i = 0; i < 12 && r.status != 429; ++i) {
    r = live->post("/v1/runs", runBody("Ana", 8, straightRun(3)),
                   bearer(token, {{"X-Forwarded-For", "10.5.0." + std::to_string(i)}}));
    taken += r.status == 201 ? 1 : 0;
  }
  EXPECT_EQ(taken, 10);
  EXPECT_EQ(r.status, 429);
  EXPECT_EQ(live->post("/v1/runs", runBody("Bo", 8, straightRun(3)), bearer(live->newPlayer().second)).status,
            201);
}

TEST_P(ApiTest, NewPlayersAreRateLimitedPerAddress) {
  int made = 0;
  Reply r;
  // Twenty players are made and the 21st request is refused. The bound of 25 only keeps the loop
  // from running on if the limit fails.
  for (int i = 0; i < 25 && r.status != 429; ++i) {
    r = live->post("/v1/players", "", {{"X-Forwarded-For", "10.4.0.1"}});
    made += r.status == 201 ? 1 : 0;
  }
  EXPECT_EQ(made, 20);
  EXPECT_EQ(r.status, 429);
  EXPECT_GE(std::stoi(r.header("Retry-After")), 1);
  EXPECT_TRUE(r.json().contains("error"));
  EXPECT_EQ(live->post("/v1/players", "", {{"X-Forwarded-For", "10.4.0.2"}}).status, 201)
      << "another address";
}

TEST_P(ApiTest, ARunIsOnTheBoardOnlyWhenItsReplayGivesItsScore) {
  const auto [player, token] = live->newPlayer();
  // Seed 5 flies straight into its crash with 22 points.
  Reply r = live->post("/v1/runs", runBody("Ana", 22, straightRun(5)), bearer(token));
  ASSERT_EQ(r.status, 201) << r.body;
  EXPECT_EQ(r.json().value("score", 0), 22);
  EXPECT_EQ(r.json().value("rank", 0), 1);
  const std::string run = r.json().value("run", "");
  // The replay is kept exactly as posted, so others can play back the run behind a score.
  EXPECT_EQ(live->get("/v1/runs/" + run + "/replay").body, straightRun(5));

  struct Case {
    const char* what;
    long long score;
    std::string replay;
    int status;
  };
  // The two statuses have different meanings. 400 is for a script holding something a run may not
  // have, such as a line that sets the state or starts another scene. 422 is for a readable replay
  // that does not bear out the score: it gives another number, never crashes or, with 36000 + 1
  // frames, goes past the cap.
  const Case refused[] = {
      {"a score above the replay's", 23, straightRun(5), 422},
      {"a score below it", 21, straightRun(5), 422},
      {"a run that never crashes", 2, "seed 5\nstart rTrineoExtremo\nframes 10\n", 422},
      {"a state line", 9999, "seed 5\nstart rTrineoExtremo\nstate MejorPuntaje 9999\nframes 2000\n", 400},
      {"a data line", 22, "data-line config.ini [xtreme]\nstart rTrineoExtremo\nframes 2000\n", 400},
      {"a scene change", 22, "start rTrineoExtremo\ngoto rInicio\nframes 2000\n", 400},
      {"a dump", 22, "start rTrineoExtremo\ndump state\nframes 2000\n", 400},
      {"another scene", 22, "start rInicio\nframes 2000\n", 400},
      {"no start", 0, "seed 5\nframes 10\n", 400},
      {"a clock the game refuses", 22, "clock 2026-13-45 99:00:00\nstart rTrineoExtremo\nframes 2000\n", 400},
      {"past the frame cap", 22, "start rTrineoExtremo\nframes 36000\nframes 1\n", 422},
  };
  for (const Case& c : refused) {
    // A new player for each case, because the eleven cases are more than the ten posts a single
    // player is allowed.
    r = live->post("/v1/runs", runBody("Eve", c.score, c.replay), bearer(live->newPlayer().second));
    EXPECT_EQ(r.status, c.status) << c.what << ": " << r.body;
    EXPECT_TRUE(r.json().contains("error")) << c.what;
  }
  const json board = live->get("/v1/leaderboard/xtreme").json();
  ASSERT_EQ(board["entries"].size(), 1U);
  EXPECT_EQ(board["entries"][0]["name"], "Ana");
}

TEST_P(ApiTest, TheBoardRanksEachPlayersBest) {
  // Seeds and the scores their straight runs crash with.
  struct Run {
    const char* name;
    int seed;
    long long score;
  };
  // The scores have to match what each seed's replay really gives, or the post is refused; a
  // change to the scene's rules means finding them again. Bo and Cy are tied on purpose.
  const Run runs[] = {{"Ana", 5, 22}, {"Bo", 2, 14}, {"Cy", 6, 14}, {"Di", 3, 8}, {"Ed", 7, 17}};
  std::vector<std::string> tokens;
  for (const Run& run : runs) {
    // The tokens keep the order of the runs, so tokens[2] is Cy's and tokens[3] is Di's.
    tokens.push_back(live->newPlayer().second);
    ASSERT_EQ(
        live->post("/v1/runs", runBody(run.name, run.score, straightRun(run.seed)), bearer(tokens.back()))
            .status,
        201);
  }
  // Di's better run replaces her best; a worse one later does not.
  Reply r = live->post("/v1/runs", runBody("Di", 17, straightRun(7)), bearer(tokens[3]));
  EXPECT_EQ(r.json().value("rank", 0), 2) << "17 shares the rank behind 22";
  live->post("/v1/runs", runBody("Di", 10, straightRun(1)), bearer(tokens[3]));

  const json board = live->get("/v1/leaderboard/xtreme?limit=10", bearer(tokens[2])).json();
  std::vector<std::tuple<long long, std::string, long long>> seen;
  for (const json& e : board["entries"]) seen.emplace_back(e["rank"], e["name"], e["score"]);
  // Equal scores share a rank and the next rank skips ahead: after 22 come two players at rank 2,
  // so the next two are at rank 4. Within a tie the earlier run stands first, which puts Ed before
  // Di.
  const std::vector<std::tuple<long long, std::string, long long>> expected = {
      {1, "Ana", 22}, {2, "Ed", 17}, {2, "Di", 17}, {4, "Bo", 14}, {4, "Cy", 14}};
  EXPECT_EQ(seen, expected);
  // The caller's own place comes from the token sent with the request, here Cy's.
  EXPECT_EQ(board["you"]["rank"], 4);
  EXPECT_EQ(board["you"]["score"], 14);

  EXPECT_EQ(live->get("/v1/leaderboard/xtreme?limit=2").json()["entries"].size(), 2U);
  // The values just outside the range, 0 and 101, are refused and not adjusted, and so are text, a
  // negative number and an empty value.
  for (const char* limit : {"0", "101", "abc", "-1", ""}) {
    EXPECT_EQ(live->get(std::string("/v1/leaderboard/xtreme?limit=") + limit).status, 400) << limit;
  }
  // The board is readable without a token, as the requests above show. With the token of a player
  // who has no run, "you" is null.
  EXPECT_TRUE(live->get("/v1/leaderboard/xtreme", bearer(live->newPlayer().second)).json()["you"].is_null());
  EXPECT_EQ(live->get("/v1/runs/0123456789abcdef/replay").status, 404);
}

TEST_P(ApiTest, NamesOnTheBoardAreShortPlainText) {
  const auto [player, token] = live->newPlayer();
  struct Case {
    std::string name;
    int status;
  };
  // Length is judged after trimming: "seventeen letters" has 17 characters and is refused, while
  // the padded name is 15 once its outer spaces are gone. The override's literal is split in two
  // because a hex escape would otherwise take in the "e" of "evil".
  const Case cases[] = {
      {"", 400},
      {"   ", 400},
      {"seventeen letters", 400},
      {"tab\there", 400},
      {"bell\x07", 400},
      {"\xe2\x80\xae"
       "evil",
       400},  // a right-to-left override
      {"Papá Noel 🎅", 201},
      {"  sixteen letters  ", 201},  // trimmed
      {"<b>bold</b>", 201},          // text, shown as such
  };
  // One player makes all nine posts, which stays within the ten allowed. Further cases would need
  // a second player, or 429 would hide the answer being tested.
  for (const Case& c : cases) {
    EXPECT_EQ(live->post("/v1/runs", runBody(c.name, 8, straightRun(3)), bearer(token)).status, c.status)
        << c.name;
  }
  const json board = live->get("/v1/leaderboard/xtreme").json();
  EXPECT_EQ(board["entries"][0]["name"], "Papá Noel 🎅") << "the first of equal runs stays";
}

TEST_P(ApiTest, BodiesAndAnswersStayInBounds) {
  const auto [player, token] = live->newPlayer();
  // The padding is a run of "#", a comment in a script, so the body is refused for its size and
  // not for its content.
  const std::string huge = runBody("Ana", 8, straightRun(3) + std::string(1024 * 1024, '#'));
  EXPECT_EQ(live->post("/v1/runs", huge, bearer(token)).status, 413);
  // Claims have a much lower size limit than runs: 5000 bytes are already too many here, while a
  // save may be far longer.
  EXPECT_EQ(live->post("/v1/link/claim", std::string(5000, ' ')).status, 413);
  // Deeply nested brackets are valid JSON but not an object, and must give an ordinary 400.
  EXPECT_EQ(live->post("/v1/runs", std::string(100, '[') + std::string(100, ']'), bearer(token)).status, 400);
  const Reply unknown = live->get("/v1/nothing");
  EXPECT_EQ(unknown.status, 404);
  EXPECT_TRUE(unknown.json().contains("error"));

  // A browser sends this request by itself before a PUT from another site and puts no token in it,
  // so it has to be answered without one. If-Match must be among the allowed headers, or a web
  // page could not replace a save.
  const Reply preflight = live->options(
      "/v1/save", {{"Origin", "https://example.org"}, {"Access-Control-Request-Method", "PUT"}});
  EXPECT_EQ(preflight.status, 204);
  EXPECT_NE(preflight.header("Access-Control-Allow-Headers").find("If-Match"), std::string::npos);
  EXPECT_EQ(live->get("/v1/health").header("Access-Control-Allow-Origin"), "*");
}

// Runs each test once per database and puts the database's name at the end of the test's name.
// GoogleTest accepts only letters, digits and underscores there, so a new value must keep to
// those.
INSTANTIATE_TEST_SUITE_P(Databases, ApiTest, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace nevoria::service::test
