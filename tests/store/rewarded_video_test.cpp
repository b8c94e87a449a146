// The rewarded-video tile (inactive, ready, spent) and the two-second
// notices.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_state.hpp"
#include "store/ads/obj_panel_temporal.hpp"
#include "tests/frontend/level_frame/frame_fixture.hpp"

namespace nevoria::test {
namespace {

using Lines = std::vector<std::string>;

class RewardedTile : public FrameTest {
 protected:
  /// Shown requests of the video so far.
  long shows() {
    // Counts from the start of the program, not since the last look, so a tap that shows nothing
    // leaves the number as it was.
    Lines calls = ads();
    return std::count(calls.begin(), calls.end(), "show_rewarded");
  }
  bool drawn(const std::string& text) {
    for (const std::string& l : g.lines("dump texts")) {
      // The quotes are part of the search, so the text must be the whole string drawn and not a
      // piece of a longer one.
      if (l.find('"' + text + '"') != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(RewardedTile, MadeWhileNoVideoIsLoadedItStaysHiddenUntilTheLoadEvent) {
  open(kScene, "ads quiet\n");
  g.run("create objVideoRecompensado 450 300\nframes 1");
  // The tile was made but is inactive, and count() leaves it out. It is counted further down,
  // after the load event, without being created again.
  EXPECT_EQ(count("objVideoRecompensado"), 0);
  EXPECT_FALSE(drawn("Watch a video"));

  // The poll finds the video ready (the quiet service raises no event):
  // the flag rises, the tile stays hidden and takes no taps.
  g.run("frames 30");
  ASSERT_EQ(g.field("rewarded_loaded"), "1");
  EXPECT_EQ(count("objVideoRecompensado"), 0);
  // The tap goes to the tile's place on the screen, since the tile itself is not active to be
  // named.
  g.run("tap 450 300\nframes 2");
  EXPECT_EQ(shows(), 0);

  // The event wakes the tile, not the flag, which has been up since the poll.
  g.run("ad-event type=rewardedvideo_adloaded\nframes 1");
  EXPECT_EQ(count("objVideoRecompensado"), 1);
  EXPECT_TRUE(drawn("Watch a video"));
  EXPECT_TRUE(drawn("Win 10 Coins"));
}

TEST_F(RewardedTile, ATapShowsTheVideoOnceThenOnlyClicksUntilTheNextOneLoads) {
  open();
  // The 30 frames come before the create so that a video is loaded when the tile is made; it is
  // then active at once.
  g.run("frames 30\ncreate objVideoRecompensado 450 300");
  ASSERT_EQ(count("objVideoRecompensado"), 1);

  g.run("tap-object objVideoRecompensado\nframes 1");
  EXPECT_EQ(shows(), 1);
  // Showing the video uses it up, so the flag falls with the tap.
  EXPECT_EQ(g.field("rewarded_loaded"), "0");
  EXPECT_TRUE(has(g.lines("dump sounds"), "soundBoton loop=0"));

  // Spent: still drawn, a tap clicks and shows nothing.
  g.run("frames 40\ntap-object objVideoRecompensado\nframes 1");
  EXPECT_TRUE(drawn("Watch a video"));
  EXPECT_EQ(shows(), 1);
  EXPECT_TRUE(has(g.lines("dump sounds"), "soundBoton loop=0"));

  // The player watches it to the end; the next video loads and the tile is
  // ready again.
  g.run("ad-event type=rewardedvideo_watched amount=10\nad-event type=rewardedvideo_adclosed\nframes 31");
  EXPECT_EQ(g.field("Balance"), "90");
  EXPECT_EQ(g.field("rewarded_loaded"), "1");
  g.run("tap-object objVideoRecompensado\nframes 1");
  EXPECT_EQ(shows(), 2);
}

TEST_F(RewardedTile, ItSpeaksTheGamesLanguageAndIsDrawnLikeAStoreTile) {
  struct Case {
    const char* language;
    const char* title;
    const char* price;
  };
  // French stands for a language without texts of its own here: it gets the English ones.
  for (Case c : {Case{"es", "Mira un video", "Gana 10 Coins"}, Case{"en", "Watch a video", "Win 10 Coins"},
                 Case{"fr", "Watch a video", "Win 10 Coins"}}) {
    FrameGame fresh;
    fresh.open(kScene, std::string("language ") + c.language + "\n");
    fresh.g.run("frames 30\ncreate objVideoRecompensado 450 300\nframes 1");
    Lines texts;
    for (const std::string& l : fresh.g.lines("dump texts")) {
      // The scene draws texts too. The small font picks out the tile's, and exactly two are
      // expected, the title first.
      if (l.find("fWinterMini") != std::string::npos) texts.push_back(l);
    }
    // Title and price centred on the tile, the price a line below the title.
    ASSERT_EQ(texts.size(), 2U) << c.language;
    EXPECT_NE(texts[0].find(std::string(" fWinterMini #ffffff \"") + c.title + "\""), std::string::npos);
    EXPECT_NE(texts[1].find(std::string(" fWinterMini #ffffff \"") + c.price + "\""), std::string::npos);
    // Ten characters cover "world 450 ", that is the kind of text and its x. The y is left open.
    EXPECT_EQ(texts[0].substr(0, 10), "world 450 ");
    EXPECT_EQ(texts[1].substr(0, 10), "world 450 ");
    EXPECT_TRUE(has(fresh.g.lines("dump images"), "world 450 300 sprTiendaVideo frame=0"));
  }
}

// ---- Two-second notices ----------------------------------------------------

TEST(TimedNotices, EachShowsItsTextOnItsPanelForTwoSecondsInFrontOfEverything) {
  struct Case {
    const char* cls;
    const char* language;
    const char* text;
    const char* panel;
    const char* textX;
  };
  // Spanish has its own texts; German falls back to English. The bought-item notice stands on
  // another panel, with its text 10 further right.
  const Case cases[] = {
      {"objDebesTerminarVideo", "es", "Debes ver todo el video", "sprFondoAvisoGalletas", "300"},
      {"objDebesTerminarVideo", "en", "You must see the whole video", "sprFondoAvisoGalletas", "300"},
      {"objNoCuentasConCoins", "es", "Santa Coins insuficientes", "sprFondoAvisoGalletas", "300"},
      {"objNoCuentasConCoins", "en", "Insufficient Santa Coins", "sprFondoAvisoGalletas", "300"},
      {"objItemComprado", "es", "Comprado con exito", "sprBar", "310"},
      {"objItemComprado", "de", "Shopping success", "sprBar", "310"},
  };
  for (const Case& c : cases) {
    FrameGame game;
    game.open(FrameGame::kScene, std::string("language ") + c.language + "\n");
    rt::Instance* below = game.g.engine().create("objPruebaJuego", 0, 0);
    // A smaller depth is drawn further in front, so the notice must go below even -50000 to cover
    // this object.
    below->setDepth(-50000);
    // Created at (0, 0), yet text and panel are expected at fixed places: a notice does not stand
    // where it is created.
    game.g.run(std::string("create ") + c.cls + " 0 0\nframes 1");
    const std::string what = std::string(c.cls) + "/" + c.language;
    EXPECT_TRUE(
        FrameGame::has(game.g.lines("dump texts"),
                       std::string("world ") + c.textX + " 115 fWinterMedia #ffffff \"" + c.text + "\""))
        << what;
    EXPECT_TRUE(
        FrameGame::has(game.g.lines("dump images"), std::string("world 250 100 ") + c.panel + " frame=0"))
        << what;
    // All three notices share this base type, so one lookup serves every case. Nothing else of
    // that type may be in the scene, or it could be found instead.
    auto* notice = game.g.engine().first<objPanelTemporal>();
    ASSERT_NE(notice, nullptr) << what;
    EXPECT_LT(notice->depth(), below->depth()) << what;
    // Made in the frame before `frames 1`'s first: gone 60 frames after.
    game.g.run("frames 58");
    // 1 + 58 = 59 frames have run and the notice is still there; the 60th takes it away.
    EXPECT_EQ(game.count(c.cls), 1) << what;
    game.g.run("frames 1");
    EXPECT_EQ(game.count(c.cls), 0) << what;
  }
}

}  // namespace
}  // namespace nevoria::test
