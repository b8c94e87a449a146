// The store promotion of a win panel: its text by scene and language, the
// store button (always in the race, on an even draw elsewhere) placed from
// the view's corner, and the corner handed to the score panels.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "frontend/level_frame/level_hooks.hpp"
#include "frontend/level_frame/obj_promo_tienda.hpp"
#include "frontend/title/obj_tienda.hpp"
#include "tests/frontend/level_frame/frame_fixture.hpp"

namespace nevoria::test {
namespace {

using Lines = std::vector<std::string>;

// A stand-in for the race's and the village's score panels.
class objPuntaje : public GameObject, public ViewCornerPanel {
  NV_CLASS(objPuntaje, GameObject)
 public:
  // Makes the panel reachable as a ViewCornerPanel, without its class being named.
  void* hook(HookId id) override { return offer<ViewCornerPanel>(id, this); }
  void setViewCorner(double x, double y) override {
    posx = x;
    posy = y;
  }
  // A value the view's corner at (300, 20) cannot give, so -1 afterwards means that setViewCorner
  // was not called.
  double posx = -1, posy = -1;
};

/// A won level in `scene`, its view at (300, 20), where the promotion is made.
struct Win {
  // The order matters: the scene is emptied and widened before it opens, language and seed are set
  // before the program starts, and the view and the panel are in place before the promotion is
  // made, since it works from the view's corner and hands that to the panel. The width of 2000
  // leaves room for a view that starts at 300.
  Win(const std::string& scene, const std::string& language, int seed) {
    game.bare(scene);
    game.g.engine().sceneDecl(scene)->width = 2000;
    game.g.engine().classes().add<objPuntaje>();
    game.open(scene, "language " + language + "\nseed " + std::to_string(seed) + "\n");
    game.g.engine().setView(300, 20);
    panel = static_cast<objPuntaje*>(game.g.engine().create("objPuntaje", 0, 0));
    game.g.run("create objPromoTienda 0 0\nframes 1");
  }
  std::string text() {
    std::string l = game.g.line("dump instances objPromoTienda");
    auto at = l.find(" text=");
    // Skips the six characters of " text=" and stops at the next field's name rather than at a
    // space, because the texts hold spaces themselves: " text=Get more game modes tienda=" gives
    // "Get more game modes".
    return l.substr(at + 6, l.find(" tienda=") - at - 6);
  }
  bool shown() { return game.count("objTienda") == 1; }
  FrameGame game;
  objPuntaje* panel = nullptr;
};

TEST(StorePromotion, EachWonLevelPromotesItsOwnThingInTheGamesLanguage) {
  struct Case {
    const char* scene;
    const char* spanish;
    const char* english;
  };
  // The text is read from the promotion's field and not from the screen, so it can be checked
  // whether or not seed 1 shows the button.
  for (Case c : {Case{"rTallerSanta", "Mas trajes de Santa", "Get more Santa suits"},
                 Case{"rVilla", "Mas trajes de Santa", "Get more Santa suits"},
                 Case{"rCasa", "Mas trajes de Santa", "Get more Santa suits"},
                 Case{"rAterrizar", "Mas modos de juego", "Get more game modes"},
                 Case{"rEntregarRegalos", "Consigue otros Trineos", "Get other Sleighs"},
                 Case{"rEntregarRegalos2", "Consigue otros Trineos", "Get other Sleighs"},
                 Case{"rDespegar", "Consigue otros Trineos", "Get other Sleighs"}}) {
    Win es(c.scene, "es", 1);
    EXPECT_EQ(es.text(), c.spanish) << c.scene;
    Win en(c.scene, "en", 1);
    EXPECT_EQ(en.text(), c.english) << c.scene;
  }
}

TEST(StorePromotion, TheRaceAlwaysShowsTheButtonWithOneOfItsTwoTexts) {
  std::set<std::string> texts;
  // Sixteen seeds give both texts the chance to come up. The set below must then equal the pair,
  // so a text that never appears fails as much as an unknown one.
  for (int seed = 0; seed < 16; ++seed) {
    Win win("rCarreras", "en", seed);
    EXPECT_TRUE(win.shown()) << "seed " << seed;
    texts.insert(win.text());
  }
  EXPECT_EQ(texts, (std::set<std::string>{"Get Santa Cup!", "Change your Sleigh!"}));
  Win es("rCarreras", "es", 3);
  EXPECT_TRUE(es.text() == "Consigue la Copa de Santa" || es.text() == "Cambia de Trineo") << es.text();
}

TEST(StorePromotion, OtherLevelsShowTheButtonOnAboutHalfOfTheirWins) {
  int shown = 0;
  // The seeds are fixed, so the count is the same on each run; the bounds accept 11 to 29 of the
  // 40.
  for (int seed = 0; seed < 40; ++seed) shown += Win("rDespegar", "en", seed).shown() ? 1 : 0;
  EXPECT_GT(shown, 10);
  EXPECT_LT(shown, 30);
}

TEST(StorePromotion, TheButtonStandsFromTheViewsCornerWithTheTextOnTheOverlay) {
  for (const char* language : {"es", "en"}) {
    Win win("rCarreras", language, 0);
    auto* button = win.game.g.engine().first<objTienda>();
    ASSERT_NE(button, nullptr);
    // Placed in the room, from the view's corner at (300, 20): 300 + 800 = 1100 and 20 + 325 =
    // 345. The background and the text further down are on the overlay, so their positions do not
    // include that corner.
    EXPECT_EQ(button->x(), 1100);
    EXPECT_EQ(button->y(), 345);
    EXPECT_EQ(button->depth(), objPromoTienda::kButtonDepth);
    EXPECT_EQ(button->xscale(), 0.4);
    EXPECT_EQ(button->imageName(), std::string(language) == "es" ? "sprBtnTienda" : "sprBtnStore");
    const Lines images = win.game.g.lines("dump images");
    EXPECT_TRUE(FrameGame::has(images, "overlay 580 250 sprFondoAvisoGalletas frame=0"));
    EXPECT_TRUE(FrameGame::has(win.game.g.lines("dump texts"),
                               "overlay 590 255 fWinterMedia #ffffff \"" + win.text() + "\""));
  }
}

TEST(StorePromotion, WithoutTheButtonNothingIsDrawn) {
  // Looks for the first seed whose draw leaves the button out, checks that one and returns. If ten
  // seeds all show it, the failure after the loop keeps the test from passing without having
  // checked anything.
  for (int seed = 0; seed < 10; ++seed) {
    Win win("rTallerSanta", "en", seed);
    if (win.shown()) continue;
    for (const std::string& l : win.game.g.lines("dump texts")) {
      EXPECT_EQ(l.find("Get more Santa suits"), std::string::npos);
    }
    for (const std::string& l : win.game.g.lines("dump images")) {
      EXPECT_EQ(l.find("sprFondoAvisoGalletas"), std::string::npos);
    }
    return;
  }
  ADD_FAILURE() << "no seed left the button out";
}

TEST(StorePromotion, TheRaceAndTheVillageHandTheViewsCornerToTheirScorePanel) {
  struct Case {
    const char* scene;
    bool handed;
  };
  for (Case c : {Case{"rCarreras", true}, Case{"rVilla", true}, Case{"rTallerSanta", false}}) {
    // The panel exists in all three scenes, so the workshop's -1 comes from the scene's rule and
    // not from a missing panel.
    Win win(c.scene, "en", 0);
    EXPECT_EQ(win.panel->posx, c.handed ? 300 : -1) << c.scene;
    EXPECT_EQ(win.panel->posy, c.handed ? 20 : -1) << c.scene;
  }
}

TEST(StorePromotion, ASceneWithoutPromotionTextsShowsNothingAndSaysSo) {
  // The scene still opens and the promotion is still created; the lack of texts shows only in the
  // log line and in the absent button.
  Win win("rCorreo", "en", 0);
  EXPECT_FALSE(win.shown());
  EXPECT_TRUE(FrameGame::has(win.game.g.lines("dump log"), "store promotion: no texts for scene rCorreo"));
}

}  // namespace
}  // namespace nevoria::test
