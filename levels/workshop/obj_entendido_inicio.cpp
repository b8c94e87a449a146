/*
 * Turns the tap on the instructions' OK button into the start of play; the clock it creates is
 * also what lets later taps on gifts reach Santa.
 */
#include "levels/workshop/obj_entendido_inicio.hpp"

#include "frontend/level_frame/level_panels.hpp"
#include "frontend/level_frame/obj_aviso.hpp"
#include "frontend/level_frame/obj_pantalla_negra.hpp"
#include "levels/workshop/obj_creador_regalos.hpp"
#include "levels/workshop/obj_regalos_empacados.hpp"
#include "levels/workshop/obj_saco.hpp"
#include "levels/workshop/obj_tiempo.hpp"
#include "levels/workshop/workshop_look.hpp"

namespace nevoria {

void objEntendidoInicio::onCreate() {
  setImage(levels::languageImage(*this, levels::kOkImages));
}

void objEntendidoInicio::onPress(int /*touch*/) {
  rt::Engine& e = engine();
  click();
  e.removeAll<objPantallaNegra>();
  // The spawner and the clock count frames from their creation, so making both here starts gifts
  // and time together.
  e.create<objCreadorRegalos>(0, 0);
  e.create<objTiempo>(0, 0);
  e.create<objRegalosEmpacados>(0, 0);
  e.create<objSaco>(workshop::kSackX, workshop::kSackY);
  e.removeAll<objAviso>();
  destroy();
}

}  // namespace nevoria
