/*
 * Fills in the decorate station's own steps for objEstacion: the stock test, the animation and the
 * exchange.
 */
#include "levels/bakery/obj_btn_decorar.hpp"

#include "levels/bakery/bakery_look.hpp"
#include "levels/bakery/obj_animaciones.hpp"
#include "levels/bakery/obj_avisos_hornea_galletas.hpp"
#include "levels/bakery/obj_ordenes.hpp"

namespace nevoria {

bool objBtnDecorar::stockReady(objOrdenes& orders) {
  if (orders.horneadas > 0) return true;
  objAvisosHorneaGalletas::show(*this, bakery::kNotBaked);
  return false;
}

void objBtnDecorar::startAnimation() {
  engine().create<objDecorando>(kAnimationX, kAnimationY);
}

void objBtnDecorar::finish(objOrdenes& orders) {
  // stockReady takes nothing; the exchange is here: horneadas 2, decoradas 0 become 1 and 1.
  orders.horneadas -= 1;
  orders.decoradas += 1;
}

}  // namespace nevoria
