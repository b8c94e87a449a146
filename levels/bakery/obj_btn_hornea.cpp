/*
 * Fills in the bake station's own steps for objEstacion, moving stock from mezcladas to horneadas.
 */
#include "levels/bakery/obj_btn_hornea.hpp"

#include "levels/bakery/bakery_look.hpp"
#include "levels/bakery/obj_animaciones.hpp"
#include "levels/bakery/obj_avisos_hornea_galletas.hpp"
#include "levels/bakery/obj_ordenes.hpp"

namespace nevoria {

bool objBtnHornea::stockReady(objOrdenes& orders) {
  // Only a test: the dough stays counted until finish takes it, so mezcladas 1 still reads 1 here.
  if (orders.mezcladas > 0) return true;
  objAvisosHorneaGalletas::show(*this, bakery::kNoDough);
  return false;
}

void objBtnHornea::startAnimation() {
  engine().create<objHorneando>(kAnimationX, kAnimationY);
}

void objBtnHornea::finish(objOrdenes& orders) {
  orders.mezcladas -= 1;
  orders.horneadas += 1;
}

}  // namespace nevoria
