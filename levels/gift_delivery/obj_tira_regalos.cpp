/*
 * Turns a gift's contact with a house into one point in the shared score, which objMenu3 checks
 * each frame for the win.
 */
#include "levels/gift_delivery/obj_tira_regalos.hpp"

#include "core/game_state.hpp"
#include "levels/gift_delivery/obj_exito.hpp"
#include "xtreme/obj_casa_base.hpp"

namespace nevoria {

objTiraRegalos::objTiraRegalos() {
  setImage(kImage);
  onCollision(&objTiraRegalos::touchHouse);
}

void objTiraRegalos::touchHouse(objCasaBase& house) {
  playSound(house.deliverySound());
  engine().create<objExito>(x(), y() + kMarkDy);
  state().score += 1;
  destroy();
}

}  // namespace nevoria
