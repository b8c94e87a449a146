// The Xtreme run: the start and the fly-in, the steering, the obstacles'
// schedule and the difficulty, the crash, the turbo, and the pause.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "racing/obj_bola.hpp"
#include "racing/obj_boton_turbo.hpp"
#include "racing/obj_duende_corredor.hpp"
#include "racing/obj_regalos_carrera.hpp"
#include "tests/xtreme/xtreme_fixture.hpp"
#include "xtreme/obj_casa_base.hpp"
#include "xtreme/obj_inicia_trineo_extremo.hpp"
#include "xtreme/obj_puntaje_final.hpp"
#include "xtreme/obj_trineo_accidente.hpp"

namespace nevoria::test {
namespace {

using Lines = std::vector<std::string>;

TEST(XtremeRun, TheRunIsLiveAtOnceUnderItsTitleForTwoSecondsAndAFrame) {
  // A fresh game for each language, since the title is chosen from the preference loaded at the
  // start.
  for (const auto& [language, title] :
       {std::pair{"en", "Xtreme sleigh"}, std::pair{"es", "Trineo extremo"}}) {
    XtremeGame game;
    game.open(std::string("ini preferences language ") + language + "\n");
    EXPECT_EQ(game.scroll(), -15);
    EXPECT_EQ(game.count("objBanner"), 1);
    EXPECT_TRUE(game.sounding("soundInicio loop=1")) << "the title music plays through the run";
    EXPECT_TRUE(game.sounding("soundTrineo loop=0"));
    EXPECT_EQ(game.sleigh().xscale(), 0.5);
    const std::string line = std::string("overlay 300 110 fWinterGrande #ffffff \"") + title + "\"";
    int shown = 0;
    for (int frame = 0; frame < 100; ++frame) {
      // Looked at before stepping: open() has already run the opening frame, so the first look
      // counts that one. Two seconds are 60 frames, and the opening frame makes 61.
      if (XtremeGame::has(game.g.lines("dump texts"), line)) ++shown;
      game.frames(1);
    }
    EXPECT_EQ(shown, 61) << language;
  }
}

TEST(XtremeRun, ACrashUnderTheTitleTakesTheTitleOffTheScoreBoard) {
  XtremeGame game;
  game.open("");
  const std::string title = "overlay 300 110 fWinterGrande #ffffff \"Xtreme sleigh\"";
  game.frames(10);
  ASSERT_TRUE(XtremeGame::has(game.g.lines("dump texts"), title));
  // The panel is made directly, without a crash, so its own arrival is what must take the title
  // away. Eleven frames in, the title would otherwise stay for about fifty more.
  game.g.engine().create<objPuntajeFinal>(0, 0);
  game.frames(1);
  EXPECT_FALSE(XtremeGame::has(game.g.lines("dump texts"), title)) << "the board stands alone";
}

TEST_F(XtremeTest, TheSleighFliesInPastTheRightBoundThenDriftsBack) {
  openCalm();
  double furthest = 0;
  // Stops one frame short of the fly-in's 75, so the speed is checked on frames 1 to 74 and the
  // frame after the loop is the one that ends it.
  for (int frame = 1; frame < kFlyIn; ++frame) {
    frames(1);
    furthest = std::max(furthest, sleigh().x());
    ASSERT_EQ(sleigh().hspeed(), 15) << "still flying in on frame " << frame;
  }
  frames(1);
  EXPECT_EQ(sleigh().hspeed(), 0) << "it stops after 2.5 seconds";
  // Past 780 the bound takes back 5 a frame while the fly-in adds 15, so the sleigh still gains 10
  // a frame and overshoots.
  EXPECT_GT(furthest, 780) << "the soft bound gives 5 a frame against 15";
  frames(60);
  // With the speed at 0 just the pull of 5 a frame is left. It works in steps, so the sleigh may
  // come to rest a little under 780, not exactly on it.
  EXPECT_LE(sleigh().x(), 780);
  EXPECT_GT(sleigh().x(), 770);
  EXPECT_EQ(sleigh().y(), 95);
}

TEST(XtremeRun, TheStickSteersOneAxisAtATimeSidewaysOnATie) {
  struct Case {
    double fingerDx, fingerDy;  // from the stick's centre (110, 370)
    double dx, dy;
    const char* image;
  };
  // The expected step is the finger's offset over the stick's reach, times the axis's top speed:
  // 55 and 3 sideways, 54 and 11 up or down. So (-55, 0) gives -3 a frame and (1, 30) gives 30 /
  // 54 * 11, about 6.11, with no sideways part although the finger is 1 off.
  const Case cases[] = {
      {30, 0, 30.0 / 55 * 3, 0, "spriTrineoExtremo"},
      {-55, 0, -3, 0, "spriTrineoExtremo"},
      {30, 30, 30.0 / 55 * 3, 0, "spriTrineoExtremo"},  // X² = Y²
      {1, 30, 0, 30.0 / 54 * 11, "spriTrineoExtremoDown"},
      {-1, -30, 0, -30.0 / 54 * 11, "spriTrineoExtremoUp"},
      {0, 40, 0, 0, "spriTrineoExtremo"},  // no sideways push: no move at all
  };
  for (const Case& c : cases) {
    XtremeGame game;
    game.openFlying();
    // The sleigh steps before the stick (it was made first): it follows the finger from the next frame.
    game.g.run("hold " + std::to_string(110 + c.fingerDx) + " " + std::to_string(370 + c.fingerDy) +
               "\nframes 1");
    objTrineoSantaExtremo& s = game.sleigh();
    // Put back after the frame in which the stick first sees the finger, so that the next frame's
    // shift is measured from a known place.
    s.setPosition(450, 250);
    game.frames(1);
    EXPECT_NEAR(s.x() - 450, c.dx, 1e-9) << c.fingerDx << "," << c.fingerDy;
    EXPECT_NEAR(s.y() - 250, c.dy, 1e-9) << c.fingerDx << "," << c.fingerDy;
    EXPECT_EQ(s.imageName(), c.image) << c.fingerDx << "," << c.fingerDy;
  }
}

TEST_F(XtremeTest, ObstaclesComeOnTheirScheduleAndTheDifficultyGrowsEveryFifteenSeconds) {
  open();
  // A crash would remove the spawners and end the schedule early. The difficulty and the timers
  // run on without a sleigh.
  g.engine().remove(sleigh());  // nothing to crash into
  std::vector<int> snowballs, gifts, houses, elves;
  // True if an instance of the kind stands exactly at x. The callers pass the spawn place less one
  // frame's step, for example 900 - 40 = 860 for a snowball, so a moving instance is counted on
  // its first frame and not again on later ones.
  const auto arrived = [&](auto probe, double x) {
    for (rt::Instance* i : g.engine().all<rt::Instance>()) {
      if (probe(*i) && i->x() == x) return true;
    }
    return false;
  };
  for (int frame = 1; frame <= 460; ++frame) {
    frames(1);
    // Everything is made in the timer phase and has moved once by the end of the frame.
    if (arrived([](rt::Instance& i) { return i.is<objBola>(); }, 900 - 40)) snowballs.push_back(frame);
    if (arrived([](rt::Instance& i) { return i.is<objRegalosCarrera>(); }, 970 - 17)) gifts.push_back(frame);
    if (arrived([](rt::Instance& i) { return i.is<objCasaBase>(); }, 970 - 25)) houses.push_back(frame);
    if (arrived([](rt::Instance& i) { return i.is<objDuendeCorredor>(); }, 970 - 10)) elves.push_back(frame);
  }
  ASSERT_GE(snowballs.size(), 3U);
  EXPECT_EQ(snowballs[0], 30);
  EXPECT_EQ(snowballs[1] - snowballs[0], 13) << "12.5 frames, counted as 13";
  // The gifts are 210 frames apart, so a third would come on frame 640, after the loop has ended.
  EXPECT_EQ(gifts, (std::vector<int>{220, 430}));
  EXPECT_EQ(elves.front(), 250);
  EXPECT_EQ(elves[1] - elves[0], 70);
  EXPECT_EQ(houses, std::vector<int>{450});

  for (objBola* b : g.engine().all<objBola>()) EXPECT_EQ(b->xscale(), 0.7);
  for (objCasaBase* h : g.engine().all<objCasaBase>()) {
    EXPECT_EQ(h->xscale(), 0.7);
    EXPECT_EQ(h->y(), 380);
  }
  for (objRegalosCarrera* gift : g.engine().all<objRegalosCarrera>()) {
    EXPECT_EQ(gift->xscale(), 0.2);
    EXPECT_EQ(gift->imageSpeed(), 0);
  }
  for (objDuendeCorredor* elf : g.engine().all<objDuendeCorredor>()) {
    EXPECT_EQ(elf->xscale(), 0.5);
    EXPECT_EQ(elf->hspeed(), -10);
  }
  // 15 seconds in: difficulty 16, 15 points, the scroll follows.
  auto* pace = g.engine().first<objCreadorObstaculosTrinExtr>();
  // The difficulty starts at 15 and is raised by 1 at the step; the scroll is its negative while
  // no turbo runs.
  EXPECT_EQ(pace->dificultad(), 16);
  EXPECT_EQ(scroll(), -16);
}

TEST(XtremeSpawns, TheIntervalsShrinkWithTheDifficultyUntilSixMinutesIn) {
  using S = objCreadorObstaculosTrinExtr;
  struct Row {
    double d, snowball, house, elf;
  };
  // From 15 on, a difficulty step takes 0.5 off the snowballs' interval, 4 off the houses' and 2
  // off the elves'. At 39, after 24 steps of 15 seconds, that gives 12.5 - 12 = 0.5, 180 - 96 = 84
  // and 70 - 48 = 22. The values are then held: one more step would bring the snowballs' interval
  // to 0.
  for (const Row& r : {Row{15, 12.5, 180, 70}, Row{25, 7.5, 140, 50}, Row{35, 2.5, 100, 30},
                       Row{39, 0.5, 84, 22}, Row{40, 0.5, 84, 22}, Row{60, 0.5, 84, 22}}) {
    EXPECT_EQ(S::snowballInterval(r.d), r.snowball) << r.d;
    EXPECT_EQ(S::houseInterval(r.d), r.house) << r.d;
    EXPECT_EQ(S::elfInterval(r.d), r.elf) << r.d;
  }
}

// Every obstacle kind: destroyed at the touch, the crash a frame later.
TEST(XtremeRun, ATouchIsJudgedOneFrameLater) {
  const std::vector<std::string> kinds = {"objBola",
                                          "objCasa",
                                          "objCasa2",
                                          "objCasa3",
                                          "objNegocio",
                                          "objDuendeEnReno",
                                          "objTrineoDuendeCarreras",
                                          "objTrineoDuendeCarrerasDos"};
  for (const std::string& kind : kinds) {
    // Each kind needs its own game, because the crash ends the run and takes the sleigh away.
    XtremeGame game;
    game.openFlying();
    // Made right on the spot where openFlying() leaves the sleigh, so the touch falls in the next
    // frame. That frame removes the obstacle, and the one after it replaces the sleigh with the
    // wreck.
    game.g.run("create " + kind + " 450 250\nframes 1");
    EXPECT_EQ(game.count(kind), 0) << kind << " destroyed by the touch";
    EXPECT_EQ(game.count("objTrineoSantaExtremo"), 1) << kind;
    game.frames(1);
    EXPECT_EQ(game.count("objTrineoSantaExtremo"), 0) << kind;
    EXPECT_EQ(game.count("objTrineoAccidente"), 1) << kind;
  }
}

TEST_F(XtremeTest, TheCrashEndsTheRunButWhatFliesFliesOn) {
  openFlying(400, 250);
  // The four bystanders start well ahead of the sleigh at x 400, so none of them can cause the
  // crash. The house and the reindeer elf are cleared by it; the snowball and the gift are not.
  g.engine().create<objCasa>(900, 380);
  g.engine().create<objDuendeEnReno>(900, 445);
  auto* ball = g.engine().create<objBola>(850, 60);
  auto* gift = g.engine().create<objRegalosCarrera>(850, 140);
  onSleigh<objBola>();
  // One frame for the touch and one for the crash that it leads to.
  frames(2);
  auto* wreck = g.engine().first<objTrineoAccidente>();
  ASSERT_NE(wreck, nullptr);
  // The wreck heads down right at 25 a frame, so its first frame adds 25 * cos 45°, about 17.7, to
  // x.
  EXPECT_NEAR(wreck->x(), 400 + 25 * std::cos(std::numbers::pi / 4), 1e-9)
      << "made where the sleigh was, flown one frame";
  EXPECT_EQ(wreck->xscale(), 0.5);
  EXPECT_EQ(wreck->imageName(), "sprExplosion");
  EXPECT_TRUE(sounding("soundExplosion loop=0"));
  EXPECT_FALSE(g.engine().first<objIniciaTrineoExtremo>()->jugando());
  EXPECT_EQ(scroll(), 0);
  for (const char* gone : {"objCreadorObstaculosTrinExtr", "objCreadorRegalosExtremo", "objMenuExtremo",
                           "objCasa", "objDuendeEnReno", "objTrineoSantaExtremo"}) {
    EXPECT_EQ(count(gone), 0) << gone;
  }
  EXPECT_EQ(count("objPuntajeFinal"), 1);
  // Read after the crash, so that the single frame that follows shows the full step of each: 40
  // for the snowball, 17 for the gift.
  const double ballX = ball->x(), giftX = gift->x();
  frames(1);
  EXPECT_EQ(ball->x(), ballX - 40) << "a snowball in flight flies on";
  EXPECT_EQ(gift->x(), giftX - 17) << "so does a gift";
  // Long enough for the snowball and the gift to leave the screen and be removed, and for the
  // explosion to have turned into the wreck.
  frames(500);
  rt::Engine& e = g.engine();
  EXPECT_EQ(e.count<objBola>() + e.count<objRegalosCarrera>() + e.count<objCasaBase>() +
                e.count<objDuendeCorredor>(),
            0)
      << "nothing new comes";
  EXPECT_EQ(wreck->imageName(), "sprTrineoAccidentado");
  EXPECT_EQ(count("objAviso"), 0) << "the final panel is already up";
}

TEST(XtremeWreck, FliesDownRightForTwentyFiveFramesThenSmokesWhereItStops) {
  // From the left it comes down to the bottom edge first, from the right to the
  // right edge; a crash at the very edge glides the wreck inside.
  struct Case {
    double skin;
    const char* wreck;
    double startX;
  };
  // Skin 7 stands for a number with no wreck of its own, which falls back to the standard one. The
  // start at 890 is too far right for the picture to fit, so that wreck has to be brought back
  // inside during its flight.
  for (const Case& c : {Case{0, "sprTrineoAccidentado", 200}, Case{1, "sprTrineoAccidentadoIce", 700},
                        Case{2, "sprTrineoAccidentadoFrozen", 200}, Case{7, "sprTrineoAccidentado", 700},
                        Case{0, "sprTrineoAccidentado", 890}}) {
    XtremeGame game;
    game.openFlying();
    // Set before the wreck is made, so that the wreck finds this skin whenever it looks it up.
    game.g.state().TrineoSanta = c.skin;
    auto* wreck = game.g.engine().create<objTrineoAccidente>(c.startX, 100);
    // Angles run counterclockwise from the right, so 315 is down right and moves the wreck about
    // 17.7 a frame on both axes.
    EXPECT_EQ(wreck->direction(), 315);
    EXPECT_EQ(wreck->speed(), 25);
    // It never jumps: no frame moves it further than a frame of its flight
    // (25 along its heading), also not when it turns into the wreck.
    double biggest = 0;
    for (int f = 0; f < 25; ++f) {
      const double x = wreck->x(), y = wreck->y();
      // Checked before the 25th step: up to then the explosion is shown. The change to the wreck's
      // picture falls inside the steps being measured, so a jump at that moment would show in the
      // biggest step.
      if (f == 24) {
        EXPECT_EQ(wreck->imageName(), "sprExplosion") << c.skin;
      }
      game.frames(1);
      biggest = std::max(biggest, std::hypot(wreck->x() - x, wreck->y() - y));
    }
    // The small allowance is for rounding, since a diagonal step of 25 is put together from two
    // inexact parts.
    EXPECT_LE(biggest, 25 + 1e-9) << "from x " << c.startX;
    const double restX = wreck->x(), restY = wreck->y();
    game.frames(10);
    EXPECT_EQ(wreck->x(), restX) << "it stays where it stopped";
    EXPECT_EQ(wreck->y(), restY);
    EXPECT_EQ(wreck->imageName(), c.wreck) << c.skin;
    EXPECT_EQ(wreck->imageSpeed(), 3);
    EXPECT_EQ(wreck->speed(), 0);
    // The wreck's picture (300 x 160 about its middle) lies whole on the screen.
    const double right = wreck->x() + 150 * wreck->xscale(), bottom = wreck->y() + 80 * wreck->yscale();
    EXPECT_LE(right, 900) << "it stopped before leaving the screen";
    EXPECT_LE(bottom, 506) << "it stopped before leaving the screen";
    // Guards against a wreck that stops in mid-air: its right or bottom side must be less than 40
    // from the screen's edge.
    EXPECT_GT(std::max(right - 900, bottom - 506), -40) << "it came to rest near an edge";
  }
}

using XtremeTurbo = XtremeTest;

TEST_F(XtremeTurbo, EveryThirdGiftStartsATurbo) {
  openFlying();
  const double before = score();
  takeGift();
  EXPECT_EQ(sleigh().regalos, 1);
  EXPECT_TRUE(has(g.lines("dump texts"), "overlay 500 80 fWinterGrande #ffffff \"+ 15\""));
  EXPECT_TRUE(has(g.lines("dump texts"), "overlay 650 18 fWinter #ffffff \"1\""));
  takeGift();
  EXPECT_EQ(sleigh().regalos, 2);
  EXPECT_EQ(count("objBotonTurbo"), 0);
  takeGift();
  EXPECT_EQ(sleigh().regalos, 0) << "the count starts again";
  EXPECT_TRUE(has(g.lines("dump texts"), "overlay 650 18 fWinter #ffffff \"0\""));
  // Three gifts at 15 points make 45; the three frames flown meanwhile may add less than one
  // point.
  EXPECT_GE(score() - before, 45);
  EXPECT_LT(score() - before, 46);
  auto* button = g.engine().first<objBotonTurbo>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->x(), 800);
  EXPECT_EQ(button->y(), 360);
  EXPECT_EQ(button->xscale(), 0.38);
  EXPECT_EQ(sleigh().turboSanta, 1);
  EXPECT_EQ(sleigh().imageName(), "spriTrineoExtremoIce") << "the standard sleigh's turbo look";
  EXPECT_TRUE(sounding("sCancionTurbo loop=1"));
  EXPECT_FALSE(sounding("soundInicio loop=1"));
  EXPECT_EQ(count("objSonidoInicio"), 0);

  // The notice is shown anew by the third gift, so the 60 frames are counted from that one.
  frames(60);
  EXPECT_FALSE(has(g.lines("dump texts"), "overlay 500 80 fWinterGrande #ffffff \"+ 15\""))
      << "shown 2 seconds";
}

TEST_F(XtremeTurbo, DuringTheTurboTouchesDestroyAndPressesSpeedUp) {
  openFlying();
  startTurbo();
  onSleigh<objCasa>();
  // Two frames, because without the turbo the crash would come one frame after the touch; a single
  // frame would prove nothing.
  frames(2);
  EXPECT_EQ(count("objCasa"), 0);
  EXPECT_EQ(count("objTrineoSantaExtremo"), 1) << "immune";
  const double before = score();
  // One press by touch on the button and one by key. Each adds 2 to the speed, so 4 in all, and
  // one point to the score.
  g.run("tap 800 360\nframes 1\nkey 13\nframes 2");
  EXPECT_EQ(sleigh().aumentadoEnTurbo, 4);
  EXPECT_EQ(scroll(), -(15 + 4));
  EXPECT_GE(score() - before, 2);
  EXPECT_LE(score() - before, 3) << "two presses and at most one point of flight";
}

TEST(XtremeTurboEnd, AfterAHundredFramesTheSleighIsItselfAgain) {
  // During the turbo the sleigh borrows the look one above its own: 0 shows Ice, 1 shows Frozen
  // and 2 shows the Turbo look. Skin 9 has no look of its own and is treated as 0.
  for (const auto& [skin, own, turbo] : {std::tuple{0, "spriTrineoExtremo", "spriTrineoExtremoIce"},
                                         std::tuple{1, "spriTrineoExtremoIce", "spriTrineoExtremoFrozen"},
                                         std::tuple{2, "spriTrineoExtremoFrozen", "spriTrineoExtremoTurbo"},
                                         std::tuple{9, "spriTrineoExtremo", "spriTrineoExtremoIce"}}) {
    XtremeGame game;
    // The skin goes in through the save file, which the title loads before the run opens.
    game.openFlying(450, 250, "ini xtreme skin_trineos " + std::to_string(skin) + "\n");
    EXPECT_EQ(game.sleigh().imageName(), own) << skin;
    game.startTurbo();
    EXPECT_EQ(game.sleigh().imageName(), turbo) << skin;
    // The press raises the speed, so that the later checks for 0 and -15 show a real reset. These
    // 2 frames and the 97 after them reach frame 99, the last one with the turbo on.
    game.g.run("key 13\nframes 2");
    game.frames(97);
    EXPECT_EQ(game.sleigh().turboSanta, 1);
    game.frames(1);
    EXPECT_EQ(game.sleigh().turboSanta, 0) << skin;
    EXPECT_EQ(game.sleigh().imageName(), own) << skin;
    EXPECT_EQ(game.sleigh().aumentadoEnTurbo, 0);
    EXPECT_EQ(game.scroll(), -15);
    EXPECT_EQ(game.count("objBotonTurbo"), 0);
    EXPECT_TRUE(game.sounding("soundInicio loop=1"));
    EXPECT_FALSE(game.sounding("sCancionTurbo loop=1"));
  }
}

// The gift that starts the turbo is taken on frame 0; the button's time is
// up in the timer phase of frame 100, after the sleigh's own timers.
TEST(XtremeTurboEnd, ATouchOnTheTurbosLastFrameStillCrashes) {
  struct Case {
    int touchFrame;
    bool crashes;
  };
  // A touch is judged a frame later. One on frame 99 is judged on frame 100 by the sleigh's
  // timers, which run before the button's time is up, so the turbo still protects it. One on frame
  // 100 is judged on 101, when the turbo is over.
  for (const Case& c : {Case{99, false}, Case{100, true}}) {
    XtremeGame game;
    game.openFlying();
    game.startTurbo();
    // Stops on the frame before the touch; the snowball made next is met on touchFrame itself, and
    // the second frame below is the one that judges it.
    game.frames(c.touchFrame - 1);
    game.onSleigh<objBola>();
    game.frames(2);
    EXPECT_EQ(game.count("objTrineoAccidente") == 1, c.crashes) << "touched on frame " << c.touchFrame;
    EXPECT_EQ(game.count("objBotonTurbo"), 0);
  }
}

TEST_F(XtremeTurbo, ADifficultyStepDuringTheTurboWaitsForItsEndToScroll) {
  openFlying();
  // The step comes 450 frames after the run opened; the turbo starts 20 frames before it.
  frames(450 - (kFlyIn + 1) - 1 - 20);
  // openFlying() has used 77 frames, the opening one included, and the wait of 353 brings the run
  // to frame 430. The three gifts and the press end on 435, and the 20 frames after them carry the
  // run past the step at 450.
  startTurbo();
  g.run("key 13\nframes 2");
  const double before = score();
  frames(20);
  auto* pace = g.engine().first<objCreadorObstaculosTrinExtr>();
  EXPECT_EQ(pace->dificultad(), 16);
  EXPECT_GE(score() - before, 15);
  EXPECT_EQ(scroll(), -(15 + 2)) << "the turbo's scroll stays";
  // The third gift was taken on frame 433, so the turbo ends around 533. These frames reach 555,
  // by when the scroll has taken up the difficulty raised in the meantime.
  frames(100);
  EXPECT_EQ(sleigh().turboSanta, 0);
  EXPECT_EQ(scroll(), -16);
}

TEST_F(XtremeTest, ThePauseStopsTheScrollAndResumingRestoresItOnlyWhileTheRunGoesOn) {
  openFlying();
  g.run("key 32\nframes 2");
  EXPECT_EQ(scroll(), 0);
  g.run("key 32\nframes 2");
  EXPECT_EQ(scroll(), -15);

  onSleigh<objBola>();
  frames(2);
  ASSERT_EQ(count("objPuntajeFinal"), 1);
  // A pause and a resume on a finished run. Resuming must look at whether the run is still on, or
  // the background would start to move behind the final panel.
  g.run("key 32\nframes 2\nkey 32\nframes 2");
  EXPECT_EQ(scroll(), 0) << "after the crash the background stays still";
}

}  // namespace
}  // namespace nevoria::test
