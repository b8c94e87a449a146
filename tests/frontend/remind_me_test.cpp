// The title's "remind me" switch: there only where the platform can push
// and the cloud save is on; a tap asks for the permission and subscribes
// under the device's account, a second tap turns it off.

#include <gtest/gtest.h>

#include <string>

#include "core/cloud/cloud_account.hpp"
#include "frontend/title/obj_recordatorio.hpp"
#include "tests/core/game_harness.hpp"

namespace nevoria::test {
namespace {

using State = rt::PushReminders::State;

constexpr const char* kToken = "5c0ffee5c0ffee5c0ffee5c0ffee5c0ffee5c0ffee5c0ffee5c0ffee5c0ffee5";

// A game whose device has (or has not) turned the cloud save on, on a
// platform with (or without) a push service.
void begin(Game& g, bool cloudOn, bool canPush, const char* language = "en") {
  if (cloudOn) {
    cloud::CloudAccount account{"0123456789abcdef", kToken, ""};
    ASSERT_TRUE(account.keep(*g.host().store));
  }
  g.host().push.setAvailable(canPush);
  g.host().restartProgram();
  g.run(std::string("language ") + language + "\nstart\nframes 2");
}

std::string switchLine(Game& g) {
  return g.line("dump instances objRecordatorio");
}
bool shown(Game& g) {
  return switchLine(g).find("shown=yes") != std::string::npos;
}

TEST(RemindMe, IsThereOnlyWithAPushServiceAndTheCloudOn) {
  struct Case {
    bool cloudOn;
    bool canPush;
    bool shown;
  };
  for (const Case c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
    SCOPED_TRACE(std::to_string(c.cloudOn) + std::to_string(c.canPush));
    Game g;
    begin(g, c.cloudOn, c.canPush);
    EXPECT_EQ(shown(g), c.shown) << switchLine(g);
    g.run("tap 625 45\nframes 2");  // where it stands
    const State after = c.shown ? State::On : c.canPush ? State::Off : State::Unavailable;
    EXPECT_EQ(g.host().push.state(), after);
  }
}

TEST(RemindMe, ATapSubscribesUnderTheAccountAndASecondTurnsItOff) {
  Game g;
  begin(g, true, true);
  EXPECT_EQ(g.host().push.account(), kToken);  // handed on as the title opened
  g.host().push.setAccount("");
  g.run("tap 625 45\nframes 2");
  EXPECT_EQ(g.host().push.state(), State::On);
  EXPECT_EQ(g.host().push.account(), kToken);
  EXPECT_NE(switchLine(g).find("image=sprRecordatorioActivo"), std::string::npos) << switchLine(g);
  g.run("tap 625 45\nframes 2");
  EXPECT_EQ(g.host().push.state(), State::Off);
  EXPECT_NE(switchLine(g).find("image=sprRecordatorio "), std::string::npos) << switchLine(g);
}

TEST(RemindMe, SaysSoInThePlayersLanguage) {
  struct Case {
    const char* language;
    bool grants;
    const char* word;
  };
  for (const Case c : {Case{"en", true, "Remind me"}, Case{"es", true, "Recuerdame"},
                       Case{"en", false, "Not allowed"}, Case{"es", false, "Sin permiso"}}) {
    SCOPED_TRACE(c.word);
    Game g;
    g.host().push.setGrants(c.grants);
    begin(g, true, true, c.language);
    g.run("frames 2");  // the language switch applies the language a frame after the title opens
    g.run("tap 625 45\nframes 2");
    if (c.grants) g.run("tap 625 45\nframes 2");  // back off, the label again
    const std::string texts = g.run("dump texts");
    EXPECT_NE(texts.find(std::string("\"") + c.word + "\""), std::string::npos) << texts;
  }
}

// A notification that came by push reaches the game as a local one would:
// the start-up controller answers it as it answers every other one, by
// doing nothing.
TEST(RemindMe, APushedNotificationIsAnsweredLikeALocalOne) {
  Game g;
  begin(g, true, true);
  g.host().notifications->received("opened", "daily_reward");
  g.run("frames 2");
  EXPECT_EQ(g.run("dump log").find("error="), std::string::npos);
  EXPECT_EQ(g.scene(), "rInicio 0");
}

}  // namespace
}  // namespace nevoria::test
