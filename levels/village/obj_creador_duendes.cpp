/*
 * Runs two independent loops, one for the sleigh and one for the elves, on four timers. Each
 * arrival sets the timer of its departure, and each departure sets that of the next arrival. The
 * sleigh, for example, comes at frame 70, goes at 250 and is back at 330.
 */
#include "levels/village/obj_creador_duendes.hpp"

#include "levels/village/obj_duende.hpp"
#include "racing/obj_duende_corredor.hpp"

namespace nevoria {

void objCreadorDuendes::onCreate() {
  setTimer(kSleighComes, kFirstSleigh);
  setTimer(kElvesCome, kFirstElves);
}

void objCreadorDuendes::onTimer(int n) {
  rt::Engine& e = engine();
  switch (n) {
    case kSleighComes: {
      // The racing elf's own look; the village makes it small and slow.
      auto* sleigh = e.create<objTrineoDuendeCarrerasDos>(kSleighX, kSleighY);
      sleigh->setScale(kSleighScale);
      sleigh->setHspeed(kSleighSpeed);
      setTimer(kSleighGoes, kSleighCrossing);
      break;
    }
    case kSleighGoes:
      // Removal is by class, so it needs no stored pointer to the sleigh made earlier.
      e.removeAll<objTrineoDuendeCarrerasDos>();
      setTimer(kSleighComes, kSleighPause);
      break;
    case kElvesCome:
      e.create<objDuendeIzq>(kLeftElfX, kLeftElfY)->setScale(kElfScale);
      e.create<objDuende>(kRightElfX, kRightElfY)->setScale(kElfScale);
      setTimer(kElvesGo, kElvesCrossing);
      break;
    case kElvesGo:
      // objDuendeIzq does not derive from objDuende, so each direction needs its own call.
      e.removeAll<objDuendeIzq>();
      e.removeAll<objDuende>();
      setTimer(kElvesCome, kElvesPause);
      break;
    default:
      break;
  }
}

}  // namespace nevoria
