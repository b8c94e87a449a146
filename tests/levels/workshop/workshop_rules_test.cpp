// The workshop's rules one at a time: the instructions, the clock, the gift
// spawner and the gifts' ride, Santa's walks and contacts (the sack counts
// once per approach), the in-play messages, the order of the clock's two
// tests, the suits, the label and the walking reindeer.

#include <gtest/gtest.h>

#include <string>

#include "core/game_state.hpp"
#include "levels/workshop/obj_regalos.hpp"
#include "levels/workshop/obj_reno.hpp"
#include "levels/workshop/obj_santa.hpp"
#include "levels/workshop/obj_santa_desactivado.hpp"
#include "levels/workshop/obj_tiempo.hpp"
#include "tests/levels/level_game.hpp"

namespace nevoria::test {
namespace {

// Adds the workshop's frame arithmetic to the level harness. Tests give every moment as `ok + n`,
// counted from the frame of the OK tap. It is kept apart from the fixture so that a test with
// several cases can make a fresh game for each.
class WorkshopGame : public LevelGame {
 public:
  /// Opens the workshop and taps OK; `ok` is the frame of that tap, in
  /// which the clock and the gift spawner are made.
  void play(const std::string& setup = "") {
    open("rTallerSanta", setup);
    // Read before the tap, because tapping advances the game: the press acts in the next frame and
    // one more frame follows. After `play()` the game therefore stands at `ok + 1`, not at `ok`.
    ok = frame() + 1;
    tap("objEntendidoInicio");
  }
  /// Runs frames up to and including frame `f`.
  void runTo(long long f) {
    // A frame already reached is left as it is, so a target in the past runs nothing and the
    // checks after it see the present state.
    if (f > frame()) frames(static_cast<int>(f - frame()));
  }
  objSanta& santa() {
    auto* s = first<objSanta>();
    EXPECT_NE(s, nullptr);
    return *s;
  }
  // Valid from the frame of OK up to `ok + 507`; outside that span no clock exists to read.
  double tiempo() { return first<objTiempo>()->tiempo(); }
  GameState& state() { return g.state(); }
  long long ok = 0;
};

// GoogleTest builds a new fixture object for each test, so every test starts with its own game and
// can call the helpers directly.
class Workshop : public ::testing::Test, public WorkshopGame {};

// ---- Instructions -------------------------------------------------------------

TEST_F(Workshop, TheInstructionsShowOverTheDimmingScreenWithTheBanner) {
  open("rTallerSanta", "language es\n");
  EXPECT_TRUE(has(g.lines("dump instances objAviso"),
                  "objAviso x=520 y=230 depth=-8 active=1 image=sprInstTaller frame=0 xscale=1 yscale=1 "
                  "hspeed=0 vspeed=0"));
  EXPECT_TRUE(hasPrefix(g.lines("dump instances objEntendidoInicio"),
                        "objEntendidoInicio x=640 y=135 depth=-9 active=1 image=sprOkButton "));
  EXPECT_TRUE(hasPrefix(g.lines("dump instances objPantallaNegra"), "objPantallaNegra x=0 y=0 depth=-5 "));
  EXPECT_TRUE(hasPrefix(ads(), "add_banner "));
  EXPECT_EQ(count("objTiempo"), 0) << "no play objects before OK";
  EXPECT_TRUE(has(sounds(), "sound2 loop=1")) << "the level music, objSonidolvl1";
}

TEST_F(Workshop, OkStartsPlay) {
  play();
  EXPECT_TRUE(has(sounds(), "soundBoton loop=0"));
  for (const char* gone : {"objPantallaNegra", "objAviso", "objEntendidoInicio"})
    EXPECT_EQ(count(gone), 0) << gone;
  for (const char* made : {"objCreadorRegalos", "objTiempo", "objRegalosEmpacados", "objSaco"}) {
    EXPECT_EQ(count(made), 1) << made;
  }
  EXPECT_TRUE(hasPrefix(g.lines("dump instances objSaco"), "objSaco x=846 y=366 "));
  EXPECT_EQ(count("objBanner"), 1) << "the banner stays up through play";
}

// ---- The clock ------------------------------------------------------------------

TEST_F(Workshop, TheClockReads39AfterItsFirstFrameThenFallsEvery13) {
  open("rTallerSanta");
  ok = frame() + 1;
  // A press runs one frame where a tap runs two. With a tap the clock would already read 39 here
  // and its starting value of 40 could not be seen.
  press("objEntendidoInicio");
  EXPECT_EQ(tiempo(), 40) << "in the frame of OK";
  runTo(ok + 1);
  EXPECT_EQ(tiempo(), 39);
  runTo(ok + 13);
  EXPECT_EQ(tiempo(), 39);
  runTo(ok + 14);
  EXPECT_EQ(tiempo(), 38);
  // The clock comes to a reading r at ok + 1 + 13 × (39 − r). So 38 comes at ok + 14 and 1 at ok +
  // 495, which then holds through this frame, the last before 0 at ok + 508.
  runTo(ok + 507);
  EXPECT_EQ(tiempo(), 1);
  EXPECT_TRUE(has(texts(), "world 860 18 fWinter #ffffff \"1\""));
  EXPECT_TRUE(has(texts(), "world 808 18 fWinter #ffffff \"Time\""));
  runTo(ok + 508);
  EXPECT_EQ(count("objTiempo"), 0) << "0 after 508 frames: the level is lost";
}

TEST_F(Workshop, TheHudShowsTheTimeTheIconsAndThePackedGifts) {
  play("language es\n");
  // `lives` holds the number of packed gifts. The frame after setting it is needed for the texts
  // to be drawn with the new count.
  g.run("state lives 3\nframes 1");
  const Lines t = texts();
  EXPECT_TRUE(has(t, "world 808 18 fWinter #ffffff \"Tiempo\""));
  EXPECT_TRUE(has(t, "world 598 18 fWinter #ffffff \"Regalos empacados  3\""));
  const Lines i = images();
  EXPECT_TRUE(has(i, "world 793 32 sprRelojMarcador frame=0"));
  EXPECT_TRUE(has(i, "world 578 30 spMarcadorRegalos frame=0"));
}

TEST_F(Workshop, TheLabelInEnglishEndsInTwoSpacesBeforeTheCount) {
  play();
  g.run("state lives 3\nframes 1");
  EXPECT_TRUE(has(texts(), "world 598 18 fWinter #ffffff \"Packaged gifts  3\""));
}

// ---- Gifts ----------------------------------------------------------------------

TEST_F(Workshop, PresentsAndToysAppearInTurnAtTheBeltsStart) {
  open("rTallerSanta");
  ok = frame() + 1;
  // Pressed rather than tapped, so that the game still stands at `ok`. The first present comes at
  // ok + 1, and the count before it must be taken first.
  press("objEntendidoInicio");
  struct Case {
    long long after;  // frames after OK
    const char* cls;
  };
  for (Case c :
       {Case{1, "objregalos"}, Case{40, "objRegalo2"}, Case{81, "objregalos"}, Case{120, "objRegalo2"}}) {
    runTo(ok + c.after - 1);
    // Counting in the frame before and again in the frame itself pins the arrival to that exact
    // frame, whether or not an earlier gift of the kind is still on the belt.
    const int before = count(c.cls);
    runTo(ok + c.after);
    EXPECT_EQ(count(c.cls), before + 1) << c.cls << " at " << c.after;
    EXPECT_TRUE(
        hasPrefix(g.lines(std::string("dump instances ") + c.cls), std::string(c.cls) + " x=240 y=298 "))
        << "the newest is listed last; the first still rides: " << c.cls;
  }
}

TEST_F(Workshop, AGiftSparklesShowsItsLookRidesAndVanishesWithItsKindAtTheBeltsEnd) {
  play();
  runTo(ok + 1);
  auto* present = first<objregalos>();
  ASSERT_NE(present, nullptr);
  EXPECT_EQ(present->imageName(), "sprEfecto");
  EXPECT_EQ(present->imageSpeed(), 11);
  // The present was made at ok + 1, so the number added to that is its age in frames. It sparkles
  // until age 8, stands still until 13, then rides 7 pixels a frame: at age 59 it is at 240 + 7 ×
  // 47 = 569.
  runTo(ok + 1 + 8);
  EXPECT_EQ(present->imageName(), "sprRegalo");
  EXPECT_EQ(present->imageSpeed(), 0);
  EXPECT_EQ(present->hspeed(), 0);
  runTo(ok + 1 + 13);
  EXPECT_EQ(present->hspeed(), 7);
  EXPECT_EQ(present->x(), 247) << "it moves in the frame it starts";
  runTo(ok + 1 + 59);
  EXPECT_EQ(present->imageName(), "sprEfecto");
  EXPECT_EQ(present->imageSpeed(), 3);
  EXPECT_EQ(present->hspeed(), 7) << "it keeps riding";
  // It reaches the chute before the next present comes.
  runTo(ok + 80);
  // Asked by count, because `present` must not be used once its gift has been removed.
  EXPECT_EQ(count("objregalos"), 0);
  EXPECT_EQ(count("objRegalo2"), 1) << "the toy is another kind";
}

TEST_F(Workshop, TheSpawnerGivesTheGiftsOnTheBeltNewLooksOnItsSchedule) {
  play();
  struct Case {
    long long after;
    const char* cls;
    const char* look;
  };
  for (Case c : {Case{128, "objRegalo2", "look=sprCaballito"}, Case{169, "objregalos", "look=sprMuneca"},
                 Case{209, "objRegalo2", "look=sprMuneca"}, Case{330, "objregalos", "look=sprCaballito"}}) {
    runTo(ok + c.after - 1);
    const std::string cls = c.cls;
    // The same dump is read one frame apart, so the look must change exactly in frame `c.after`.
    // The `look=` field is checked instead of `image=`, which names the sparkle while a gift
    // appears or vanishes.
    EXPECT_FALSE(g.line("dump instances " + cls).find(c.look) != std::string::npos)
        << cls << " before " << c.after;
    runTo(ok + c.after);
    EXPECT_NE(g.line("dump instances " + cls).find(c.look), std::string::npos) << cls << " at " << c.after;
  }
}

// ---- Santa's walks ----------------------------------------------------------------

TEST_F(Workshop, SantaStartsOnHisLineFacingLeftWithBothCountersAtZero) {
  // Both counters start from values other than 0, so the zeros below prove that opening the
  // workshop resets them.
  open("rTallerSanta", "state score 1\nstate lives 5\n");
  EXPECT_EQ(santa().y(), 340);
  EXPECT_EQ(santa().imageName(), "sprSantaLeft");
  EXPECT_EQ(santa().imageSpeed(), 0);
  EXPECT_EQ(g.field("score"), "0");
  EXPECT_EQ(g.field("lives"), "0");
}

TEST_F(Workshop, ATappedGiftSendsSantaLeftAndTheSackSendsHimRight) {
  play();
  // At ok + 20 the first present has ridden to 240 + 7 × 7 = 289, and the first toy is not due
  // until ok + 40, so the present is the one gift there is.
  runTo(ok + 20);
  tap("objregalos");
  EXPECT_EQ(santa().direction(), 180);
  EXPECT_EQ(santa().speed(), 11);
  EXPECT_EQ(santa().imageName(), "sprSantaLeft");
  EXPECT_EQ(santa().imageSpeed(), 4);
  tap("objSaco");
  EXPECT_EQ(santa().direction(), 0);
  EXPECT_EQ(santa().imageName(), "sprSantaRight");
  EXPECT_EQ(santa().imageSpeed(), 4);
}

TEST_F(Workshop, TouchingAGiftPicksItUpAndTakesItsWholeKind) {
  play();
  runTo(ok + 20);
  tap("objregalos");
  g.run("until-gone objregalos 60");
  // A present also goes when it reaches the belt's end. The score, which is 1 while Santa carries
  // a gift, shows that this one went because he took it.
  EXPECT_EQ(g.field("score"), "1");
  EXPECT_TRUE(has(sounds(), "soundBuble loop=0"));
  EXPECT_EQ(santa().speed(), 0);
  EXPECT_EQ(santa().imageName(), "sprSantaBack");
  EXPECT_EQ(santa().imageSpeed(), 0);
  EXPECT_EQ(count("objRegalo2"), 1) << "the toy rides on";
}

TEST_F(Workshop, TheSackCountsOncePerApproachWhateverTheOverlapAtFirstContact) {
  // Walking at 11 a frame, Santa first overlaps the sack by 1 to 11 pixels.
  for (double overlap = 1; overlap <= 11; ++overlap) {
    // Each overlap gets a new game, so no count or position carries over from the one before.
    WorkshopGame t;
    t.play();
    objSanta& s = t.santa();
    // Chosen so that his first step lands at 765 + overlap. For overlap 1 he goes from 755 to 766;
    // for overlap 11 he starts at 765, with the edges just touching, and goes to 776.
    const double start = 765 + overlap - 11;  // his right edge meets the sack's left edge at 765
    s.setPosition(start, 340);
    t.g.run("state score 1");
    t.tap("objSaco");
    // Long enough for the contact and the step back to finish. A contact counted in more than one
    // frame would show as more than 1 in `lives`.
    t.frames(12);
    EXPECT_EQ(t.g.field("lives"), "1") << "overlap " << overlap;
    EXPECT_EQ(t.g.field("score"), "0") << "overlap " << overlap;
    EXPECT_EQ(t.santa().x(), start - 7) << "put back where he stood, then one step back; overlap " << overlap;
    EXPECT_EQ(t.santa().speed(), 0);
    EXPECT_EQ(t.santa().imageName(), "sprSantaLeft");
    // A second approach counts a second time.
    t.g.run("state score 1");
    // He now starts 7 pixels further left, so contact takes one or two steps: from 748 through 759
    // to 770 for overlap 1, from 758 straight to 769 for overlap 11.
    t.tap("objSaco");
    t.frames(12);
    EXPECT_EQ(t.g.field("lives"), "2") << "overlap " << overlap;
  }
}

TEST_F(Workshop, EmptyHandedAtTheSackSantaIsToldToTakeAGiftFirstAndPacksNothing) {
  play();
  santa().setPosition(754, 340);  // 765, then the contact: put back at 765
  tap("objSaco");
  g.run("until objAvisoDentroJuego 10");
  EXPECT_TRUE(has(sounds(), "soundPop loop=0"));
  EXPECT_EQ(g.field("lives"), "0");
  EXPECT_TRUE(hasPrefix(g.lines("dump instances objAvisoDentroJuego"),
                        "objAvisoDentroJuego x=635 y=225 depth=-8 active=1 image=sprDebesTomar_en "));
  EXPECT_TRUE(
      hasPrefix(g.lines("dump instances objEntendidoDentroJuego"), "objEntendidoDentroJuego x=625 y=297 "));
  const Lines standIn = g.lines("dump instances objSantaDesactivado");
  ASSERT_EQ(standIn.size(), 1U);
  // Searching backwards from position 0 can match at the very start alone, which makes this a
  // prefix test; fields after the scale are not compared.
  EXPECT_EQ(standIn[0].rfind("objSantaDesactivado x=765 y=340 depth=-6 active=1 image=sprSantaFront frame=0 "
                             "xscale=1.8 yscale=1.8 ",
                             0),
            0U)
      << standIn[0];
  EXPECT_EQ(count("objSanta"), 0) << "frozen";
  EXPECT_EQ(count("objPantallaNegra"), 1);
  // OK gives him back; he finishes his two-frame step back (he was frozen
  // before his first step).
  tap("objEntendidoDentroJuego");
  EXPECT_EQ(count("objSanta"), 1);
  EXPECT_EQ(count("objSantaDesactivado"), 0);
  EXPECT_EQ(count("objAvisoDentroJuego"), 0);
  EXPECT_EQ(count("objPantallaNegra"), 0);
  // More frames than the step back needs, so a total of exactly 14 pixels also shows that he stops
  // after it.
  frames(3);
  EXPECT_EQ(santa().x(), 765 - 2 * 7);
  EXPECT_EQ(santa().speed(), 0);
  EXPECT_EQ(g.field("lives"), "0");
}

TEST_F(Workshop, ASecondGiftTappedWhileCarryingCostsTimeTheClockGoesOn) {
  play();
  runTo(ok + 20);
  tap("objregalos");
  g.run("until-gone objregalos 60");
  ASSERT_EQ(g.field("score"), "1");
  // The pickup took the presents, so the test waits for a toy to have something to tap. Tapping it
  // with hands full brings up the message.
  g.run("until objRegalo2 60");
  tap("objRegalo2");
  EXPECT_EQ(count("objSanta"), 0) << "the message is up";
  EXPECT_TRUE(hasPrefix(g.lines("dump instances objAvisoDentroJuego"),
                        "objAvisoDentroJuego x=625 y=225 depth=-8 active=1 image=sprSantaLleno_en "));
  EXPECT_TRUE(
      hasPrefix(g.lines("dump instances objEntendidoDentroJuego"), "objEntendidoDentroJuego x=510 y=260 "));
  EXPECT_EQ(count("objSantaDesactivado"), 1);
  const double before = tiempo();
  // While the message is up, taps on gifts and on the sack do nothing.
  g.run("until objRegalo2 60");
  // The wait above guarantees a toy on the belt, so the tap has a real target and its lack of
  // effect means something.
  tap("objRegalo2");
  tap("objSaco");
  frames(30);
  // The clock falls every 13 frames, so the 30 frames above hold at least two falls.
  EXPECT_LE(tiempo(), before - 2) << "the clock does not stop for the message";
  EXPECT_EQ(count("objAvisoDentroJuego"), 1);
  EXPECT_EQ(count("objSantaDesactivado"), 1);
  tap("objEntendidoDentroJuego");
  EXPECT_EQ(count("objSanta"), 1);
  EXPECT_EQ(g.field("score"), "1") << "he still carries his gift";
}

TEST_F(Workshop, AGiftVanishingAtTheBeltsEndStopsSantaOnlyWhenHeWalksLeft) {
  struct Case {
    double santaX;
    bool stops;
  };
  // The present is near 240. From 500 Santa has to walk left to it, from 100 he has to walk right.
  for (Case c : {Case{500, true}, Case{100, false}}) {
    WorkshopGame t;
    t.play();
    t.runTo(t.ok + 1);
    t.santa().setPosition(c.santaX, 340);
    t.tap("objregalos");
    const double direction = t.santa().direction();
    // While Santa walks to the present, a toy reaches the chute.
    t.frames(2);
    // Placed where the belt ends, the toy vanishes within one frame, long before Santa can reach
    // the present.
    t.g.run("create objRegalo2 600 298\nframes 1");
    ASSERT_EQ(t.count("objRegalo2"), 0) << "the toy went";
    // With the present still on the belt, a stop cannot come from Santa having picked it up.
    ASSERT_EQ(t.count("objregalos"), 1) << "the present is still there";
    if (c.stops) {
      EXPECT_EQ(direction, 180);
      EXPECT_EQ(t.santa().speed(), 0) << "he stops where he is";
      EXPECT_EQ(t.santa().imageName(), "sprSantaFront");
    } else {
      EXPECT_EQ(direction, 0);
      EXPECT_EQ(t.santa().speed(), 11) << "walking right he walks on";
      EXPECT_EQ(t.santa().imageName(), "sprSantaRight");
    }
  }
}

TEST_F(Workshop, AWallStopsSantaAtThePointOfContactFacingLeft) {
  open("rTallerSanta");  // no gifts on his way
  // Set directly, since before OK there is no gift or sack to tap.
  santa().setMotion(180, 11);
  frames(70);
  EXPECT_EQ(santa().x(), 66) << "the left wall's edge is at 30, half of Santa is 36";
  EXPECT_EQ(santa().speed(), 0);
  EXPECT_EQ(santa().imageName(), "sprSantaLeft");
  EXPECT_EQ(santa().imageSpeed(), 0);
}

// ---- The clock's two tests ----------------------------------------------------------

TEST_F(Workshop, TheEighthDeliveryWinsOnTheNextFrameWhileSantaStillStepsBack) {
  play();
  g.run("state lives 7\nstate score 1");
  santa().setPosition(760, 340);
  // A press again: the second frame of a tap would already show the win panel, hiding that the
  // delivery and the win fall in different frames.
  press("objSaco");  // 771: the contact comes in this frame
  ASSERT_EQ(g.field("lives"), "8");
  EXPECT_EQ(count("objSiguiente"), 0);
  frames(1);
  EXPECT_EQ(count("objSiguiente"), 1) << "won";
  EXPECT_EQ(santa().hspeed(), -7) << "still stepping back";
}

TEST_F(Workshop, TheClockReachingZeroWithTheEighthGiftLoses) {
  play();
  g.run("state lives 7\nstate score 1");
  // The win is tested in the frame after the delivery. Contact at ok + 507 puts that test in ok +
  // 508, the very frame in which the clock reaches 0; a contact one frame sooner would win.
  runTo(ok + 505);
  santa().setPosition(750, 340);
  press("objSaco");  // frame ok + 506: 761, then 772 at ok + 507, the contact
  runTo(ok + 507);
  ASSERT_EQ(g.field("lives"), "8");
  ASSERT_EQ(tiempo(), 1);
  runTo(ok + 508);  // the clock reads 0 and 8 gifts are packed: the clock is tested first
  EXPECT_EQ(count("objSiguiente"), 0);
  EXPECT_EQ(count("objReiniciar"), 1);
  EXPECT_TRUE(has(images(), "world 480 160 sprSeAcaboTiempo_en frame=0"));
  EXPECT_EQ(g.field("NivelModoHistoria"), "0");
}

TEST_F(Workshop, TimeUpWithAMessageUpFreezesTheMessage) {
  play();
  runTo(ok + 480);
  // Empty-handed, he walks 761, 772 and touches the sack at about ok + 482, so the message is up
  // well before the clock ends.
  santa().setPosition(750, 340);
  tap("objSaco");
  g.run("until objAvisoDentroJuego 10");
  runTo(ok + 508);
  EXPECT_EQ(count("objAvisoDentroJuego"), 0) << "made inactive";
  EXPECT_EQ(count("objEntendidoDentroJuego"), 0);
  EXPECT_EQ(count("objReiniciar"), 1);
}

TEST_F(Workshop, AfterTheEndTapsOnTheGiftsStillOnTheBeltDoNothing) {
  play();
  g.run("state lives 8");
  frames(1);
  ASSERT_EQ(count("objSiguiente"), 1);
  // Made by hand so that a gift is sure to be on the belt after the end panel has come up.
  g.run("create objregalos 400 298\nframes 1");
  const double x = santa().x();
  tap("objregalos");
  frames(2);
  EXPECT_EQ(santa().x(), x);
  EXPECT_EQ(count("objAvisoDentroJuego"), 0);
}

// ---- Suits, the reindeer --------------------------------------------------------------

TEST_F(Workshop, SantaAndHisStandInWearTheChosenSuitAndRedForAnyOtherValue) {
  struct Case {
    const char* value;
    const char* prefix;
  };
  // The last three values name no suit: one past the range, one below it and one between two
  // suits.
  for (Case c : {Case{"0", "sprSanta"}, Case{"1", "sprSantaVerde"}, Case{"2", "sprSantaMorado"},
                 Case{"3", "sprSantaAzul"}, Case{"4", "sprSantaRosa"}, Case{"5", "sprSanta"},
                 Case{"-1", "sprSanta"}, Case{"2.5", "sprSanta"}}) {
    WorkshopGame t;
    t.open("rTallerSanta", std::string("ini suit color ") + c.value + "\n");
    // The stored value is kept as given, even 5 or 2.5; red is chosen when the pictures are
    // picked, not by correcting the setting.
    ASSERT_EQ(t.g.field("TrajeSanta"), c.value);
    const std::string p = c.prefix;
    const std::string santa = t.g.line("dump instances objSanta");
    for (const char* pose : {"Front", "Back", "Left", "Right"}) {
      // The pose follows the prefix directly, so plain `sprSanta` cannot match a coloured suit:
      // `sprSantaFront` is not found in `sprSantaVerdeFront`.
      const std::string field = std::string("santa") + pose + "=" + p + pose;
      EXPECT_NE(santa.find(field), std::string::npos) << c.value << ": " << santa;
    }
    t.g.run("create objSantaDesactivado 300 340\nframes 1");
    EXPECT_NE(t.g.line("dump instances objSantaDesactivado").find("image=" + p + "Front "), std::string::npos)
        << c.value;
  }
}

TEST_F(Workshop, TheReindeerWalksRight61FramesAndLeft60EndingEachRound6PixelsFurtherRight) {
  open("rTallerSanta");
  g.run("create objReno 100 450");
  // The scene has a reindeer of its own; the one just created is listed last.
  objReno* reno = g.engine().all<objReno>().back();
  const long long made = frame();
  runTo(made + 1);
  EXPECT_EQ(reno->hspeed(), 6);
  EXPECT_EQ(reno->imageName(), "sprRenoRight");
  EXPECT_EQ(reno->imageSpeed(), 1);
  // Right from made + 1 to made + 61 is 61 frames, left from made + 62 to made + 121 is 60. A
  // round of 121 frames thus gains 6 × (61 − 60) = 6 pixels.
  runTo(made + 62);
  EXPECT_EQ(reno->hspeed(), -6);
  EXPECT_EQ(reno->imageName(), "sprRenoLeft");
  EXPECT_EQ(reno->imageSpeed(), 3);
  runTo(made + 122);
  EXPECT_EQ(reno->hspeed(), 6);
  runTo(made + 1 + 121 * 3);
  EXPECT_EQ(reno->x(), 100 + 6 * 3 + 6) << "three rounds, and the first frame of the fourth";
}

}  // namespace
}  // namespace nevoria::test
