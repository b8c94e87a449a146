// The title's cloud button as a player uses it: turning the cloud save on,
// a link code for another phone, and typing one on the digit pad, each in
// the player's language, with the service answering frames later (or not
// at all).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frontend/cloud/obj_panel_nube.hpp"
#include "tests/core/cloud/fake_service.hpp"
#include "tests/core/game_harness.hpp"

namespace nevoria::test {
namespace {

using Lines = std::vector<std::string>;
using Act = objPanelNube::Act;

// The overlay texts drawn in the last frame (the panel's words).
Lines overlayTexts(Game& g) {
  Lines out;
  for (const std::string& l : g.lines("dump texts")) {
    if (l.rfind("overlay ", 0) == 0) out.push_back(l.substr(l.find('"')));
  }
  return out;
}

bool shows(Game& g, const std::string& text) {
  for (const std::string& t : overlayTexts(g)) {
    if (t == "\"" + text + "\"") return true;
  }
  return false;
}

// Taps the middle of the panel's button that does `act` (the n-th such).
void press(Game& g, Act act, char digit = 0) {
  auto* panel = g.engine().first<objPanelNube>();
  ASSERT_NE(panel, nullptr);
  for (const objPanelNube::Button& b : panel->buttons()) {
    if (b.act != act || b.digit != digit) continue;
    g.run("tap " + std::to_string(b.x + b.w / 2) + " " + std::to_string(b.y + b.h / 2) + "\nframes 2");
    return;
  }
  ADD_FAILURE() << "no such button on the panel";
}

void typeCode(Game& g, const std::string& code) {
  for (char c : code) press(g, Act::Digit, c);
}

class CloudPanelTest : public ::testing::Test {
 protected:
  void open(Game& g, const char* language = "en") {
    g.host().http->setHandler(std::ref(service));
    g.run(std::string("language ") + language + "\nstart\nframes 2\ntap-object objNube\nframes 2");
    ASSERT_EQ(g.line("dump count objPanelNube"), "count objPanelNube 1");
  }
  FakeService service;
};

TEST_F(CloudPanelTest, TurningItOnMakesTheAccountAndTheButtonShowsIt) {
  for (const char* language : {"en", "es"}) {
    SCOPED_TRACE(language);
    Game g;
    open(g, language);
    const bool es = std::string(language) == "es";
    EXPECT_TRUE(shows(g, es ? "Partida en la nube" : "Cloud save"));
    EXPECT_TRUE(shows(g, es ? "Activar" : "Turn on"));
    g.host().http->setDelay(3);
    press(g, Act::TurnOn);
    EXPECT_TRUE(shows(g, es ? "Conectando..." : "Connecting..."));
    g.run("frames 8");
    EXPECT_TRUE(g.nevoria().cloud().on());
    EXPECT_TRUE(shows(g, es ? "Codigo para otro telefono" : "Code for another phone"));
    EXPECT_FALSE(shows(g, es ? "Activar" : "Turn on"));
    press(g, Act::Close);
    g.run("frames 1");
    EXPECT_EQ(g.line("dump count objPanelNube"), "count objPanelNube 0");
    EXPECT_EQ(g.line("dump instances objNube").find("image=sprNubeActiva") != std::string::npos, true);
  }
}

TEST_F(CloudPanelTest, WhileItStandsATapReachesNothingUnderIt) {
  Game g;
  open(g);
  // The Xtreme button lies under the panel's edge, the sound switch beside it.
  g.run("tap 785 300\nframes 5\ntap 868 45\nframes 5");
  EXPECT_EQ(g.scene(), "rInicio 0");
  EXPECT_EQ(g.field("SOUND"), "1");
  press(g, Act::Close);
  g.run("tap 868 45\nframes 2");
  EXPECT_EQ(g.field("SOUND"), "0");  // closed, the title takes taps again
}

TEST_F(CloudPanelTest, OfflineItSaysSoAndTheGameStaysAsItWas) {
  Game g;
  open(g);
  g.host().http->setOffline(true);
  press(g, Act::TurnOn);
  g.run("frames 3");
  EXPECT_FALSE(g.nevoria().cloud().on());
  EXPECT_TRUE(shows(g, "No connection. Try again later"));
  EXPECT_TRUE(shows(g, "Turn on"));
}

TEST_F(CloudPanelTest, ACodeShownOnOnePhoneTypedOnTheOtherCarriesTheGame) {
  Game first;
  open(first);
  press(first, Act::TurnOn);
  first.run("frames 3");
  first.nevoria().save().obtiene_monedas(45);
  first.run("frames 80");
  press(first, Act::GiveCode);
  first.run("frames 3");
  const std::string code = service.codes.begin()->first;
  EXPECT_TRUE(shows(first, code.substr(0, 4) + " " + code.substr(4)));
  EXPECT_TRUE(shows(first, "Enter it on the other phone within 10 minutes"));

  Game second;
  open(second, "es");
  press(second, Act::HaveCode);
  EXPECT_TRUE(shows(second, "Escribe el codigo del otro telefono"));
  typeCode(second, "1234567");
  EXPECT_TRUE(shows(second, "1234 567_"));
  press(second, Act::Ok);  // seven digits: nothing is sent
  for (const std::string& r : service.requests) EXPECT_NE(r, "POST /v1/link/claim");
  press(second, Act::Delete);
  press(second, Act::Delete);
  typeCode(second, "999");  // a wrong code
  press(second, Act::Ok);
  second.run("frames 3");
  EXPECT_TRUE(shows(second, "Ese codigo no sirve"));
  for (int i = 0; i < 8; ++i) press(second, Act::Delete);
  typeCode(second, code);
  press(second, Act::Ok);
  second.run("frames 6");
  EXPECT_TRUE(shows(second, "Listo: tu partida llega a este telefono"));
  EXPECT_TRUE(second.nevoria().cloud().on());
  EXPECT_EQ(second.field("Balance"), "125");
  // The same save, but each phone keeps its own language.
  EXPECT_EQ(second.saved("store/balance"), first.saved("store/balance"));
  EXPECT_EQ(second.saved("cloud/version"), first.saved("cloud/version"));
  EXPECT_EQ(second.field("LANGUAGE"), "es");
}

}  // namespace
}  // namespace nevoria::test
