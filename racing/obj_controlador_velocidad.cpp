/*
 * Each frame onStep advances both elf cycles on their own and turns a due draw into a speed, using
 * the cup or story table. The draw serves twice, as the table index and as the length of the hold.
 */
#include "racing/obj_controlador_velocidad.hpp"

#include "racing/obj_duende_corredor.hpp"
#include "racing/race_scenes.hpp"
#include "runtime/fields.hpp"

namespace nevoria {

namespace {
// Reaches only the elves that exist now; one created later keeps its own speed until the next draw
// is applied.
template <class Elf>
void setElfSpeed(rt::Engine& e, double speed) {
  for (Elf* elf : e.all<Elf>()) elf->setHspeed(speed);
}
}  // namespace

int objControladorVelocidad::run(Cycle& c) {
  if (c.cambiaVelocidad) {
    c.rand = engine().random().range(0, kDraws - 1);
    const double hold = frame::inCupRace(engine()) ? kCupHold : kStoryHold;
    // A draw of 2 in a cup race holds for 2 × 1.5 = 3 seconds, and the sleigh elf then rides at
    // kSleighElfCup[2], which is 8.
    c.tiempoCambio = c.rand * hold * rt::kFramesPerSecond;
    c.yacambio = false;
    c.cambiaVelocidad = false;
    return -1;
  }
  c.tiempoCambio -= 1;
  int due = -1;
  if (!c.yacambio) {
    due = c.rand;
    c.yacambio = true;
  }
  if (c.tiempoCambio <= 0) c.cambiaVelocidad = true;
  return due;
}

void objControladorVelocidad::onStep() {
  const bool cup = frame::inCupRace(engine());
  // The test is r >= 0 because 0 is a valid draw, while -1 means no change and must not reach the
  // table.
  if (int r = run(sleighElf); r >= 0) {
    setElfSpeed<objTrineoDuendeCarreras>(
        engine(), (cup ? kSleighElfCup : kSleighElfStory)[static_cast<std::size_t>(r)]);
  }
  if (int r = run(reindeerElf); r >= 0) {
    setElfSpeed<objDuendeEnReno>(engine(),
                                 (cup ? kReindeerElfCup : kReindeerElfStory)[static_cast<std::size_t>(r)]);
  }
}

void objControladorVelocidad::describe(rt::FieldSink& sink) const {
  sink.number("cambiaVelocidad", sleighElf.cambiaVelocidad ? 1 : 0);
  sink.number("tiempoCambio", sleighElf.tiempoCambio);
  sink.number("rand", sleighElf.rand);
  sink.number("yacambio", sleighElf.yacambio ? 1 : 0);
  sink.number("cambiaVelocidad2", reindeerElf.cambiaVelocidad ? 1 : 0);
  sink.number("tiempoCambio2", reindeerElf.tiempoCambio);
  sink.number("rand2", reindeerElf.rand);
  sink.number("yacambio2", reindeerElf.yacambio ? 1 : 0);
}

}  // namespace nevoria
