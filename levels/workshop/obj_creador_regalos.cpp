/*
 * Feeds the belt from two timers that re-arm themselves, and restyles the gifts on it from four
 * timers that each run once per spawner.
 */
#include "levels/workshop/obj_creador_regalos.hpp"

#include "levels/workshop/obj_regalos.hpp"
#include "levels/workshop/workshop_look.hpp"

namespace nevoria {

namespace {
template <class Gift>
void giveLook(rt::Engine& e, const char* look) {
  // Only gifts that exist at this moment change. At frame 128 the toys made at 40 and 120 can take
  // the horse look; the one due at 200 is not touched.
  for (Gift* g : e.all<Gift>()) g->takeLook(look);
}
}  // namespace

void objCreadorRegalos::onCreate() {
  setTimer(0, kPresentFirst);
  setTimer(1, kToyFirst);
  setTimer(3, kToysHorseAt);
  setTimer(2, kPresentsDollAt);
}

void objCreadorRegalos::onTimer(int n) {
  rt::Engine& e = engine();
  switch (n) {
    case 0:
      e.create<objregalos>(workshop::kGiftX, workshop::kGiftY);
      setTimer(0, kEvery);
      break;
    case 1:
      e.create<objRegalo2>(workshop::kGiftX, workshop::kGiftY);
      setTimer(1, kEvery);
      break;
    case 2:
      giveLook<objregalos>(e, objRegaloCinta::kDollLook);
      setTimer(5, kPresentsHorseAfter);
      break;
    case 3:
      giveLook<objRegalo2>(e, objRegaloCinta::kHorseLook);
      setTimer(4, kToysDollAfter);
      break;
    case 4:
      giveLook<objRegalo2>(e, objRegaloCinta::kDollLook);
      break;
    case 5:
      giveLook<objregalos>(e, objRegaloCinta::kHorseLook);
      break;
    default:
      break;
  }
}

}  // namespace nevoria
