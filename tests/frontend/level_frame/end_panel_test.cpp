// The buttons of a level's panels: the OK buttons that close a message,
// and retry, next and exit, which stop every sound, click and take the
// banner away before they leave the scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_state.hpp"
#include "tests/frontend/level_frame/frame_fixture.hpp"

namespace nevoria::test {
namespace {

using Lines = std::vector<std::string>;

// Stand-ins for the workshop's Santa and the still figure that replaces him
// while a hint is up.
class objSanta : public GameObject {
  NV_CLASS(objSanta, GameObject)
};
class objSantaDesactivado : public GameObject {
  NV_CLASS(objSantaDesactivado, GameObject)
};

// A test of a leaving button keeps to one order: openLevel, create the button, note ads().size(),
// tap and run one frame, then call expectLeaveSteps with the noted size.
class EndPanel : public FrameTest {
 protected:
  /// Opens the frame's scene with a play object in its layout, its music
  /// playing (and the title's) and a banner up.
  void openLevel(const std::string& scene = kScene) {
    // The placement is written into the scene's declaration before the scene opens, so a restart
    // builds the play object again; what a script creates is not in the layout and does not come
    // back.
    g.engine().sceneDecl(scene)->layout = {rt::Placement{"objPruebaJuego", 100, 100, {}, {}}};
    open(scene);
    g.run("create objSonidoCorreo 0 0\ncreate objBanner 0 0\nframes 1");
    // Proves the music plays before the tap; otherwise the later check that it stopped could pass
    // on a level that was silent from the start.
    ASSERT_TRUE(has(g.lines("dump sounds"), "sCorreo loop=1"));
  }
  /// The sound, banner and click steps every leaving button takes.
  void expectLeaveSteps(std::size_t adsBefore) {
    const Lines sounds = g.lines("dump sounds");
    EXPECT_FALSE(has(sounds, "sCorreo loop=1")) << "every sound stopped";
    // The click has to outlive the stop: stopping every sound after the click would have silenced
    // the click too.
    EXPECT_TRUE(has(sounds, "soundBoton loop=0")) << "then the click";
    // The whole list is compared, so a second removal or a new banner fails as well. adsBefore
    // must be taken just before the tap, because adsSince drops that many lines.
    EXPECT_EQ(adsSince(adsBefore), Lines{"remove_banner"});
  }
};

TEST_F(EndPanel, RetryRestartsTheSceneAtOnceAndKeepsTheRunWideCounters) {
  openLevel();
  g.run("frames 5\nstate score 6\nstate lives 3\ncreate objReiniciar 450 250");
  // The id is copied out because the restart does away with this object, and a pointer kept to it
  // could not be read afterwards.
  const std::uint64_t before = g.engine().first<objPruebaJuego>()->id();
  const std::size_t calls = ads().size();
  g.run("tap-object objReiniciar\nframes 1");
  expectLeaveSteps(calls);
  ASSERT_NE(g.engine().first<objPruebaJuego>(), nullptr);
  EXPECT_NE(g.engine().first<objPruebaJuego>()->id(), before) << "made anew";
  EXPECT_EQ(count("objReiniciar"), 0);
  EXPECT_EQ(count("objBanner"), 0);
  EXPECT_EQ(g.field("score"), "6");
  EXPECT_EQ(g.field("lives"), "3");
}

TEST_F(EndPanel, NextOpensTheNextSceneThreeFramesAfterTheTap) {
  // bare clears a scene's layout, so it must run before openLevel, which then places the play
  // object; the other order would leave the scene without one.
  bare("rTallerSanta");
  bare("rCorreo");
  openLevel("rTallerSanta");
  g.run("create objSiguiente 525 220");
  const std::size_t calls = ads().size();
  g.run("tap-object objSiguiente\nframes 1");
  expectLeaveSteps(calls);
  // The press falls on frame 1, so frames 2 and 3 still belong to the old scene and frame 4 (1 +
  // 3) to the next one.
  g.run("frames 2");
  EXPECT_EQ(g.scene(), "rTallerSanta 1");
  g.run("frames 1");
  EXPECT_EQ(g.scene(), "rCorreo 2");
}

TEST_F(EndPanel, ExitIsAKeyOverItsImageAndGoesToTheTitle) {
  openLevel();
  g.run("create objSalir 400 250");
  // The key's box is centred on the button: 400 - 104 / 2 = 348 and 250 - 86 / 2 = 207. It reaches
  // to 452 and 293, so the tap at (440, 290) falls just inside its far corner.
  EXPECT_TRUE(has(g.lines("dump keys"), "key 96 348 207 104 86"));
  const std::size_t calls = ads().size();
  g.run("tap 440 290\nframes 1");
  expectLeaveSteps(calls);
  EXPECT_EQ(g.scene(), "rInicio 0");
}

TEST_F(EndPanel, ExitsKeyStandsWhereItsImageIsOnTheScreenInAScrolledView) {
  g.engine().sceneDecl(kScene)->width = 3000;
  open();
  g.engine().setView(1000, 40);
  // Less the view's corner this is (1400 - 1000, 290 - 40) = (400, 250), the place of the
  // unscrolled test, so the same key box is expected.
  g.run("create objSalir 1400 290");
  EXPECT_TRUE(has(g.lines("dump keys"), "key 96 348 207 104 86"));
  g.run("key 96\nframes 1");
  EXPECT_EQ(g.scene(), "rInicio 0") << "the keyboard's keypad 0 does the same";
}

TEST_F(EndPanel, TheButtonsShowTheirLanguagesImages) {
  struct Case {
    const char* cls;
    const char* spanish;
    const char* english;
  };
  for (Case c :
       {Case{"objReiniciar", "sprReiniciar", "sprReiniciar_en"},
        Case{"objSiguiente", "sprSiguiente", "sprSiguiente_en"}, Case{"objSalir", "sprSalir", "sprSalir_en"},
        Case{"objEntendidoDentroJuego", "sprOkButton", "sprOkButton_en"},
        Case{"objRegresar", "sprBtnRegresar", "sprBtnGoBack"}}) {
    for (const char* language : {"es", "en"}) {
      FrameGame game;
      // The language line is set-up text that runs before the program starts, hence a new game for
      // each pairing of button and language.
      game.open(FrameGame::kScene, std::string("language ") + language + "\n");
      game.g.run(std::string("create ") + c.cls + " 300 300\nframes 1");
      const std::string image = std::string(language) == "es" ? c.spanish : c.english;
      // has compares whole lines, so sprSalir cannot pass for sprSalir_en although one name begins
      // the other.
      EXPECT_TRUE(FrameGame::has(game.g.lines("dump images"), "world 300 300 " + image + " frame=0"))
          << c.cls << " in " << language;
    }
  }
}

// ---- OK buttons ------------------------------------------------------------

TEST_F(EndPanel, OkClosesTheLevelsPanelsAndTheDimmingScreen) {
  open();
  // Two objAviso are made so that closing just the first one found would fail.
  g.run(
      "create objPantallaNegra 0 0\ncreate objAviso 200 100\ncreate objAviso 600 100\n"
      "create objAvisoDentroJuego 200 400\ncreate objEntendido 640 300\ntap-object objEntendido\nframes 1");
  EXPECT_EQ(count("objPantallaNegra"), 0);
  EXPECT_EQ(count("objAviso"), 0);
  EXPECT_EQ(count("objEntendido"), 0);
  EXPECT_EQ(count("objAvisoDentroJuego"), 1) << "an in-play hint is not its panel";
  EXPECT_TRUE(has(g.lines("dump sounds"), "soundBoton loop=0"));
}

TEST_F(EndPanel, TheInPlayOkClosesTheHintAndGivesSantaBack) {
  g.engine().classes().add<objSanta>();
  g.engine().classes().add<objSantaDesactivado>();
  open();
  g.run(
      "create objSanta 300 300\ncreate objSantaDesactivado 300 300\ncreate objSantaDesactivado 500 300\n"
      "create objPantallaNegra 0 0\ncreate objAviso 200 100\ncreate objAvisoDentroJuego 450 150\n"
      "create objEntendidoDentroJuego 450 420");
  // count sees active instances only, so the frozen Santa reads as 0 here and as 1 once the button
  // has woken him.
  g.engine().freeze(*g.engine().first<objSanta>());
  ASSERT_EQ(count("objSanta"), 0);
  g.run("tap-object objEntendidoDentroJuego\nframes 1");
  EXPECT_EQ(count("objSanta"), 1);
  EXPECT_EQ(count("objSantaDesactivado"), 0);
  EXPECT_EQ(count("objAvisoDentroJuego"), 0);
  EXPECT_EQ(count("objPantallaNegra"), 0);
  EXPECT_EQ(count("objEntendidoDentroJuego"), 0);
  EXPECT_EQ(count("objAviso"), 1) << "the level's own panel is not a hint";
}

// ---- Back button -----------------------------------------------------------

TEST_F(EndPanel, BackGoesToTheTitleThreeFramesLaterAndTakesTheBannerOnlyInTheCupHub) {
  struct Case {
    const char* scene;
    bool removesBanner;
  };
  for (Case c : {Case{"rCopaSanta", true}, Case{"rTienda", false}, Case{"rNiveles", false}}) {
    FrameGame game;
    game.bare(c.scene);
    game.open(c.scene);
    game.g.run("create objBanner 0 0\ncreate objRegresar 110 466");
    const std::size_t calls = game.ads().size();
    game.g.run("tap-object objRegresar\nframes 1");
    // Nothing but the click may remain: the title's music, which a script's goto leaves playing,
    // must have been stopped too.
    EXPECT_EQ(game.g.lines("dump sounds"), Lines{"soundBoton loop=0"}) << c.scene;
    EXPECT_EQ(game.adsSince(calls), c.removesBanner ? Lines{"remove_banner"} : Lines{}) << c.scene;
    game.g.run("frames 2");
    EXPECT_NE(game.g.scene(), "rInicio 0") << c.scene;
    game.g.run("frames 1");
    EXPECT_EQ(game.g.scene(), "rInicio 0") << c.scene;
  }
}

}  // namespace
}  // namespace nevoria::test
