// The Santa Cup: the character select of rCopaSanta, the Go button, the
// three races scored by arrival and the results, played through the
// automation interface; then the arrivals that matter, one at a time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_state.hpp"
#include "racing/obj_bola.hpp"
#include "racing/obj_iniciar_carreras.hpp"
#include "racing/obj_regalos_carrera.hpp"
#include "racing/obj_selecciona_personaje.hpp"
#include "racing/obj_select_personaje.hpp"
#include "tests/racing/race_fixture.hpp"

namespace nevoria::test {
namespace {

using Lines = std::vector<std::string>;

/// The value of one field of an instance's `dump instances` line.
std::string fieldOf(const std::string& line, const std::string& name) {
  // The leading space and the "=" make the whole name match, so asking for "x" does not stop at
  // "poscicionx=".
  const std::string key = " " + name + "=";
  const auto at = line.find(key);
  // A missing field comes back as readable text, which then shows up in the failed comparison
  // instead of throwing from `substr`.
  if (at == std::string::npos) return "(no " + name + ")";
  const auto from = at + key.size();
  // For the last field `find` gives npos; npos minus `from` is still a huge count, which `substr`
  // cuts at the line's end. A value that holds a space is returned only up to that space.
  return line.substr(from, line.find(' ', from) - from);
}

// One run through select, three races, results and back to the select. The steps depend on each
// other: totals and elf names carry over from race to race, and the touch pressed in the races
// stays down until the results.
TEST(SantaCup, AWholeCupFromTheTitleToTheResultsAndBack) {
  RaceGame cup;
  Game& g = cup.g;
  // The store flag and the seed come before `start`, because the save file is loaded as the title
  // comes up. `until` then waits up to 10 frames for the select screen.
  g.run("ini store santa_cup 1\nseed 5\nstart\nframes 2\ntap-object objCup\nuntil objSeleccionaPersonaje 10");
  ASSERT_EQ(g.scene(), "rCopaSanta 11");
  EXPECT_EQ(g.line("dump highscores"), "(0 lines)");
  // The elves' names are drawn at random, so the test accepts any of the three for each and keeps
  // the drawn one to compare with the name tag later.
  const std::string reindeerElf = g.field("nombreduendeEnReno");
  const std::string sleighElf = g.field("nombreduendeCarreras");
  EXPECT_TRUE(reindeerElf == "Ralf" || reindeerElf == "Cortis" || reindeerElf == "Eddy") << reindeerElf;
  EXPECT_TRUE(sleighElf == "Louie" || sleighElf == "Fred" || sleighElf == "Alfred") << sleighElf;

  // Brackets the delay of the Go button: 29 frames on, the select is still there; one more frame
  // and a wait of at most 2 must bring the first race.
  g.run("tap-object objIniciarCarreras\nframes 29");
  EXPECT_EQ(g.scene(), "rCopaSanta 11") << "a second after the tap";
  g.run("frames 1\nuntil objAreaControl 2");
  ASSERT_EQ(g.scene(), "rSantaCup2 12");

  // Each race: the stick held to the right, from the start to the end.
  for (const char* scene : {"rSantaCup2", "rSantaCup3", "rSantaCup4"}) {
    // The scene reads "NAME NUMBER" and these names are 10 characters long, so the cut leaves the
    // name alone.
    ASSERT_EQ(g.scene().substr(0, 10), scene);
    g.run("hold 210 370");
    EXPECT_TRUE(
        RaceGame::has(cup.texts(), "world " + rt::formatNumber(cup.first<objDuendeEnReno>()->x() - 15) + " " +
                                       rt::formatNumber(cup.first<objDuendeEnReno>()->y() - 50) +
                                       " fWinterMini #ffffff \"" + reindeerElf + "\""))
        << "the reindeer elf's name tag";
    // The totals add up over the cup, so each race is judged by the difference from this sum: 10 +
    // 8 + 5 = 23, whoever came in first.
    const double before =
        cup.state().mispuntos + cup.state().puntosDuendeEnReno + cup.state().puntosDuendeCarreras;
    // The first two races end with a next button; the last one has none and brings up the results
    // instead, so it needs another object to wait for.
    if (std::string(scene) != "rSantaCup4") {
      g.run("until objSiguiente 3000");
      EXPECT_EQ(
          cup.state().mispuntos + cup.state().puntosDuendeEnReno + cup.state().puntosDuendeCarreras - before,
          23)
          << scene << ": 10, 8 and 5";
      EXPECT_EQ(cup.count("objMeta"), 0);
      EXPECT_EQ(cup.count("objPuntaje"), 0);
      EXPECT_EQ(g.line("dump layers"), "layer C_Background hspeed=0");
      g.run("tap-object objSiguiente\nframes 3\nuntil objAreaControl 2");
    } else {
      g.run("until objMuestraResultadosCarrera 3000\nframes 1");
    }
  }

  const GameState& s = cup.state();
  // Three races of 23 points make 69. A racer that arrives once in each race gets between 3 × 5 =
  // 15 and 3 × 10 = 30. A second arrival in one race scores again, so these bounds also depend on
  // how the seeded races run.
  EXPECT_EQ(s.mispuntos + s.puntosDuendeEnReno + s.puntosDuendeCarreras, 69);
  for (double total : {s.mispuntos, s.puntosDuendeEnReno, s.puntosDuendeCarreras}) {
    EXPECT_GE(total, 15);
    EXPECT_LE(total, 30);
  }
  const Lines scores = g.lines("dump highscores");
  ASSERT_EQ(scores.size(), 3U);
  Lines drawn;
  // Other texts may be on the screen too; the table's lines are picked out by their shared x of
  // 320.
  for (const std::string& t : cup.texts()) {
    if (t.rfind("overlay 320 ", 0) == 0) drawn.push_back(t);
  }
  ASSERT_EQ(drawn.size(), 3U);
  for (int rank = 1; rank <= 3; ++rank) {
    // The rank is one digit, so the name starts at index 2 and runs to the last space. "1 You 26"
    // has its last space at 5, which gives the name "You" (3 characters) and the value "26".
    const std::string& entry = scores[static_cast<std::size_t>(rank - 1)];  // "RANK NAME VALUE"
    const std::string name = entry.substr(2, entry.rfind(' ') - 2);
    const std::string value = entry.substr(entry.rfind(' ') + 1);
    // The rows are 30 px apart from y = 120: ranks 1, 2 and 3 stand at 120, 150 and 180.
    EXPECT_EQ(drawn[static_cast<std::size_t>(rank - 1)], "overlay 320 " + std::to_string(90 + 30 * rank) +
                                                             " fWinter #ffffff \"" + std::to_string(rank) +
                                                             ". " + name + "  ... " + value + "\"");
  }
  // The cut keeps the space before the number, which `stod` skips. Equal totals are allowed, since
  // two racers can tie.
  EXPECT_GE(std::stod(scores[0].substr(scores[0].rfind(' '))),
            std::stod(scores[1].substr(scores[1].rfind(' '))));
  EXPECT_GE(std::stod(scores[1].substr(scores[1].rfind(' '))),
            std::stod(scores[2].substr(scores[2].rfind(' '))));
  EXPECT_TRUE(cup.playing("soundFinal"));
  EXPECT_EQ(cup.count("objIntersticial"), 1);

  // The finger held since the races is lifted first, then Go is tapped. Back at the select, the
  // table and all three totals must be cleared, or the next cup would start with old points.
  g.run("lift\ntap-object objIniciarCarreras\nframes 31\nuntil objSeleccionaPersonaje 2");
  ASSERT_EQ(g.scene(), "rCopaSanta 11");
  EXPECT_EQ(g.line("dump highscores"), "(0 lines)") << "a fresh cup";
  EXPECT_EQ(g.field("mispuntos"), "0");
  EXPECT_EQ(g.field("puntosDuendeEnReno"), "0");
  EXPECT_EQ(g.field("puntosDuendeCarreras"), "0");
}

// ---- The character select -------------------------------------------------

struct Listing {
  std::string flags;  // ini lines of the store flags owned
  Lines buttons;      // "CLASS x y", in creation order
};

Lines buttonsOf(RaceGame& cup) {
  Lines out;
  // Asking for the base class also yields the buttons of its derived classes; `info().name` gives
  // each one's own class.
  for (const objSelectPersonaje* b : cup.e().all<objSelectPersonaje>()) {
    out.push_back(std::string(b->info().name) + " " + rt::formatNumber(b->x()) + " " +
                  rt::formatNumber(b->y()));
  }
  return out;
}

// The places form a grid: x = 220 + 220 × column, y = 120 + 80 × row. Skins not owned leave no
// gap: the frozen Santa stands at 440 when it is the only extra, but at 660 when the ice Santa is
// owned too. The fourth button wraps to 220, 200.
TEST(CharacterSelect, ListsOnlyOwnedCharactersPackedFromTheLeftThreeARow) {
  const std::string all =
      "ini store carreras_santa_ice 1\nini store carreras_santa_frozen 1\nini store carreras_duende_reno_ice "
      "1\n"
      "ini store carreras_duende_ice 1\nini store carreras_duende_dos_ice 1\n";
  for (const Listing& l : {
           Listing{"", {"objSelectSanta 220 120"}},
           Listing{"ini store carreras_duende_ice 1\nini store carreras_duende_dos_ice 1\n",
                   {"objSelectSanta 220 120", "objSelectDuendeIce 440 120", "objSelectDuendeDosIce 660 120"}},
           Listing{"ini store carreras_santa_frozen 1\n",
                   {"objSelectSanta 220 120", "objSelectSantaFrozen 440 120"}},
           Listing{all,
                   {"objSelectSanta 220 120", "objSelectSantaIce 440 120", "objSelectSantaFrozen 660 120",
                    "objSelectDuendeRenoIce 220 200", "objSelectDuendeIce 440 200",
                    "objSelectDuendeDosIce 660 200"}},
       }) {
    // A new game for each listing keeps the store flags of one case out of the next.
    RaceGame cup;
    cup.open("rCopaSanta", l.flags);
    EXPECT_EQ(buttonsOf(cup), l.buttons) << l.flags;
  }
}

// Owning two extras puts Santa at 220, the reindeer elf at 440 and the sleigh elf at 660. Stored
// skin 3 is the sleigh elf, so the marker starts under the third button.
TEST(CharacterSelect, MarksTheSkinInUseAndATapPicksAnotherForTheRunOnly) {
  RaceGame cup;
  cup.open("rCopaSanta",
           "ini store carreras_duende_ice 1\nini store carreras_duende_reno_ice 1\nini racing skin 3\n");
  const Lines drawn = cup.g.lines("dump images");
  const std::string select = cup.g.line("dump instances objSeleccionaPersonaje");
  EXPECT_EQ(fieldOf(select, "image"), "sprDuendeTrineoIce");
  EXPECT_EQ(fieldOf(select, "poscicionx"), "610") << "under the third button: 660 - 50";
  EXPECT_EQ(fieldOf(select, "posciciony"), "145");
  EXPECT_TRUE(RaceGame::has(cup.texts(), "world 73 50 fWinter #ffffff \"Select a character\""));

  cup.g.run("tap-object objSelectDuendeRenoIce\nframes 1");
  const std::string after = cup.g.line("dump instances objSeleccionaPersonaje");
  EXPECT_EQ(fieldOf(after, "image"), "sprDuendeRenoIce");
  // The marker moves under the second button: 440 - 50 = 390.
  EXPECT_EQ(fieldOf(after, "poscicionx"), "390");
  // The pick goes to the running state alone. Writing it to the save as well would break the next
  // check, which wants the stored 3 untouched.
  EXPECT_EQ(cup.g.field("TrineoCarreras"), "5");
  EXPECT_EQ(cup.g.saved("racing/skin"), "3") << "the stored skin stays";
  EXPECT_TRUE(cup.playing("soundBoton"));

  // Seeing the picked image in the race proves that the choice survives the change of scene.
  cup.g.run("tap-object objIniciarCarreras\nframes 31\nuntil objSantaCarreras 2");
  EXPECT_EQ(cup.santa()->imageName(), "sprDuendeRenoIce") << "the cup's races use the pick";
}

// Skin 2 is stored but no store flag owns it. The run falls back to 0, Santa's own sleigh, while
// the save keeps the 2.
TEST(CharacterSelect, ASkinWithoutItsCharacterRacesAsSanta) {
  RaceGame cup;
  cup.open("rCopaSanta", "ini racing skin 2\n");
  EXPECT_EQ(fieldOf(cup.g.line("dump instances objSeleccionaPersonaje"), "image"), "sprTrineoCarreras");
  EXPECT_EQ(cup.g.field("TrineoCarreras"), "0");
  EXPECT_EQ(cup.g.saved("racing/skin"), "2");
}

// ---- Arrivals ----------------------------------------------------------------

TEST(CupArrival, DuringTheTurboEndsItsFlagButItsLookAndMusicStay) {
  RaceGame cup;
  cup.quiet("rSantaCup2");
  // With both elves gone, no other racer can take the 10 points or push the stopped sleigh.
  cup.removeAll("objDuendeEnReno");
  cup.removeAll("objTrineoDuendeCarreras");
  objSantaCarreras* s = cup.santa();
  s->setPosition(2400, 300);
  // Each gift is created just ahead of the sleigh and gets a frame to be picked up; after the
  // third the turbo is on.
  for (int i = 0; i < 3; ++i) {
    cup.e().create<objRegalosCarrera>(s->x() + 20, s->y());
    cup.g.run("frames 1");
  }
  ASSERT_EQ(s->turboActivo, 1);
  // The front is put 2 px short of the line, so the next frame's movement carries the sleigh onto
  // it while the turbo still runs.
  RaceGame::shortOfLine(*s, 2, 300);
  cup.g.run("frames 1");
  EXPECT_EQ(cup.state().mispuntos, 10);
  EXPECT_EQ(s->turboActivo, 0);
  EXPECT_EQ(s->controlActivo, 0);
  EXPECT_EQ(s->hspeed(), 0);
  for (const char* cls : {"objBotonTurbo", "objAreaControl", "objIniciadorCarrerasBackground"}) {
    EXPECT_EQ(cup.count(cls), 0) << cls;
  }
  // The long wait shows that nothing left over from the turbo sets the sleigh moving again or
  // brings back the race music.
  cup.g.run("frames 150");
  EXPECT_EQ(s->imageName(), "sprTrineoCarrerasIce") << "the turbo look stays";
  EXPECT_TRUE(cup.playing("soundInicio"));
  EXPECT_FALSE(cup.playing("sCarreras"));
  EXPECT_EQ(s->hspeed(), 0);
}

// A stopped sleigh is not barred from scoring: each arrival moves the line on, and touching it
// anew counts as the next place, here 10 + 8 = 18.
TEST(CupArrival, ASleighPushedOntoTheMovedLineArrivesAndScoresAgain) {
  RaceGame cup;
  cup.quiet("rSantaCup3");
  cup.removeAll("objDuendeEnReno");
  objSantaCarreras* s = cup.santa();
  RaceGame::shortOfLine(*s, 2, 300);
  cup.g.run("frames 1");
  ASSERT_EQ(cup.state().mispuntos, 10);
  ASSERT_EQ(cup.line()->x(), race::track::kFinishX + 55) << "the line moved on";
  // The sleigh elf comes up behind it in its lane, and pushes it on.
  auto* elf = cup.first<objTrineoDuendeCarreras>();
  // The elf starts 120 px behind in the same lane at 3 px a frame, so 40 frames are enough to
  // catch up and push the sleigh over the gap to the moved line.
  elf->setPosition(s->x() - 120, s->y());
  elf->setHspeed(3);
  cup.g.run("frames 40");
  EXPECT_EQ(cup.state().mispuntos, 18);
  // Both arrivals are the sleigh's own; had the elf arrived too, the count would be 3.
  EXPECT_EQ(cup.line()->llegaronMeta, 2);
}

TEST(CupArrival, ASnowballsBrakingDoesNotSetTheStoppedSleighOffAgain) {
  RaceGame cup;
  cup.quiet("rSantaCup2");
  cup.removeAll("objDuendeEnReno");
  cup.removeAll("objTrineoDuendeCarreras");
  objSantaCarreras* s = cup.santa();
  // At the braked speed of 2, a gap of 10 px takes about 5 frames, so the sleigh stops on the line
  // well before the braking runs out. If the end of the braking gave it its speed back, it would
  // drive on to the moved line and score a second time.
  RaceGame::shortOfLine(*s, 10, 300);
  cup.e().create<objBola>(s->x() + 60, s->y());
  cup.g.run("frames 1");
  ASSERT_EQ(s->hspeed(), 2);
  cup.g.run("frames 40");  // it reaches the line braked; the braking would end 17 frames after the hit
  EXPECT_EQ(cup.state().mispuntos, 10);
  EXPECT_EQ(s->hspeed(), 0);
  EXPECT_EQ(cup.line()->llegaronMeta, 1);
}

TEST(CupArrival, RacersArrivingAgainInTheFrameOfTheThirdStillEndTheRace) {
  RaceGame cup;
  cup.quiet("rSantaCup2");
  objMeta* line = cup.line();
  // Two arrivals are pretended, so the next one is the third and ends the race.
  line->llegaronMeta = 2;
  objSantaCarreras* s = cup.santa();
  auto* elf = cup.first<objDuendeEnReno>();
  s->setHspeed(0);
  elf->setHspeed(0);
  RaceGame::shortOfLine(*s, -2, 320);     // on the line
  // The line moves on 55 px after an arrival. A front 60 px past the old edge is still 5 px past
  // the new one, so the elf arrives in the same frame as the sleigh.
  RaceGame::shortOfLine(*elf, -60, 160);  // pushed well onto it: still on it once it moves on
  cup.g.run("frames 1");
  // The count goes from 2 to 4 within one frame. An end that waited for exactly 3 between frames
  // would miss it, and the race would never finish.
  EXPECT_EQ(line->llegaronMeta, 4);
  cup.g.run("frames 1");
  EXPECT_EQ(cup.count("objSiguiente"), 1);
  EXPECT_EQ(cup.count("objMeta"), 0);
}

// The race ends at the third arrival, not when all three racers are in. Here one elf arrives
// twice, so the player's sleigh is still far back on the track and has to be stopped by the end
// itself.
TEST(CupArrival, ARaceEndedByAnElfArrivingAgainTakesTheSleighStillRacingOutOfIt) {
  RaceGame cup;
  cup.quiet("rSantaCup2");
  auto* reindeer = cup.first<objDuendeEnReno>();
  auto* sleigh = cup.first<objTrineoDuendeCarreras>();
  objSantaCarreras* santa = cup.santa();
  santa->setPosition(2000, 330);
  RaceGame::shortOfLine(*reindeer, 1, 250);
  cup.g.run("frames 2");
  // A gap of 1 - 55 = -54 puts the front 54 px past the first edge, which is 1 px short of the
  // line where it stands after the first arrival.
  RaceGame::shortOfLine(*sleigh, 1 - RaceGame::kStepOn, 170);
  cup.g.run("frames 2");
  // The reindeer elf, stopped, is pushed on to the moved line: the third arrival.
  reindeer->setHspeed(3);
  // The line has moved twice, about 110 px, which the elf covers at 3 px a frame in some 37
  // frames, within the 60 allowed. The 30 frames after that would show a sleigh that kept rolling.
  cup.g.run("until objSiguiente 60\nframes 30");
  // First and third place: 10 + 5.
  EXPECT_EQ(cup.state().puntosDuendeEnReno, 15) << "scored again";
  EXPECT_EQ(cup.state().mispuntos, 0);
  EXPECT_EQ(santa->controlActivo, 0) << "the sleigh is out of the race";
  EXPECT_EQ(santa->hspeed(), 0);
  EXPECT_LT(santa->x(), 2300) << "stopped where it was";
  for (const char* cls : {"objAreaControl", "objIniciadorCarrerasBackground", "objCreadorBolas",
                          "objCreadorRegalosCarreras", "objBotonTurbo"}) {
    EXPECT_EQ(cup.count(cls), 0) << cls;
  }
  EXPECT_FALSE(cup.playing("soundSantaHohoho")) << "it did not arrive";
}

TEST(CupArrival, TheButtonAtTheEndShowsInFrontOfTheRacersStoppedOnTheLine) {
  struct Case {
    const char* scene;
    const char* button;  // its class, and the image it shows
    const char* image;
  };
  for (const Case c : {Case{"rSantaCup2", "objSiguiente", "sprSiguiente_en"},
                       Case{"rSantaCup4", "objIniciarCarreras", "sprBtnGo"}}) {
    RaceGame cup;
    cup.quiet(c.scene);
    // All three close to the line, the sleigh in its lane, where the next
    // button comes.
    RaceGame::shortOfLine(*cup.santa(), 2, 330);
    // The gaps of 2, 20 and 40 px spread the arrivals out, while all three racers still stop near
    // the line, where they could cover the button.
    RaceGame::shortOfLine(*cup.first<objDuendeEnReno>(), 20, 250);
    RaceGame::shortOfLine(*cup.first<objTrineoDuendeCarreras>(), 40, 170);
    // The extra frame lets the new button be drawn; `drawnOnTop` is false for an image that is
    // absent from the last frame.
    cup.g.run(std::string("until ") + c.button + " 300\nframes 1");
    // The names under it are matched by their beginnings, so the ice looks of the sleigh and of
    // the elves count as well.
    EXPECT_TRUE(cup.drawnOnTop(c.image, {"sprTrineoCarreras", "sprDuende", "sprBordePista"})) << c.scene;
  }
}

TEST(CupArrival, TheThirdArrivalEndsTheRaceAndTheLastRaceShowsTheResults) {
  RaceGame cup;
  cup.quiet("rSantaCup4", "seed 2\n");
  // Fixed names and totals make the table predictable: 20 + 10 = 30 for Eddy, 12 + 8 = 20 for the
  // player, 14 + 5 = 19 for Fred.
  cup.g.run(
      "state nombreduendeEnReno Eddy\nstate nombreduendeCarreras Fred\nstate mispuntos 12\n"
      "state puntosDuendeEnReno 20\nstate puntosDuendeCarreras 14");
  objSantaCarreras* s = cup.santa();
  auto* reindeer = cup.first<objDuendeEnReno>();
  auto* sleigh = cup.first<objTrineoDuendeCarreras>();
  RaceGame::shortOfLine(*reindeer, 2, 160);
  RaceGame::shortOfLine(*s, 300, 320);
  RaceGame::shortOfLine(*sleigh, 600, 240);
  // The sleigh is parked so that the reindeer elf is sure to be first; it gets its speed back once
  // that arrival has been counted.
  s->setHspeed(0);
  reindeer->setHspeed(4);
  sleigh->setHspeed(4);
  cup.g.run("frames 1");
  EXPECT_EQ(cup.state().puntosDuendeEnReno, 30);
  cup.g.run("frames 1");
  EXPECT_EQ(cup.count("objControladorVelocidad"), 0) << "gone a frame after the first arrival";
  s->setHspeed(4);
  RaceGame::shortOfLine(*s, 2 - 55, 320);  // short of the moved line
  cup.g.run("frames 1");
  EXPECT_EQ(cup.state().mispuntos, 20);
  // The sleigh elf has its 600 px plus two moves of the line to cover, about 710 px; at 4 px a
  // frame that is near 178 frames, well inside the 400.
  cup.g.run("until objMuestraResultadosCarrera 400\nframes 1");
  EXPECT_EQ(cup.state().puntosDuendeCarreras, 19);
  EXPECT_EQ(cup.count("objMeta"), 0);
  EXPECT_EQ(cup.count("objSiguiente"), 0) << "the last race has the Go button instead";
  const objIniciarCarreras* go = cup.first<objIniciarCarreras>();
  ASSERT_NE(go, nullptr);
  // The view has scrolled along the track, so the button's place is checked against the view's
  // corner, not against fixed track coordinates.
  EXPECT_EQ(go->x(), cup.e().viewX() + 520);
  EXPECT_EQ(go->y(), cup.e().viewY() + 320);
  EXPECT_EQ(go->xscale(), 0.5);
  const Lines texts = cup.texts();
  EXPECT_TRUE(RaceGame::has(texts, "overlay 320 120 fWinter #ffffff \"1. Eddy  ... 30\""));
  EXPECT_TRUE(RaceGame::has(texts, "overlay 320 150 fWinter #ffffff \"2. You  ... 20\""));
  EXPECT_TRUE(RaceGame::has(texts, "overlay 320 180 fWinter #ffffff \"3. Fred  ... 19\""));
}

// The winner stands in the middle, the second on the left, the third on the
// right, each as it looks on the track.
TEST(CupResults, PutEachRacerOnTheStepOfItsRank) {
  RaceGame cup;
  cup.open("rSantaCup4");
  // The results are created directly on set totals, with no race run: 26, 20 and 15 put Fred
  // first, the player second and Ralf third.
  cup.g.run(
      "state nombreduendeEnReno Ralf\nstate nombreduendeCarreras Fred\nstate mispuntos 20\n"
      "state puntosDuendeEnReno 15\nstate puntosDuendeCarreras 26\ncreate objMuestraResultadosCarrera 0 0\n"
      "frames 1");
  const Lines images = cup.g.lines("dump images");
  // Looks for an image at a given x of the overlay, whatever its y. The space before the name and
  // " frame=0" after it keep a name from matching a longer one that contains it.
  const auto standsAt = [&images](const std::string& x, const std::string& image) {
    return std::any_of(images.begin(), images.end(), [&](const std::string& l) {
      return l.rfind("overlay " + x + " ", 0) == 0 && l.find(" " + image + " frame=0") != std::string::npos;
    });
  };
  // The side steps lie 101.25 px to either side of the middle at 450. The expected images are read
  // from the racers themselves, so the check follows whatever look they have.
  EXPECT_TRUE(standsAt("450", cup.first<objTrineoDuendeCarreras>()->imageName())) << "Fred, 26";
  EXPECT_TRUE(standsAt("348.75", cup.santa()->imageName())) << "the player, 20";
  EXPECT_TRUE(standsAt("551.25", cup.first<objDuendeEnReno>()->imageName())) << "Ralf, 15";
}

// The heading is art: the ribbon's picture in the language carries the
// cup's name, standing on the board's top edge inside the screen; the only
// texts are the table's three lines.
TEST(CupResults, CarryTheCupsNameAsTheirHeadingInTheLanguage) {
  // The Spanish ribbon has the plain name and the English one the suffix "_en"; each language gets
  // a new game, as it is read from the save at the start.
  for (const auto& [language, ribbon] :
       {std::pair{"es", "sprCintaCopa"}, std::pair{"en", "sprCintaCopa_en"}}) {
    RaceGame cup;
    cup.open("rSantaCup4", std::string("ini preferences language ") + language + "\n");
    cup.g.run("create objMuestraResultadosCarrera 0 0\nframes 1");
    EXPECT_TRUE(
        RaceGame::has(cup.g.lines("dump images"), std::string("overlay 450 30 ") + ribbon + " frame=0"))
        << language;
    // The name is already part of the ribbon's picture, so a text with it in either language would
    // show the heading twice.
    for (const std::string& t : cup.texts()) {
      EXPECT_EQ(t.find("Santa Cup"), std::string::npos) << t;
      EXPECT_EQ(t.find("Copa de Santa"), std::string::npos) << t;
    }
    for (const std::string& i : cup.g.lines("dump images")) {
      EXPECT_EQ(i.find("sprNArea"), std::string::npos) << "no stick drawn over the results";
    }
    const rt::ImageInfo* art = cup.g.engine().manifest().find(ribbon);
    ASSERT_NE(art, nullptr);
    // The ribbon is drawn with its origin at y = 30, so its top edge is at 30 minus the origin's
    // height; below 0 it would be cut off.
    EXPECT_GE(30 - art->originY, 0) << "the ribbon's top lies on the screen";
  }
}

}  // namespace
}  // namespace nevoria::test
