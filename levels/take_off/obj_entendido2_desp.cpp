/*
 * Waits on the instructions until the player taps, then swaps them for the playing field. The
 * actors and the clock are made by that tap, so the count does not run while the instructions are
 * being read.
 */
#include "levels/take_off/obj_entendido2_desp.hpp"

#include "frontend/level_frame/level_panels.hpp"
#include "frontend/level_frame/obj_aviso.hpp"
#include "frontend/level_frame/obj_pantalla_negra.hpp"
#include "levels/take_off/obj_boton_arriba.hpp"
#include "levels/take_off/obj_boton_derecha.hpp"
#include "levels/take_off/obj_creador.hpp"
#include "levels/take_off/obj_despegar_trineo.hpp"
#include "levels/take_off/obj_tiempo_despegar.hpp"
#include "levels/village/obj_duende.hpp"
#include "levels/workshop/obj_reno.hpp"

namespace nevoria {

void objEntendido2Desp::onCreate() {
  setImage(levels::languageImage(*this, levels::kOkImages));
}

// The scales belong to this level and are set on each new object. Making the sleigh at y 343 also
// fixes its depth at -343.
void objEntendido2Desp::onPress(int /*touch*/) {
  rt::Engine& e = engine();
  click();
  e.removeAll<objAviso>();
  e.removeAll<objPantallaNegra>();
  auto* reindeer = e.create<objReno>(kReindeerX, kReindeerY);
  auto* elf = e.create<objDuende>(kElfX, kElfY);
  e.create<objBotonArriba>(kUpX, kUpY);
  e.create<objBotonDerecha>(kRightX, kRightY);
  e.create<objTiempoDespegar>(0, 0);
  e.create<objCreador>(0, 0);
  auto* sleigh = e.create<objDespegarTrineo>(kSleighX, kSleighY);
  reindeer->setScale(kReindeerScale);
  elf->setScale(kElfScale);
  sleigh->setScale(kSleighScale);
  destroy();
}

}  // namespace nevoria
