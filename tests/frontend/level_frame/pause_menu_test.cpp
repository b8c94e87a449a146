// The three pause menus: what a pause freezes and puts up, what resuming
// wakes and takes down, the background layers of the race and the Xtreme
// run, the banner, and the menu's retry and exit buttons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/level_frame/level_hooks.hpp"
#include "frontend/level_frame/obj_boton_pausa.hpp"
#include "tests/frontend/level_frame/frame_fixture.hpp"

namespace nevoria::test {
namespace {

using Lines = std::vector<std::string>;

// Stand-ins for the Xtreme run's starter and obstacle spawner.
class objIniciaTrineoExtremo : public GameObject, public XtremeRunFlag {
  NV_CLASS(objIniciaTrineoExtremo, GameObject)
 public:
  // The second argument is the object itself, from which the interface's own part of it is handed
  // out; a run object that leaves this override out would not be found through its interface.
  void* hook(HookId id) override { return offer<XtremeRunFlag>(id, this); }
  [[nodiscard]] bool jugando() const override { return running; }
  // The test clears this before pausing, to try a run that has already ended.
  bool running = true;
};
class objCreadorObstaculosTrinExtr : public GameObject, public XtremeRunPace {
  NV_CLASS(objCreadorObstaculosTrinExtr, GameObject)
 public:
  void* hook(HookId id) override { return offer<XtremeRunPace>(id, this); }
  [[nodiscard]] double dificultad() const override { return difficulty; }
  // The same size as the scroll of -15 that the Xtreme run's test expects back after a resume.
  double difficulty = 15;
};

// One press of space and the frames that let it take effect. The same string pauses and resumes,
// so a test runs it twice for a full round.
const std::string kPause = "key 32\nframes 2";

/// The play object of the scene, frozen or not.
objPruebaJuego* playObject(const rt::Engine& engine) {
  // Goes through the frozen instances too, since `dump count` sees the active ones only and a
  // paused play object would look gone. Dead instances are passed over, so after a restart the new
  // object is the one found.
  for (rt::Instance* i : engine.everyInstance()) {
    if (i->alive() && i->is<objPruebaJuego>()) return static_cast<objPruebaJuego*>(i);
  }
  ADD_FAILURE() << "no play object";
  return nullptr;
}

// Tests of a single case use the fixture's own game; those that go through a table make a
// FrameGame for each case, so that no pause, layer speed or banner carries over to the next one.
class PauseMenu : public FrameTest {
 protected:
  /// Opens the frame's scene with a play object and a banner up.
  void openLevel() {
    // Set before the scene opens, because the scene is built from its layout. A restart therefore
    // makes the play object again, but not the banner, which the script adds afterwards; the retry
    // test relies on that difference.
    g.engine().sceneDecl(kScene)->layout = {rt::Placement{"objPruebaJuego", 100, 100, {}, {}}};
    open();
    g.run("create objBanner 0 0");
  }
  // Needs a play object in the scene, frozen or not: playObject gives null without one, and that
  // is dereferenced here.
  objPruebaJuego& player() { return *playObject(g.engine()); }
  double layerSpeed(const std::string& name) { return g.engine().layer(name)->hspeed; }
  /// The pause menu's parts that are active now.
  Lines menu() {
    Lines out;
    // The result follows this list's order, not the order of creation, so expected lists must be
    // written in the same order. A frozen part is left out, and several banners still give one
    // entry.
    for (const char* cls : {"objReiniciarMenu", "objPauseLetras", "objPantallaPausa", "objSalirMenu",
                            "objCreadorNiveMenu", "objBanner"}) {
      if (count(cls) > 0) out.push_back(cls);
    }
    return out;
  }
};

TEST_F(PauseMenu, TheOverlayButtonFreezesThePlayAndPutsUpItsMenu) {
  openLevel();
  g.run("create objMenuGUI 0 0\nframes 1");
  // The numbers are left, top, width and height: the key covers 10 to 112 across and 9 to 49 down,
  // so the tap at (50, 30) below lands on it.
  EXPECT_TRUE(has(g.lines("dump keys"), "key 32 10 9 102 40"));
  EXPECT_TRUE(has(g.lines("dump images"), "overlay 10 9 sprMenu frame=0"));
  // Taken just before the pause, so that adsSince leaves out the calls made while the level
  // opened.
  const std::size_t calls = ads().size();
  g.run("tap 50 30\nframes 2");
  EXPECT_EQ(count("objPruebaJuego"), 0) << "frozen";
  const int steps = player().steps;
  g.run("frames 5");
  EXPECT_EQ(player().steps, steps) << "a frozen object runs no step";
  EXPECT_EQ(menu(),
            (Lines{"objReiniciarMenu", "objPauseLetras", "objPantallaPausa", "objSalirMenu", "objBanner"}));
  EXPECT_EQ(adsSince(calls),
            (Lines{"remove_banner", "add_banner unit=" NEVORIA_AD_BANNER_ID " size=1 x=260 y=370"}))
      << "the level's banner goes, the pause puts up its own";
  EXPECT_EQ(count("objIniciaAdMob"), 1) << "the program-wide controller goes on";
  EXPECT_TRUE(has(g.lines("dump images"), "overlay 0 0 sprFondoPausa frame=0"));
  EXPECT_TRUE(has(g.lines("dump images"), "overlay 450 130 sprPausa_en frame=0"));

  g.run(kPause);
  EXPECT_EQ(count("objPruebaJuego"), 1);
  EXPECT_EQ(menu(), Lines{"objBanner"}) << "the pause's banner stays";
  g.run("frames 1");
  EXPECT_GT(player().steps, steps);
}

// Space, which a game controller's Start sends, pauses and resumes with
// every pause button, the tap ones too.
TEST_F(PauseMenu, SpaceOrAControllersStartPressesEveryPauseButton) {
  for (const char* button : {"objMenuGUI", "objMenu", "objControl"}) {
    FrameGame game;
    game.open();
    game.g.run(std::string("create ") + button + " 855 45\nframes 1");
    // The three buttons are looked up through their common type, which lets one loop read paused()
    // on all of them.
    auto* b = game.g.engine().first<objBotonPausa>();
    ASSERT_NE(b, nullptr);
    game.g.run("key 32\nframes 2");
    EXPECT_TRUE(b->paused()) << button;
    game.g.run("key 32\nframes 2");
    EXPECT_FALSE(b->paused()) << button;
  }
}

TEST_F(PauseMenu, ResumingWakesAlsoWhatTheLevelHadFrozenItself) {
  for (const char* button : {"objMenuGUI", "objMenu", "objControl"}) {
    FrameGame game;
    game.g.engine().sceneDecl(kScene)->layout = {rt::Placement{"objPruebaJuego", 100, 100, {}, {}}};
    game.open();
    game.g.run(std::string("create ") + button + " 855 45");
    // Frozen before any pause, so the pause finds nothing of the play left to stop. That it is
    // active after the round shows that resuming does not spare what was already frozen.
    game.g.engine().freeze(*playObject(game.g.engine()));  // the level's own wait
    ASSERT_EQ(game.count("objPruebaJuego"), 0);
    // The overlay button is toggled with space and the other two with a tap on the place where
    // they were created.
    const std::string toggle = std::string(button) == "objMenuGUI" ? kPause : "tap 855 45\nframes 2";
    game.g.run(toggle + "\n" + toggle);
    EXPECT_EQ(game.count("objPruebaJuego"), 1) << button;
    auto* b = game.g.engine().first<objBotonPausa>();
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->paused()) << button;
  }
}

TEST_F(PauseMenu, TheCupRacesMenuHasExitButNoRetry) {
  for (const char* scene : {"rSantaCup2", "rSantaCup3", "rSantaCup4", "rCarreras", "rTrineoExtremo"}) {
    FrameGame game;
    game.bare(scene);
    game.open(scene);
    game.g.run("create objMenuGUI 0 0\n" + kPause);
    // True for a name that begins with rSantaCup: rfind may match at position 0 only, so
    // rSantaCup2 gives 0 and rCarreras gives npos.
    const bool cup = std::string(scene).rfind("rSantaCup", 0) == 0;
    EXPECT_EQ(game.count("objReiniciarMenu"), cup ? 0 : 1) << scene;
    EXPECT_EQ(game.count("objSalirMenu"), 1) << scene;
    game.g.run(kPause);
    EXPECT_EQ(game.count("objSalirMenu"), 0) << scene;
  }
}

TEST_F(PauseMenu, InTheRaceThePauseStopsTheBackgroundAndResumingSetsItToMinusFour) {
  for (const char* button : {"objMenuGUI", "objMenu"}) {
    // The speed before the pause must not matter: -9 comes back as -4, not as -9, and a background
    // that stood still starts to move at -4.
    for (double before : {-4.0, -9.0, 0.0}) {
      FrameGame game;
      game.bare("rCarreras", {rt::LayerDecl{"C_Background", "", before}});
      game.open("rCarreras");
      game.g.run(std::string("create ") + button + " 855 45");
      const std::string toggle = std::string(button) == "objMenuGUI" ? kPause : "tap 855 45\nframes 2";
      game.g.run(toggle);
      EXPECT_EQ(game.g.engine().layer("C_Background")->hspeed, 0) << button;
      game.g.run(toggle);
      EXPECT_EQ(game.g.engine().layer("C_Background")->hspeed, -4) << button << " from " << before;
    }
  }
}

TEST_F(PauseMenu, OutsideTheRaceTheLayersAreLeftAlone) {
  // The layer has the same name as the race's, so this shows that the rule depends on the scene
  // and not on the layer's name. It must be set before openLevel builds the scene.
  g.engine().sceneDecl(kScene)->layers = {rt::LayerDecl{"C_Background", "", -6}};
  openLevel();
  g.run("create objMenuGUI 0 0\n" + kPause);
  EXPECT_EQ(layerSpeed("C_Background"), -6);
  g.run(kPause);
  EXPECT_EQ(layerSpeed("C_Background"), -6);
}

TEST_F(PauseMenu, InTheXtremeRunResumingRestoresTheScrollOnlyWhileTheRunGoesOn) {
  struct Case {
    bool standIns;
    bool running;
    double after;
  };
  for (Case c : {Case{true, true, -15}, Case{true, false, 0}, Case{false, true, 0}}) {
    FrameGame game;
    game.g.engine().classes().add<objIniciaTrineoExtremo>();
    game.g.engine().classes().add<objCreadorObstaculosTrinExtr>();
    game.bare("rTrineoExtremo", {rt::LayerDecl{"b_extremo", "", -15}});
    game.open("rTrineoExtremo");
    if (c.standIns) {
      // The cast relies on the class registered above under this name being the one that create
      // makes.
      auto* run =
          static_cast<objIniciaTrineoExtremo*>(game.g.engine().create("objIniciaTrineoExtremo", 0, 0));
      run->running = c.running;
      game.g.engine().create("objCreadorObstaculosTrinExtr", 0, 0);
    }
    game.g.run("create objMenuGUI 0 0\n" + kPause);
    EXPECT_EQ(game.g.engine().layer("b_extremo")->hspeed, 0);
    game.g.run(kPause);
    EXPECT_EQ(game.g.engine().layer("b_extremo")->hspeed, c.after)
        << "stand-ins " << c.standIns << " running " << c.running;
  }
}

// Unlike the overlay button, this one leaves the level's banner in place but frozen, so the one
// objBanner listed during the pause is the pause's own. Resuming takes that one down and wakes the
// level's.
TEST_F(PauseMenu, TheTapPauseButtonPutsUpRetryAndExitAndTakesEveryActiveBannerOnResume) {
  openLevel();
  g.run("create objMenu 855 45\nframes 1");
  EXPECT_TRUE(has(g.lines("dump images"), "overlay 855 45 sprBotonPausa frame=0"));
  const std::size_t calls = ads().size();
  g.run("tap 855 45\nframes 2");
  EXPECT_EQ(count("objPruebaJuego"), 0);
  EXPECT_EQ(menu(),
            (Lines{"objReiniciarMenu", "objPauseLetras", "objPantallaPausa", "objSalirMenu", "objBanner"}));
  EXPECT_EQ(adsSince(calls), Lines{"add_banner unit=" NEVORIA_AD_BANNER_ID " size=1 x=260 y=370"})
      << "the level's banner is frozen, not removed";
  g.run("tap 855 45\nframes 2");
  EXPECT_EQ(menu(), Lines{"objBanner"}) << "the level's own banner wakes";
  EXPECT_EQ(adsSince(calls).back(), "remove_banner");
}

TEST_F(PauseMenu, TheControlsPauseShowsTheControlsCardWithoutRetryOrExit) {
  openLevel();
  g.run("create objControl 855 45\ntap 855 45\nframes 2");
  EXPECT_EQ(menu(), (Lines{"objPauseLetras", "objPantallaPausa", "objCreadorNiveMenu", "objBanner"}));
  EXPECT_TRUE(has(g.lines("dump images"), "overlay 450 140 sprControles frame=0"));
  EXPECT_TRUE(has(g.lines("dump images"), "overlay 355 275 sprNieveMenu frame=0"));
  // Enough frames for the card to go from image 0 to image 1 while the play stays frozen.
  g.run("frames 10");
  EXPECT_TRUE(has(g.lines("dump images"), "overlay 450 140 sprControles frame=1")) << "the card animates";
  g.run("tap 855 45\nframes 2");
  EXPECT_EQ(menu(), Lines{"objBanner"});
  EXPECT_EQ(count("objPruebaJuego"), 1);
}

TEST_F(PauseMenu, RetryInThePauseRestartsTheSceneAndKeepsTheRunWideCounters) {
  openLevel();
  g.run("create objMenuGUI 0 0\nframes 3\nstate score 4\n" + kPause);
  EXPECT_TRUE(has(g.lines("dump keys"), "key 97 443 236 114 84"));
  // The middle of the key listed above: 443 + 114 / 2 = 500 and 236 + 84 / 2 = 278.
  g.run("tap 500 278\nframes 1");
  EXPECT_EQ(count("objMenuGUI"), 0) << "made anew from the layout, which has none";
  EXPECT_EQ(count("objPruebaJuego"), 1);
  // Zero shows that this is a new object and not the paused one woken up, which had already run
  // steps before the pause.
  EXPECT_EQ(player().steps, 0);
  EXPECT_EQ(count("objBanner"), 0);
  EXPECT_EQ(g.field("score"), "4");
}

TEST_F(PauseMenu, ExitInThePauseGoesToTheTitle) {
  openLevel();
  g.run("create objMenu 855 45\ntap 855 45\nframes 2");
  EXPECT_TRUE(has(g.lines("dump keys"), "key 96 303 235 104 86"));
  // Counted after the pause, so its add_banner is left out. One remove_banner is expected although
  // two banners exist by now, the pause's and the level's frozen one.
  const std::size_t calls = ads().size();
  g.run("tap 355 278\nframes 1");
  EXPECT_EQ(g.scene(), "rInicio 0");
  EXPECT_EQ(adsSince(calls), Lines{"remove_banner"});
}

TEST_F(PauseMenu, TheVillageDrawsTheOverlayButtonSmaller) {
  bare("rVilla");
  open("rVilla");
  g.run("create objMenuGUI 0 0\nframes 1");
  auto images = g.engine().drawList().overlay;
  ASSERT_FALSE(images.empty());
  // The scene was emptied, so the last item on the overlay is the button.
  EXPECT_EQ(images.back().xscale, 0.4);
  EXPECT_TRUE(has(g.lines("dump keys"), "key 32 10 9 102 40")) << "the key keeps its size";
}

}  // namespace
}  // namespace nevoria::test
