// The title scene: its objects, the story entry with its dialogs, the other
// buttons, the language and sound switches, the reward dialog and the layout.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_object.hpp"
#include "frontend/scene_order.hpp"
#include "tests/core/game_harness.hpp"

namespace nevoria::test {
namespace {

using Lines = std::vector<std::string>;

// The class names of the scene's instances (not the program-wide ones), in
// creation order.
Lines classes(Game& g) {
  // Instances that are no longer alive are skipped, so what a scene has already removed does not
  // count; the order of the result is the one everyInstance gives.
  Lines out;
  for (rt::Instance* i : g.engine().everyInstance()) {
    if (i->alive() && !i->persistent()) out.push_back(i->info().name);
  }
  return out;
}

// The whole line has to match, so callers spell out layer, position, image or font and frame
// exactly as the dump prints them.
bool has(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Counts starts since the game began, including sounds that have since ended or been stopped.
// `dump sounds` lists what is playing now, so it cannot tell whether a click was heard twice.
int started(Game& g, const std::string& sound) {
  const auto& s = g.host().audio.started();
  return static_cast<int>(std::count(s.begin(), s.end(), sound));
}

// ---- The scene order ---------------------------------------------------------

TEST(SceneOrder, TitleAndStoryLevelsHaveFixedNumbersAndTheCupFollowsInOrder) {
  Game g;
  // The position in this list is the scene number, which puts story level N at number N. The tests
  // below rely on it when they expect "rTallerSanta 1" or "rCarreras 4".
  const Lines fixed = {"rInicio",   "rTallerSanta",     "rCorreo", "rGalletas",         "rCarreras", "rVilla",
                       "rDespegar", "rEntregarRegalos", "rCasa",   "rEntregarRegalos2", "rAterrizar"};
  for (std::size_t n = 0; n < fixed.size(); ++n)
    EXPECT_EQ(g.engine().sceneIndex(fixed[n]), static_cast<int>(n));
  // The cup's first number is left open, as long as it lies above the last story level. Its three
  // races must follow directly, one number apart.
  const int cup = g.engine().sceneIndex("rCopaSanta");
  EXPECT_GT(cup, 10);
  EXPECT_EQ(g.engine().sceneIndex("rSantaCup2"), cup + 1);
  EXPECT_EQ(g.engine().sceneIndex("rSantaCup3"), cup + 2);
  EXPECT_EQ(g.engine().sceneIndex("rSantaCup4"), cup + 3);
  // These three scenes may stand in any order, provided they do not push a story level off its
  // number.
  for (const char* byName : {"rTrineoExtremo", "rTienda", "rNiveles"})
    EXPECT_GT(g.engine().sceneIndex(byName), 10);
}

// ---- What the title holds -----------------------------------------------------

TEST(Title, HoldsItsObjectsWithTheStartUpControllerFirst) {
  struct Case {
    const char* setUp;
    Lines objects;
  };
  // The lists are compared whole, so the order counts as well as the names. The two bought buttons
  // come between objMarcador and objResetModoHistoria, and the reward dialog comes after
  // everything else.
  const Lines always = {"objGlobales", "objSonidoInicio", "objBucleCascabeles", "objLogo",
                        "objIniciar",  "objTienda",       "objTrineoExtremo",   "objMarcador"};
  const Lines tail = {"objResetModoHistoria", "objIdioma",   "objSound", "objNube",
                      "objRecordatorio",      "objInfoAutor"};
  // Puts the optional objects into their places. With both purchases and an open reward that makes
  // 8 + 2 + 6 + 1 = 17 names.
  auto with = [&](Lines middle, Lines end) {
    Lines l = always;
    l.insert(l.end(), middle.begin(), middle.end());
    l.insert(l.end(), tail.begin(), tail.end());
    l.insert(l.end(), end.begin(), end.end());
    return l;
  };
  for (const Case& c : {
           Case{"", with({}, {})},
           Case{"ini store levels 1", with({"objNiveles"}, {})},
           Case{"ini store santa_cup 1", with({"objCup"}, {})},
           Case{"ini store levels 1\nini store santa_cup 1\nini rewards collected 0",
                with({"objNiveles", "objCup"}, {"objObtenerRecompensa"})},
       }) {
    Game g;
    // The ini lines have to come before `start`, because the title loads the save as it opens.
    g.run(std::string(c.setUp) + "\nstart\nframes 1");
    EXPECT_EQ(classes(g), c.objects) << c.setUp;
  }
}

TEST(Title, TheTitleMusicStartsOnlyWithSoundOn) {
  Game on;
  on.run("start\nframes 1");
  EXPECT_EQ(on.lines("dump sounds"), Lines{"soundInicio loop=1"});
  Game off;
  off.run("ini preferences sound 0\nstart\nframes 1");
  EXPECT_TRUE(off.lines("dump sounds").empty());
  // Index 7 holds because nothing is bought here: logo, story, store, sleigh, objMarcador's image,
  // reset and flag take 0 to 6. With the levels and cup buttons present the sound switch would
  // move to index 9.
  EXPECT_EQ(off.lines("dump images")[7], "world 868 45 sprMute frame=0");
}

TEST(Title, ShowsItsTextsAndImagesInEitherLanguage) {
  struct Case {
    const char* language;
    Lines texts;
    Lines images;
  };
  // Both purchases are made so that every translated button is drawn. objRecordatorio exists too
  // but adds no image, since it shows only with a push service and the cloud save on, and this
  // game sets up neither.
  for (const Case& c : {
           Case{"es",
                {"world 783 465 fWinter #000000 \"Reiniciar\"",
                 "world 20 440 fWinterMini #000000 \"Nevoria \xC2\xA9 2026 \xC2\xB7 Equipo Nevoria\""},
                {"world 450 160 sprLogoES frame=0", "world 450 432 sprBtnModoHistoria frame=0",
                 "world 115 300 sprBtnTienda frame=0", "world 785 300 sprBtnTrineo frame=0",
                 "world 785 236 sprBtnMarcador frame=0", "world 115 375 sprBtnNiveles frame=0",
                 "world 785 375 sprBtnCopa frame=0", "world 800 455 sprBtnReset frame=0",
                 "world 790 45 sprESMX frame=0", "world 868 45 sprSonido frame=0",
                 "world 705 45 sprNube frame=0"}},
           Case{"en",
                {"world 783 465 fWinter #000000 \"Reset\"",
                 "world 20 440 fWinterMini #000000 \"Nevoria \xC2\xA9 2026 \xC2\xB7 The Nevoria team\""},
                {"world 450 160 sprLogoEnglish frame=0", "world 450 432 sprBtnStoryMode frame=0",
                 "world 115 300 sprBtnStore frame=0", "world 785 300 sprBtnSleigh frame=0",
                 "world 785 236 sprBtnMarcador frame=0", "world 115 375 sprBtnLevels frame=0",
                 "world 785 375 sprBtnCup frame=0", "world 800 455 sprBtnReset frame=0",
                 "world 790 45 sprENUS frame=0", "world 868 45 sprSonido frame=0",
                 "world 705 45 sprNube frame=0"}},
       }) {
    Game g;
    // `language` sets the device's language. No language preference is stored, so the game takes
    // the device's.
    g.run(std::string("language ") + c.language +
          "\nini store levels 1\nini store santa_cup 1\nstart\nframes 1");
    EXPECT_EQ(g.lines("dump texts"), c.texts) << c.language;
    EXPECT_EQ(g.lines("dump images"), c.images) << c.language;
  }
}

// ---- The story button ---------------------------------------------------------

TEST(StoryButton, StartsLevelOneWithoutAQuestionAtProgress0And10AndOutsideTheStory) {
  // Progress 0 has nothing to continue and 10 has no level after it; 12, -1 and 3.5 are not story
  // levels at all. All five must go straight to level one.
  for (const char* progress : {"0", "10", "12", "-1", "3.5"}) {
    Game g;
    g.run(std::string("ini story level ") + progress + "\nstart\nframes 1\ntap-object objIniciar\nframes 1");
    EXPECT_EQ(g.line("dump count objContinuar"), "count objContinuar 0") << progress;
    // The tap's own frame both silences the title music and starts the click, well before the
    // scene changes.
    EXPECT_FALSE(has(g.lines("dump sounds"), "soundInicio loop=1"))
        << progress << ": the title music plays on";
    EXPECT_EQ(started(g, "soundBoton"), 1) << progress;
    // The tap is handled in the first frame, so these two bring the count to three and the title
    // must still be there. The fourth frame, three after the tap, opens the level.
    g.run("frames 2");
    EXPECT_EQ(g.scene(), "rInicio 0") << progress << ": left before 3 frames";
    g.run("frames 1");
    EXPECT_EQ(g.scene(), "rTallerSanta 1") << progress;
    // Compared as text with what was put in, so even an odd value such as 3.5 must come through
    // untouched: starting level one does not count as progress.
    EXPECT_EQ(g.saved("story/level"), progress) << progress << ": the stored progress changed";
  }
}

TEST(StoryButton, AtProgress3AsksAndContinueGoesToLevel4) {
  Game g;
  // One frame is enough here, because the question appears in the tap's own frame and the
  // three-frame departure is not started.
  g.run("ini story level 3\nstart\nframes 1\ntap-object objIniciar\nframes 1");
  EXPECT_EQ(g.line("dump count objContinuar"), "count objContinuar 1");
  EXPECT_EQ(g.line("dump count objDesdeInicio"), "count objDesdeInicio 1");
  const Lines texts = g.lines("dump texts");
  EXPECT_TRUE(
      has(texts, "world 220 110 fWinterMedia #ffffff \"Do you want to continue where you left off?\""));
  const Lines images = g.lines("dump images");
  // While the question is open the story button still exists but is neither drawn nor tappable,
  // which the next tap checks.
  EXPECT_FALSE(has(images, "world 450 432 sprBtnStoryMode frame=0")) << "the story button is still drawn";
  EXPECT_TRUE(has(images, "world 610 195 sprContinuar_en frame=0"));
  EXPECT_TRUE(has(images, "world 440 195 sprDesdeInicio_en frame=0"));
  EXPECT_TRUE(has(images, "world 0 0 bNegro frame=0"));

  // The disabled story button takes no tap.
  g.run("tap-object objIniciar\nframes 5");
  // A second question would raise the count to 2, and a departure would have left the title within
  // the five frames just run.
  EXPECT_EQ(g.line("dump count objContinuar"), "count objContinuar 1");
  EXPECT_EQ(g.scene(), "rInicio 0");

  // The answer changes scene in the frame of its tap, without the story button's three-frame
  // delay. Stored progress 3 leads to level 3 + 1, which is scene number 4.
  g.run("tap-object objContinuar\nframes 1");
  EXPECT_EQ(g.scene(), "rCarreras 4");
  const Lines sounds = g.lines("dump sounds");
  // These sounds are read after the scene has changed, so the click must outlast the title.
  // Stopping all sounds has to come before the click starts, or the click would be cut off too.
  EXPECT_TRUE(has(sounds, "soundBoton loop=0")) << "the click";
  EXPECT_FALSE(has(sounds, "soundInicio loop=1")) << "every sound stopped before it";
  EXPECT_EQ(g.saved("story/level"), "3");
}

TEST(StoryButton, FromTheStartGoesToLevel1AndKeepsTheProgress) {
  Game g;
  g.run("language es\nini story level 3\nstart\nframes 1\ntap-object objIniciar\nframes 2");
  // The literal is split because D and e are hexadecimal digits: written in one piece, the escape
  // \xBF would take them in as part of its number.
  EXPECT_TRUE(has(g.lines("dump texts"),
                  "world 220 110 fWinterMedia #ffffff \"\xC2\xBF"
                  "Deseas continuar donde te quedaste?\""));
  // Like the continue button, this one changes scene in the frame of its tap.
  g.run("tap-object objDesdeInicio\nframes 1");
  EXPECT_EQ(g.scene(), "rTallerSanta 1");
  // Both the save file and the running game keep 3, so replaying level one does not cost the
  // player the place reached.
  EXPECT_EQ(g.saved("story/level"), "3");
  EXPECT_EQ(g.field("NivelModoHistoria"), "3");
}

// ---- Reset ----------------------------------------------------------------------

TEST(ResetButton, GoAheadSetsTheProgressTo0AndTheStoryThenStartsWithoutAQuestion) {
  Game g;
  // The stored version starts at 5 so that the reset's own write can be told apart from a save
  // that leaves the version alone.
  g.run("ini story level 7\nini cloud version 5\nstart\nframes 1\ntap-object objResetModoHistoria\nframes 2");
  EXPECT_EQ(started(g, "soundBoton"), 0) << "the reset button itself does not click";
  EXPECT_TRUE(has(g.lines("dump texts"),
                  "world 220 110 fWinterMedia #ffffff \"Do you want to reset your Story Mode progress?\""));
  EXPECT_TRUE(has(g.lines("dump images"), "world 610 195 sprBtnGo frame=0"));
  EXPECT_TRUE(has(g.lines("dump images"), "world 440 195 sprCancelar_en frame=0"));
  // Takes the text after the last space of the dump line, so this relies on habilitado being the
  // last field printed for the story button.
  EXPECT_EQ(g.line("dump instances objIniciar").substr(g.line("dump instances objIniciar").rfind(' ') + 1),
            "habilitado=0");

  g.run("tap-object objAceptarReset\nframes 2");
  // The reset raises the version by one, from 5 to 6, because it changes progress. Saving the
  // language or the sound setting leaves the version as it was, as the tests further down check.
  EXPECT_EQ(g.saved("story/level"), "0");
  EXPECT_EQ(g.saved("cloud/version"), "6");
  EXPECT_EQ(g.line("dump count objAceptarReset"), "count objAceptarReset 0");
  EXPECT_EQ(g.line("dump count objCancelReset"), "count objCancelReset 0");
  // The reset button made no sound, so this single click belongs to the go-ahead button.
  EXPECT_EQ(started(g, "soundBoton"), 1);

  // This also shows that closing the dialog enabled the story button again; with progress 0 it
  // asks nothing and leaves three frames after the tap.
  g.run("tap-object objIniciar\nframes 1");
  EXPECT_EQ(g.line("dump count objContinuar"), "count objContinuar 0");
  g.run("frames 3");
  EXPECT_EQ(g.scene(), "rTallerSanta 1");
}

TEST(ResetButton, CancelKeepsTheProgressAndEnablesTheStoryButton) {
  Game g;
  g.run(
      "ini story level 7\nstart\nframes 1\ntap-object objResetModoHistoria\nframes 2\ntap-object "
      "objCancelReset\nframes 2");
  EXPECT_EQ(g.saved("story/level"), "7");
  EXPECT_EQ(g.line("dump count objCancelReset"), "count objCancelReset 0");
  EXPECT_EQ(g.line("dump count objAceptarReset"), "count objAceptarReset 0");
  // Being drawn again is half of being enabled; the tap below checks the other half. Since the
  // progress is still 7, that tap must bring up the continue question.
  EXPECT_TRUE(has(g.lines("dump images"), "world 450 432 sprBtnStoryMode frame=0"));
  g.run("tap-object objIniciar\nframes 1");
  EXPECT_EQ(g.line("dump count objContinuar"), "count objContinuar 1");
}

// ---- The other buttons ------------------------------------------------------------

TEST(TitleButtons, EachLeadsToItsSceneThreeFramesAfterTheTap) {
  struct Case {
    const char* button;
    const char* setUp;
    const char* scene;
  };
  // The levels and cup buttons exist only after their purchase, so those cases set it first;
  // without it there would be nothing to tap.
  for (Case c : {Case{"objTienda", "", "rTienda"}, Case{"objTrineoExtremo", "", "rTrineoExtremo"},
                 Case{"objNiveles", "ini store levels 1", "rNiveles"},
                 Case{"objCup", "ini store santa_cup 1", "rCopaSanta"}}) {
    Game g;
    g.run(std::string(c.setUp) + "\nstart\nframes 1\ntap-object " + c.button + "\nframes 1");
    // Comparing the whole list proves two things at once: the click plays, and the title music has
    // stopped.
    EXPECT_EQ(g.lines("dump sounds"), Lines{"soundBoton loop=0"}) << c.button;
    g.run("frames 2");
    EXPECT_EQ(g.scene(), "rInicio 0") << c.button;
    g.run("frames 1");
    // "scene " is 6 characters long, so the name starts at position 6. Cutting to the length of
    // the expected name leaves out the scene number, which is not fixed for these scenes.
    EXPECT_EQ(g.line("dump scene").substr(6, std::string(c.scene).size()), c.scene) << c.button;
  }
}

TEST(TitleButtons, StoreButtonWithSoundOffDoesNotClick) {
  Game g;
  // Four frames are the tap's own and the three of the delay: with the sound off the button still
  // works, just silently.
  g.run("ini preferences sound 0\nstart\nframes 1\ntap-object objTienda\nframes 4");
  EXPECT_EQ(started(g, "soundBoton"), 0);
  EXPECT_EQ(g.line("dump scene").substr(0, 13), "scene rTienda");
}

// A stand-in for the advertising subsystem's banner, by the same class name.
class objBanner : public GameObject {
  NV_CLASS(objBanner, GameObject)
 public:
  // Counting here tells a banner that was destroyed, and so ran its removal step, from one that
  // merely went away with its scene.
  void onDestroy() override { ++removed; }
  static inline int removed = 0;
};

TEST(TitleButtons, TheStoreButtonOfALevelTakesEveryBannerAway) {
  Game g;
  // The class has to be registered before the script's `create objBanner` can find it by name.
  g.engine().classes().add<objBanner>();
  // The counter is static and outlives a single game, so it is set back before counting.
  objBanner::removed = 0;
  g.run("start\nframes 1\ncreate objBanner 0 0\ntap-object objTienda\nframes 1");
  EXPECT_EQ(g.line("dump count objBanner"), "count objBanner 1") << "the title keeps its banner";
  // The first three frames let the title's store button finish its move. Only then does the script
  // go to a level and build the same situation there, with two banners and a store button of its
  // own.
  g.run(
      "frames 3\ngoto rTallerSanta\nframes 1\ncreate objBanner 0 0\ncreate objBanner 0 0\ncreate objTienda "
      "800 325\n"
      "tap-object objTienda\nframes 1");
  // One frame after the tap the banners are already gone, while the scene change is still three
  // frames away.
  EXPECT_EQ(g.line("dump count objBanner"), "count objBanner 0");
  // Three banners were created in all, but only the level's two are counted: the title's banner
  // left with its scene without running onDestroy.
  EXPECT_EQ(objBanner::removed, 2) << "their removal steps run";
  g.run("frames 3");
  EXPECT_EQ(g.line("dump scene").substr(0, 13), "scene rTienda");
}

TEST(TitleButtons, LevelsAndCupButtonsExistOnlyOnceBought) {
  Game g;
  g.run("start\nframes 1");
  EXPECT_EQ(g.line("dump count objNiveles"), "count objNiveles 0");
  EXPECT_EQ(g.line("dump count objCup"), "count objCup 0");
}

// ---- Language -----------------------------------------------------------------------

TEST(LanguageButton, AnOtherCodeBecomesEnglishOneFrameAfterTheTitleOpens) {
  Game g;
  // No frame has run yet, so the next two checks see the device's code as start-up stored it,
  // before the language switch replaces it.
  g.run("language fr\nstart");
  EXPECT_EQ(g.field("LANGUAGE"), "fr");
  EXPECT_EQ(g.saved("preferences/language"), "fr");
  g.run("frames 1");
  EXPECT_EQ(g.field("LANGUAGE"), "en");
  EXPECT_EQ(g.saved("preferences/language"), "en");
  EXPECT_TRUE(has(g.lines("dump images"), "world 450 432 sprBtnStoryMode frame=0"));
  g.run("restart-program\nframes 1");
  EXPECT_EQ(g.field("LANGUAGE"), "en") << "it stays English";
}

TEST(LanguageButton, ATapSwitchesEveryTitleImageOneFrameLaterAndSavesWithoutARevision) {
  Game g;
  // The tap's frame brings only the click. The language and the images change in the following
  // frame, so the checks are split over two runs.
  g.run("ini store levels 1\nini store santa_cup 1\nstart\nframes 1\ntap-object objIdioma\nframes 1");
  EXPECT_EQ(started(g, "soundBoton"), 1);
  EXPECT_EQ(g.field("LANGUAGE"), "en") << "switched in the tap's own frame";
  g.run("frames 1");
  EXPECT_EQ(g.field("LANGUAGE"), "es");
  EXPECT_EQ(g.saved("preferences/language"), "es");
  // A language change is written to the save without raising the version.
  EXPECT_EQ(g.saved("cloud/version"), "0");
  const Lines images = g.lines("dump images");
  for (const char* image : {"sprLogoES", "sprBtnModoHistoria", "sprBtnTienda", "sprBtnTrineo",
                            "sprBtnNiveles", "sprBtnCopa", "sprESMX"}) {
    bool shown = false;
    // The spaces on both sides make this match a whole image name at whatever position it is
    // drawn.
    for (const std::string& l : images)
      shown = shown || l.find(std::string(" ") + image + " ") != std::string::npos;
    EXPECT_TRUE(shown) << image;
  }
  EXPECT_TRUE(has(g.lines("dump texts"), "world 783 465 fWinter #000000 \"Reiniciar\""));
  g.run("tap-object objIdioma\nframes 2");
  EXPECT_EQ(g.field("LANGUAGE"), "en");
  EXPECT_EQ(g.saved("preferences/language"), "en");
}

// ---- Sound -----------------------------------------------------------------------------

TEST(SoundSwitch, OffSilencesEverythingAndOnRestartsTheTitleMusic) {
  Game g;
  // Stopping the sounds has to reach the looping title music that is already playing, not just
  // keep later sounds from starting.
  g.run("start\nframes 1\ntap-object objSound\nframes 2");
  EXPECT_TRUE(g.lines("dump sounds").empty());
  EXPECT_EQ(g.saved("preferences/sound"), "0");
  EXPECT_TRUE(has(g.lines("dump images"), "world 868 45 sprMute frame=0"));
  g.run("tap-object objSound\nframes 1");
  // Switching on makes the click audible in the same frame, so the setting must change before the
  // click is played. The title music starts after it.
  EXPECT_EQ(g.lines("dump sounds"), (Lines{"soundBoton loop=0", "soundInicio loop=1"}));
  EXPECT_EQ(g.saved("preferences/sound"), "1");
  EXPECT_EQ(g.saved("cloud/version"), "0");
  EXPECT_TRUE(has(g.lines("dump images"), "world 868 45 sprSonido frame=0"));
}

TEST(SoundSwitch, BellsRingEvery120FramesOnlyIfTheLoopStartedWithSoundOn) {
  Game on;
  // The first ring is due on frame 120, so 119 frames pass in silence and one more brings it.
  on.run("start\nframes 119");
  EXPECT_EQ(started(on, "soundTrineo"), 0);
  on.run("frames 1");
  EXPECT_EQ(started(on, "soundTrineo"), 1);
  // The ring due on frame 240 falls while the sound is off and is dropped rather than put off.
  // With the sound back on, the one on frame 360 makes the count 2.
  on.run("tap-object objSound\nframes 120");
  EXPECT_EQ(started(on, "soundTrineo"), 1) << "rang with sound off";
  on.run("tap-object objSound\nframes 120");
  EXPECT_EQ(started(on, "soundTrineo"), 2);

  // Switching the sound on later brings back the title music but not the bells: 400 frames would
  // be time for three rings, and none comes.
  Game off;
  off.run("ini preferences sound 0\nstart\nframes 1\ntap-object objSound\nframes 400");
  EXPECT_EQ(started(off, "soundTrineo"), 0);
  EXPECT_EQ(started(off, "soundInicio"), 1);
}

// ---- The daily reward dialog ------------------------------------------------------------

TEST(RewardDialog, FollowsTheDevicesLanguageNotTheGames) {
  struct Case {
    const char* device;
    const char* game;
    Lines overlay;
    const char* ok;
  };
  // Device and game languages differ in both cases, so text taken from the wrong one would show. A
  // French device gets the English dialog even though the game is in Spanish.
  for (const Case& c : {
           Case{"es",
                "en",
                {"overlay 390 110 fWinterMedia #ffffff \"Recompensa diaria\"",
                 "overlay 430 150 fWinter #ffffff \"Dia 3/5\"",
                 "overlay 420 265 fWinter #ffffff \"15 Santa Coins\""},
                "overlay 465 340 sprOkButton frame=0"},
           Case{"fr",
                "es",
                {"overlay 390 110 fWinterMedia #ffffff \"Daily reward\"",
                 "overlay 430 150 fWinter #ffffff \"Day 3/5\"",
                 "overlay 420 265 fWinter #ffffff \"15 Santa Coins\""},
                "overlay 465 340 sprOkButton_en frame=0"},
       }) {
    Game g;
    // `language` sets the device and the ini preference sets the game. The stored last opening is
    // the clock's own day, so the reward stays at day 3 of 5, and collected 0 keeps the dialog
    // open.
    g.run(std::string("language ") + c.device + "\nini preferences language " + c.game +
          "\nclock 2020-01-05 10:00:00\nini rewards lastopen 5/1/2020/\nini rewards day 3\nini rewards "
          "collected 0\n"
          "start\nframes 1");
    Lines overlay;
    // Searching backwards from position 0 can match only at the start of the line, so this keeps
    // the dialog's own texts and leaves out those of the title.
    for (const std::string& l : g.lines("dump texts")) {
      if (l.rfind("overlay", 0) == 0) overlay.push_back(l);
    }
    EXPECT_EQ(overlay, c.overlay) << c.device;
    const Lines images = g.lines("dump images");
    EXPECT_TRUE(has(images, c.ok)) << c.device;
    // The card lies on the dark backdrop, under the coin.
    const auto backdrop = std::find(images.begin(), images.end(), "overlay 320 100 bNegro frame=0");
    // Both iterators have to be checked before backdrop[1] is read; the assertions end the test
    // instead of reading past the list. Images are listed in drawing order, so the next entry is
    // the one drawn on the backdrop.
    ASSERT_NE(backdrop, images.end());
    ASSERT_NE(backdrop + 1, images.end());
    EXPECT_EQ(backdrop[1], "overlay 320 100 sprPanelRecompensa frame=0");
    EXPECT_TRUE(has(images, "overlay 460 220 sprSantaCoin50 frame=0"));
    // Every other title text is in the game's language.
    EXPECT_TRUE(has(g.lines("dump texts"), std::string("world 783 465 fWinter #000000 \"") +
                                               (std::string(c.game) == "es" ? "Reiniciar" : "Reset") + "\""));
  }
}

TEST(RewardDialog, OkClicksAndClosesIt) {
  Game g;
  g.run("ini rewards collected 0\nstart\nframes 1\ntap-object objObtenerRecompensa\nframes 1");
  EXPECT_EQ(g.line("dump count objObtenerRecompensa"), "count objObtenerRecompensa 0");
  EXPECT_EQ(started(g, "soundBoton"), 1);
  EXPECT_EQ(g.scene(), "rInicio 0") << "the tap reached a button under the dialog";
  // Scene buttons leave three frames after their tap, so a tap that fell through the dialog would
  // show up within these five.
  g.run("frames 5");
  EXPECT_EQ(g.scene(), "rInicio 0");
}

// ---- The layout -----------------------------------------------------------------------------

// No two things that take taps overlap, so a tap never reaches a button the
// player did not aim at, and everything lies on the screen.
TEST(TitleLayout, NoTappableThingsOverlapAndAllLieOnTheScreen) {
  // No dialog, the continue dialog, the reset dialog; the reward dialog in each.
  for (const std::string dialog : {"", "objIniciar", "objResetModoHistoria"}) {
    Game g;
    // Everything that can be shown is switched on for the most crowded title. Progress 3 is needed
    // so that tapping the story button opens its question instead of starting level one.
    g.run(
        "ini store levels 1\nini store santa_cup 1\nini rewards collected 0\nini story level "
        "3\nstart\nframes 1");
    if (!dialog.empty()) g.run("tap-object " + dialog + "\nframes 2");
    std::vector<rt::Instance*> tappable;
    for (rt::Instance* i : g.engine().all(rt::Instance::classInfo())) {
      if (!i->hasMask() || i->persistent()) continue;
      const std::string name = i->info().name;
      // The logo takes no taps, nor does the story button while a dialog is open.
      if (name == "objLogo" || (name == "objIniciar" && !dialog.empty())) continue;
      tappable.push_back(i);
    }
    // Either dialog takes the story button out of the list and adds its two answers: 12 - 1 + 2 =
    // 13. The fixed count also keeps the checks below from passing on an empty list.
    ASSERT_EQ(tappable.size(), dialog.empty() ? 12U : 13U) << dialog;
    for (rt::Instance* a : tappable) {
      const rt::Box m = a->mask();
      // The screen is 900 by 506, and a mask may touch its edge but not cross it.
      EXPECT_TRUE(m.left >= 0 && m.top >= 0 && m.right <= 900 && m.bottom <= 506) << a->info().name;
      for (rt::Instance* b : tappable) {
        if (a == b) continue;
        EXPECT_FALSE(m.overlaps(b->mask())) << a->info().name << " and " << b->info().name;
      }
    }
    // The reward panel is drawn over the middle: nothing under it takes taps.
    const rt::Box panel{320, 100, 610, 380};
    // The box is given as left, top, right, bottom and starts at 320, 100, where the reward panel
    // is drawn.
    for (rt::Instance* a : tappable) {
      const std::string name = a->info().name;
      // The reward's own button belongs on the panel, and the dialog answers are drawn in the same
      // middle area, so these are left out. The pairwise check above still keeps them from
      // overlapping each other.
      if (name == "objObtenerRecompensa" || name == "objContinuar" || name == "objDesdeInicio" ||
          name == "objAceptarReset" || name == "objCancelReset") {
        continue;
      }
      EXPECT_FALSE(panel.overlaps(a->mask())) << name;
    }
  }
}

}  // namespace
}  // namespace nevoria::test
