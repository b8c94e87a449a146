/*
 * Gives objEstacion the mix station's animation and result; stockReady is not overridden, as no
 * stock is used up.
 */
#include "levels/bakery/obj_btn_mezcla_harina.hpp"

#include "levels/bakery/obj_animaciones.hpp"
#include "levels/bakery/obj_ordenes.hpp"

namespace nevoria {

void objBtnMezclaHarina::startAnimation() {
  engine().create<objMezclando>(kAnimationX, kAnimationY);
}

void objBtnMezclaHarina::finish(objOrdenes& orders) {
  orders.mezcladas += 1;
}

}  // namespace nevoria
