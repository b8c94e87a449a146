// The cloud save as a player meets it: turned on, the save goes up; a
// change goes up once the game is quiet; another phone's newer save is
// merged in; offline, nothing is lost and it tries again later. The
// network is the headless fake, the service a small stand-in; frames are
// stepped by hand.

#include "core/cloud/cloud_sync.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/cloud/cloud.hpp"
#include "core/cloud/cloud_account.hpp"
#include "runtime/services/ini.hpp"
#include "tests/core/cloud/fake_service.hpp"
#include "tests/core/game_harness.hpp"

namespace nevoria::test {
namespace {

using cloud::CloudSync;
using Phase = CloudSync::Phase;

class CloudSyncTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.host().http->setHandler(std::ref(service));
    game.run("clock 2026-12-01 10:00:00\nstart\nframes 2");
  }
  cloud::Cloud& cloud() { return game.nevoria().cloud(); }
  void frames(int n) { game.run("frames " + std::to_string(n)); }
  // Turns the cloud save on and lets the first save go up.
  void turnOn() {
    cloud().turnOn();
    frames(5);
    ASSERT_TRUE(cloud().on());
    ASSERT_EQ(cloud().sync().phase(), Phase::Idle);
  }
  [[nodiscard]] double savedNumber(const std::string& text, const char* section, const char* key) const {
    return rt::IniDocument::parse(text).number(section, key).value_or(-1);
  }
  std::string cloudSave() { return service.save("p1"); }
  int countRequests(const std::string& r) {
    int n = 0;
    for (const std::string& s : service.requests) n += s == r ? 1 : 0;
    return n;
  }

  FakeService service;
  Game game;
};

TEST_F(CloudSyncTest, TurningItOnMakesTheAccountKeepsTheTokenAndSendsTheSave) {
  EXPECT_FALSE(cloud().on());
  turnOn();
  EXPECT_EQ(cloud().joining(), cloud::Cloud::Ask::Done);
  const cloud::CloudAccount kept = cloud::CloudAccount::load(game.engine().store());
  EXPECT_EQ(kept.player, "p1");
  EXPECT_EQ(kept.token, "t0ken1ab");
  // The first save goes up as the account's first, then the cloud holds this device's file.
  const auto& sent = game.host().http->sent();
  ASSERT_GE(sent.size(), 3U);
  EXPECT_EQ(rt::headerValue(sent.back(), "If-None-Match"), "*");
  EXPECT_EQ(cloudSave(), game.file());
  // The token is never written to the log.
  for (const std::string& l : game.lines("dump log")) EXPECT_EQ(l.find("t0ken"), std::string::npos) << l;
}

TEST_F(CloudSyncTest, AChangeGoesUpOnceTheGameIsQuietWithTheRevisionLastSeen) {
  turnOn();
  const std::string before = cloudSave();
  game.nevoria().save().obtiene_monedas(5);
  frames(30);
  game.nevoria().save().obtiene_monedas(5);  // a second change restarts the wait
  frames(static_cast<int>(CloudSync::kPushDelayFrames) - 5);
  EXPECT_EQ(cloudSave(), before);
  frames(10);
  EXPECT_EQ(savedNumber(cloudSave(), "store", "balance"), 90);
  EXPECT_EQ(cloudSave(), game.file());
  EXPECT_EQ(countRequests("PUT /v1/save"),
            2);  // the first save and this one: the two changes went up together
  EXPECT_EQ(rt::headerValue(game.host().http->sent().back(), "If-Match"),
            "\"" + rt::formatNumber(savedNumber(before, "cloud", "version")) + "\"");
}

TEST_F(CloudSyncTest, AnotherPhonesNewerSaveIsMergedAndTheMergeGoesUp) {
  turnOn();
  // The other phone spent nothing, played on to level 5 and bought the cup: revision 40.
  rt::IniDocument other = rt::IniDocument::parse(cloudSave());
  other.setNumber("cloud", "version", 40);
  other.setNumber("story", "level", 5);
  other.setNumber("store", "santa_cup", 1);
  other.setNumber("store", "balance", 20);
  service.store("p1", other.serialize());
  // This phone earns coins: its push meets the newer save (412).
  game.nevoria().save().obtiene_monedas(100);
  frames(static_cast<int>(CloudSync::kPushDelayFrames) + 10);
  EXPECT_EQ(cloud().sync().phase(), Phase::Idle);
  EXPECT_EQ(game.field("NivelModoHistoria"), "5");
  EXPECT_EQ(game.field("SantaCup"), "1");
  EXPECT_EQ(game.field("Balance"), "180");  // this phone's coins, more than the other's
  EXPECT_EQ(game.field("VERSION"), "41");
  EXPECT_EQ(cloudSave(), game.file());
}

TEST_F(CloudSyncTest, OfflineItTriesAgainLaterSilentlyAndLosesNothing) {
  turnOn();
  game.host().http->setOffline(true);
  game.nevoria().save().obtiene_monedas(7);
  const std::string local = game.file();
  frames(static_cast<int>(CloudSync::kPushDelayFrames) + 5);
  EXPECT_EQ(cloud().sync().phase(), Phase::Waiting);
  const std::size_t tried = game.host().http->sent().size();
  frames(static_cast<int>(CloudSync::kFirstRetryFrames) / 2);
  EXPECT_EQ(game.host().http->sent().size(), tried);  // it waits before it tries again
  frames(static_cast<int>(CloudSync::kFirstRetryFrames));
  EXPECT_GT(game.host().http->sent().size(), tried);
  EXPECT_EQ(game.file(), local);
  EXPECT_EQ(game.scene(), "rInicio 0");
  game.host().http->setOffline(false);
  frames(static_cast<int>(CloudSync::kFirstRetryFrames) * 4 + 10);
  EXPECT_EQ(cloud().sync().phase(), Phase::Idle);
  EXPECT_EQ(cloudSave(), local);
}

TEST_F(CloudSyncTest, AtStartTheCloudsCopyIsReadInButNeverAnOlderOrUnreadableOne) {
  turnOn();
  const std::string mine = game.file();
  const double myVersion = savedNumber(mine, "cloud", "version");
  struct Case {
    const char* what;
    std::string cloudCopy;
    double balance;  // what the game shows after the start
    double version;
  };
  rt::IniDocument older = rt::IniDocument::parse(mine);
  older.setNumber("store", "balance", 10);
  older.setNumber("cloud", "version", 0);
  rt::IniDocument newer = rt::IniDocument::parse(mine);
  newer.setNumber("store", "balance", 500);
  newer.setNumber("cloud", "version", myVersion + 3);
  const Case cases[] = {
      {"an older copy changes nothing here", older.serialize(), 80, myVersion},
      {"a copy the game cannot read changes nothing here", "<html>gateway</html>", 80, myVersion},
      {"a newer copy is read in", newer.serialize(), 500, myVersion + 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    service.store("p1", c.cloudCopy);
    game.run("restart-program\nframes 5");
    EXPECT_EQ(game.field("Balance"), rt::formatNumber(c.balance));
    EXPECT_EQ(savedNumber(game.file(), "cloud", "version"), c.version);
    EXPECT_EQ(savedNumber(game.file(), "store", "balance"), c.balance);
    EXPECT_EQ(cloudSave(), game.file());  // what the cloud lacked went up
  }
}

TEST_F(CloudSyncTest, ALinkCodeCarriesTheAccountAndItsSaveToASecondPhone) {
  turnOn();
  game.nevoria().save().obtiene_monedas(70);
  game.nevoria().save().nivel_modo_historia(3);
  frames(static_cast<int>(CloudSync::kPushDelayFrames) + 5);
  cloud().askLinkCode();
  frames(2);
  ASSERT_EQ(cloud().linking(), cloud::Cloud::Ask::Done);
  const std::string code = cloud().linkCode();
  EXPECT_EQ(code.size(), 8U);

  Game second;
  second.host().http->setHandler(std::ref(service));
  second.run("start\nframes 2");
  cloud::Cloud& there = second.nevoria().cloud();
  there.claim("1234 5678");
  second.run("frames 2");
  EXPECT_EQ(there.claiming(), cloud::Cloud::Ask::Refused);
  EXPECT_FALSE(there.on());
  there.claim(code.substr(0, 4) + " " + code.substr(4));
  second.run("frames 6");
  EXPECT_EQ(there.claiming(), cloud::Cloud::Ask::Done);
  EXPECT_TRUE(there.on());
  EXPECT_EQ(second.field("Balance"), "150");
  EXPECT_EQ(second.field("NivelModoHistoria"), "3");
  EXPECT_EQ(second.file(), game.file());
}

}  // namespace
}  // namespace nevoria::test
