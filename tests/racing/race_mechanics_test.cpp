// The race's mechanics, each tried on a quiet track (no snowballs, gifts or
// speed changes unless the test brings them): the elves' speed controller,
// gifts and the one turbo of a race, snowballs, contacts and the skins.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_state.hpp"
#include "racing/obj_bola.hpp"
#include "racing/obj_boton_turbo.hpp"
#include "racing/obj_controlador_velocidad.hpp"
#include "racing/obj_puntaje.hpp"
#include "racing/obj_regalos_carrera.hpp"
#include "tests/racing/race_fixture.hpp"

namespace nevoria::test {
namespace {

// ---- The speed controller --------------------------------------------------

/// A controller of its own on a quiet track, one frame after its first draws.
objControladorVelocidad* freshController(RaceGame& race) {
  // The frame run here makes the first draws but does not apply them yet, so a test can still
  // overwrite rand and see its own value take effect on the next frame.
  auto* c = race.e().create<objControladorVelocidad>(0, 0);
  race.g.run("frames 1");
  return c;
}

// r is written into both cycles' rand; the two speeds are what each kind of elf must then have, in
// pixels a frame.
struct Draw {
  const char* scene;
  int r;
  double sleighElf;
  double reindeerElf;
};

// r picks a speed and does not scale one: in the story the sleigh elf gets 6 for r=3 but only 4
// for r=4. The cup is often one faster, yet the sleigh elf's 8 for r=2 and the reindeer elf's 5
// for r=4 are the same in both.
TEST(SpeedController, ADrawSetsEveryElfOfAKindToItsSpeedOnTheFrameAfter) {
  for (Draw d : {Draw{"rCarreras", 0, 2, 2}, Draw{"rCarreras", 1, 4, 4}, Draw{"rCarreras", 2, 8, 6},
                 Draw{"rCarreras", 3, 6, 6}, Draw{"rCarreras", 4, 4, 5}, Draw{"rSantaCup2", 0, 3, 3},
                 Draw{"rSantaCup3", 1, 5, 5}, Draw{"rSantaCup4", 2, 8, 7}, Draw{"rSantaCup2", 3, 7, 7},
                 Draw{"rSantaCup2", 4, 5, 5}}) {
    const std::string what = std::string(d.scene) + " r=" + std::to_string(d.r);
    RaceGame race;
    race.quiet(d.scene);
    // With one reindeer elf alone, a controller that set just the first instance would pass too.
    auto* second = race.e().create<objDuendeEnReno>(500, 300);
    objControladorVelocidad* c = freshController(race);
    c->sleighElf.rand = d.r;
    c->reindeerElf.rand = d.r;
    race.g.run("frames 1");
    EXPECT_EQ(race.first<objTrineoDuendeCarreras>()->hspeed(), d.sleighElf) << what;
    EXPECT_EQ(race.first<objDuendeEnReno>()->hspeed(), d.reindeerElf) << what;
    EXPECT_EQ(second->hspeed(), d.reindeerElf) << what << ": every reindeer elf";
  }
}

struct Hold {
  const char* scene;
  double secondsPerDraw;
};

// The hold is compared in frames: a draw of 2 lasts 2 seconds' worth of them in the story and 2 *
// 1.5 = 3 in the cup. A draw of 0 goes through the same check and must give 0.
TEST(SpeedController, ADrawOfRHoldsRSecondsInTheStoryAndOneAndAHalfTimesThatInTheCup) {
  for (Hold h : {Hold{"rCarreras", 1}, Hold{"rSantaCup2", 1.5}, Hold{"rSantaCup4", 1.5}}) {
    RaceGame race;
    race.quiet(h.scene);
    race.removeAll("objMeta");  // the elves race on for as long as it takes
    objControladorVelocidad* c = freshController(race);
    int draws = 0;
    for (int frame = 0; frame < 2000; ++frame) {
      for (const objControladorVelocidad::Cycle* cycle : {&c->sleighElf, &c->reindeerElf}) {
        // yacambio is false from a draw until the next frame applies it, so each draw is checked
        // once. Looking before the frame is run lets the first draws, made in freshController,
        // count as well.
        if (cycle->yacambio) continue;  // drawn this frame
        EXPECT_EQ(cycle->tiempoCambio, cycle->rand * h.secondsPerDraw * rt::kFramesPerSecond) << h.scene;
        ++draws;
      }
      race.g.run("frames 1");
    }
    // Without this floor the test could pass with no draw checked at all.
    EXPECT_GT(draws, 16) << h.scene;
  }
}

TEST(SpeedController, ADrawOfZeroSetsItsSpeedAndIsReplacedOnTheNextFrame) {
  RaceGame race;
  race.quiet();
  objControladorVelocidad* c = freshController(race);
  // Both fields are set because the controller's own draw may have left a longer time, and rand
  // alone would not shorten it.
  c->sleighElf.rand = 0;
  c->sleighElf.tiempoCambio = 0;
  race.g.run("frames 1");
  EXPECT_EQ(race.first<objTrineoDuendeCarreras>()->hspeed(), 2);
  // A time of 0 has run out on the very frame that sets the speed, so the cycle is already due;
  // the draw itself waits for the next frame.
  EXPECT_TRUE(c->sleighElf.cambiaVelocidad);
  race.g.run("frames 1");
  EXPECT_FALSE(c->sleighElf.cambiaVelocidad) << "drawn again";
  EXPECT_FALSE(c->sleighElf.yacambio);
  EXPECT_EQ(race.first<objTrineoDuendeCarreras>()->hspeed(), 2) << "the new speed comes a frame later";
}

// ---- Gifts and the turbo ---------------------------------------------------

/// The sleigh alone on the open track, past the starting ridge.
void clearTrack(RaceGame& race) {
  race.quiet();
  // Elves could touch the sleigh, and a contact moves it and takes speed from it during a turbo.
  race.removeAll("objDuendeEnReno");
  race.removeAll("objTrineoDuendeCarreras");
  race.santa()->setPosition(600, 300);
}

// Each test gets a race of its own, so the turbo that a race grants once is still unspent when it
// starts.
class Turbo : public ::testing::Test {
 protected:
  void SetUp() override { clearTrack(race); }
  /// A gift put where the sleigh will meet it this frame.
  void giveGift() {
    // The place is read anew on each call because the sleigh moves on between gifts. Running one
    // frame per call keeps the gifts apart: two met in the same frame would count as one.
    objSantaCarreras* s = race.santa();
    race.e().create<objRegalosCarrera>(s->x() + 20, s->y());
    race.g.run("frames 1");
  }
  double gifts() { return race.first<objPuntaje>()->RegalosTomados; }
  RaceGame race;
};

TEST_F(Turbo, TheThirdGiftStartsIt) {
  giveGift();
  giveGift();
  EXPECT_EQ(race.santa()->turboActivo, 0);
  EXPECT_TRUE(race.playing("sCarreras"));
  giveGift();
  EXPECT_EQ(gifts(), 3);
  EXPECT_EQ(race.santa()->turboActivo, 1);
  EXPECT_EQ(race.santa()->imageName(), "sprTrineoCarrerasIce") << "skin 0 rides skin 1's look in the turbo";
  ASSERT_EQ(race.count("objBotonTurbo"), 1);
  EXPECT_EQ(race.first<objBotonTurbo>()->xscale(), 0.38);
  EXPECT_TRUE(RaceGame::has(race.g.lines("dump keys"), "key 13 750 315 100 100"));
  EXPECT_TRUE(race.playing("soundInicio")) << "the title music takes over";
  EXPECT_FALSE(race.playing("sCarreras"));
  EXPECT_TRUE(RaceGame::has(race.texts(), "overlay 800 20 fWinter #ffffff \"3\""));
}

TEST_F(Turbo, EachPressAddsSpeedUntilItsHundredFramesEndAndDropItAll) {
  for (int i = 0; i < 3; ++i) giveGift();
  // The tap at 800, 365 hits the middle of the 100 by 100 key area that starts at 750, 315, so it
  // counts as a third press. Each adds 0.35 to the normal 4, giving 5.05. Six frames of the turbo
  // are used up here.
  race.g.run("key 13\nframes 2\nkey 13\nframes 2\ntap 800 365\nframes 2");
  EXPECT_DOUBLE_EQ(race.santa()->hspeed(), 4 + 3 * 0.35) << "two keys and a tap on the button";
  // 6 + 93 = 99 frames since the third gift, the last count with the turbo still on; the next
  // frame is the hundredth.
  race.g.run("frames 93");
  EXPECT_EQ(race.santa()->turboActivo, 1);
  race.g.run("frames 1");
  EXPECT_EQ(race.santa()->turboActivo, 0);
  EXPECT_EQ(race.santa()->hspeed(), 4);
  EXPECT_EQ(race.santa()->imageName(), "sprTrineoCarreras");
  EXPECT_EQ(race.count("objBotonTurbo"), 0);
  EXPECT_TRUE(race.playing("sCarreras")) << "the race music starts over";
  EXPECT_FALSE(race.playing("soundInicio"));
  EXPECT_EQ(race.count("objSonidoInicio"), 0);
  race.g.run("key 13\nframes 2");
  EXPECT_EQ(race.santa()->hspeed(), 4) << "the key does nothing without a turbo";
}

TEST_F(Turbo, ComesOncePerRaceLaterGiftsOnlyCount) {
  for (int i = 0; i < 4; ++i) giveGift();
  EXPECT_EQ(gifts(), 4);
  EXPECT_EQ(race.count("objBotonTurbo"), 1);
  // Long enough to outlast the turbo's hundred frames, so the three gifts that follow would show a
  // second turbo if the count could start one.
  race.g.run("frames 110");
  ASSERT_EQ(race.count("objBotonTurbo"), 0);
  for (int i = 0; i < 3; ++i) giveGift();
  EXPECT_EQ(gifts(), 7);
  EXPECT_EQ(race.santa()->turboActivo, 0);
  EXPECT_EQ(race.count("objBotonTurbo"), 0);
}

TEST_F(Turbo, TwoGiftsOnTheTrackAreTakenAsOne) {
  objSantaCarreras* s = race.santa();
  race.e().create<objRegalosCarrera>(s->x() + 20, s->y());
  race.e().create<objRegalosCarrera>(s->x() + 30, s->y() + 10);
  // Far out of the sleigh's reach, this gift still goes: taking one clears the whole track.
  race.e().create<objRegalosCarrera>(2900, 230);
  race.g.run("frames 1");
  EXPECT_EQ(gifts(), 1);
  EXPECT_EQ(race.count("objRegalosCarrera"), 0);
  EXPECT_TRUE(race.playing("soundSantaHohoho") || race.playing("soundMerryChristmas"));
}

TEST_F(Turbo, ASnowballDuringItBrakesNothingButStillClearsTheSnowballs) {
  for (int i = 0; i < 3; ++i) giveGift();
  race.g.run("key 13\nframes 2");
  objSantaCarreras* s = race.santa();
  race.e().create<objBola>(s->x() + 40, s->y());
  // Too far away to be touched, so its removal shows that one hit clears the others as well.
  race.e().create<objBola>(2900, 215);
  race.g.run("frames 1");
  EXPECT_EQ(race.count("objBola"), 0);
  EXPECT_TRUE(race.playing("soundFrenar"));
  EXPECT_DOUBLE_EQ(race.santa()->hspeed(), 4.35);
  // Twenty frames outlast the seventeen of a braking. Had the hit started one, its end would by
  // now have set the speed to 4 and lost the 0.35 gained.
  race.g.run("frames 20");
  EXPECT_DOUBLE_EQ(race.santa()->hspeed(), 4.35);
}

TEST_F(Turbo, ABrakingThatEndsDuringItDropsItsGains) {
  objSantaCarreras* s = race.santa();
  race.e().create<objBola>(s->x() + 40, s->y());
  race.g.run("frames 1");
  EXPECT_EQ(race.santa()->hspeed(), 2);
  for (int i = 0; i < 3; ++i) giveGift();
  // Two presses on top of the braked 2 give 2 + 2 * 0.35 = 2.7, so the start of a turbo does not
  // lift the braking. Three gifts and these four frames make 7 since the hit.
  race.g.run("key 13\nframes 2\nkey 13\nframes 2");
  EXPECT_DOUBLE_EQ(race.santa()->hspeed(), 2.7);
  race.g.run("frames 10");  // 17 frames after the hit
  // The end of the braking sets the speed to 4 outright and does not add back what it took, so the
  // 0.7 gained is gone while the turbo runs on.
  EXPECT_EQ(race.santa()->hspeed(), 4);
  EXPECT_EQ(race.santa()->turboActivo, 1);
}

TEST(Snowballs, OneBrakesTheSleighForSeventeenFramesAndALaterOneStartsItOver) {
  RaceGame race;
  clearTrack(race);
  objSantaCarreras* s = race.santa();
  race.e().create<objBola>(s->x() + 40, s->y());
  race.g.run("frames 1");
  EXPECT_EQ(s->hspeed(), 2);
  EXPECT_TRUE(race.playing("soundFrenar"));
  race.g.run("frames 10");
  // This hit falls 11 frames after the first, whose braking would have ended 6 frames later. Still
  // being at 2 sixteen frames on shows that the count began anew.
  race.e().create<objBola>(s->x() + 40, s->y());
  race.g.run("frames 1");
  race.g.run("frames 16");
  EXPECT_EQ(s->hspeed(), 2);
  race.g.run("frames 1");
  EXPECT_EQ(s->hspeed(), 4);
}

TEST(Snowballs, ThrownOneEveryFiftyFramesFromTheTrackEndInOneOfThreeLanes) {
  RaceGame race;
  clearTrack(race);
  // A sleigh on the track could be hit, and a hit clears the snowballs counted here.
  race.removeAll("objSantaCarreras");
  race.e().create("objCreadorBolas", 0, 0);
  std::vector<double> lanes;
  for (int i = 0; i < 12; ++i) {
    race.g.run("frames 50");
    // The newest snowball is the last in the list. It has already moved once, so taking its speed
    // off gives the start: 2970 + 30 = 3000.
    const objBola* ball = race.e().all<objBola>().back();
    EXPECT_EQ(ball->x() - ball->hspeed(), 3000) << "thrown this frame, at 30 px a frame";
    EXPECT_EQ(ball->hspeed(), -30);
    EXPECT_EQ(ball->xscale(), 0.7);
    lanes.push_back(ball->y());
    // A snowball travels 1500 px between throws. Just after a throw the last three stand at 2970,
    // 1470 and -30; a fourth would be at -1530.
    EXPECT_LE(race.count("objBola"), 3) << "those far past the track's start are gone";
  }
  for (double y : lanes) EXPECT_TRUE(y == 215 || y == 300 || y == 330) << y;
  EXPECT_NE(std::count(lanes.begin(), lanes.end(), lanes.front()), 12) << "the lane is drawn afresh";
}

TEST(Snowballs, AnElfClearsTheOneItTouchesAndGoesOn) {
  RaceGame race;
  race.quiet();
  auto* elf = race.first<objDuendeEnReno>();
  const double speed = elf->hspeed();
  race.e().create<objBola>(elf->x() + 20, elf->y());
  // An elf removes only the snowball it met, unlike the sleigh, so this distant one has to remain.
  race.e().create<objBola>(2900, 330);
  race.g.run("frames 1");
  EXPECT_EQ(race.count("objBola"), 1);
  EXPECT_EQ(elf->hspeed(), speed);
}

// ---- Contacts --------------------------------------------------------------

TEST(Contacts, TouchingRacersPushApartAndTheTurboPaysForEverySantaStep) {
  RaceGame race;
  race.quiet();
  race.removeAll("objTrineoDuendeCarreras");
  auto* elf = race.first<objDuendeEnReno>();
  objSantaCarreras* s = race.santa();
  // With both standing still, the contact's push is all that moves them, and the positions below
  // give the size of one push.
  elf->setHspeed(0);
  s->setHspeed(0);
  elf->setPosition(1000, 250);
  s->setPosition(1030, 260);  // ahead of the elf and lower
  race.g.run("frames 1");
  EXPECT_EQ(s->x(), 1034) << "pushed on, 4 a frame";
  EXPECT_EQ(s->y(), 261);
  EXPECT_EQ(elf->x(), 998) << "pushed back, 2 a frame";
  EXPECT_EQ(elf->y(), 249);

  s->turboActivo = 1;
  s->setHspeed(5);
  s->setPosition(1000, 249);  // level with the elf: only the step along counts
  elf->setPosition(1000 + 30, 249);
  race.g.run("frames 1");
  EXPECT_DOUBLE_EQ(s->hspeed(), 4.75);
}

TEST(Contacts, TheSnowBanksHoldTheSleighOnTheTrack) {
  // On the track, and past the scene's end, where a moved line can lead.
  for (const double x : {600.0, race::track::kLength + 400}) {
    RaceGame race;
    race.quiet();
    race.removeAll("objDuendeEnReno");
    race.removeAll("objTrineoDuendeCarreras");
    // Without objMeta no arrival can end the race or take the stick away during the test's 800
    // frames.
    race.removeAll("objMeta");
    race.santa()->setPosition(x, 250);
    race.santa()->setHspeed(0);              // it stays on the stretch of track it started on
    race.g.run("hold 111 414\nframes 200");  // the stick pushed down hard, and a little right
    // The first 200 frames bring the sleigh down to the bank; 200 more must leave it within 4 px
    // of there, which a slow creep through the bank would not.
    const double lowest = race.santa()->mask().bottom;
    race.g.run("frames 200");
    EXPECT_LT(race.santa()->mask().bottom, race::track::kNearBankY) << x << ": never past the bank's middle";
    EXPECT_NEAR(race.santa()->mask().bottom, lowest, 4) << x << ": held there";
    race.g.run("move 111 306\nframes 400");
    EXPECT_GT(race.santa()->mask().top, race::track::kFarBankY) << x;
  }
}

// ---- Skins ----------------------------------------------------------------

struct Skin {
  double skin;
  const char* race;
  const char* turbo;
};

// Skins 7 and 2.5 have no look of their own and fall back to skin 0's pair. Skin 5 keeps the same
// image in the turbo.
TEST(Skins, TheSleighShowsItsSkinsRaceImageAndItsTurboLook) {
  for (Skin k :
       {Skin{0, "sprTrineoCarreras", "sprTrineoCarrerasIce"},
        Skin{1, "sprTrineoCarrerasIce", "sprTrineoCarrerasFrozen"},
        Skin{2, "sprTrineoCarrerasFrozen", "sprTrineoCarrerasFrozenTurbo"},
        Skin{3, "sprDuendeTrineoIce", "sprDuendeTrineoIceTurbo"},
        Skin{4, "sprDuendeTrineoDosIce", "sprDuendeTrineoDosIceTurbo"},
        Skin{5, "sprDuendeRenoIce", "sprDuendeRenoIce"}, Skin{7, "sprTrineoCarreras", "sprTrineoCarrerasIce"},
        Skin{2.5, "sprTrineoCarreras", "sprTrineoCarrerasIce"}}) {
    RaceGame race;
    race.open("rCarreras", "ini racing skin " + rt::formatNumber(k.skin) + "\n");
    race.startStory();
    objSantaCarreras* s = race.santa();
    EXPECT_EQ(s->imageName(), k.race) << k.skin;
    for (int i = 0; i < 3; ++i) {
      race.e().create<objRegalosCarrera>(s->x() + 20, s->y());
      race.g.run("frames 1");
    }
    EXPECT_EQ(s->imageName(), k.turbo) << k.skin;
  }
}

}  // namespace
}  // namespace nevoria::test
