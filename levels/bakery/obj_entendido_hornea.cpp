/*
 * Carries the bakery from its instructions into play: one tap on the OK button swaps the intro
 * objects for those of the running level.
 */
#include "levels/bakery/obj_entendido_hornea.hpp"

#include "frontend/level_frame/level_panels.hpp"
#include "frontend/level_frame/obj_pantalla_negra.hpp"
#include "levels/bakery/bakery_look.hpp"
#include "levels/bakery/obj_btn_decorar.hpp"
#include "levels/bakery/obj_btn_hornea.hpp"
#include "levels/bakery/obj_btn_mezcla_harina.hpp"
#include "levels/bakery/obj_crea_duendes_galletas.hpp"
#include "levels/bakery/obj_iniciador_hornea.hpp"
#include "levels/bakery/obj_ordenes.hpp"

namespace nevoria {

void objEntendidoHornea::onCreate() {
  setImage(levels::languageImage(*this, levels::kOkImages));
  setOverlayTaps(true);
}

void objEntendidoHornea::onPress(int /*touch*/) {
  rt::Engine& e = engine();
  click();
  e.removeAll<objPantallaNegra>();
  // The starter paints the instructions itself, so removing it also takes them off the overlay.
  e.removeAll<objIniciadorHornea>();
  e.create<objBtnMezclaHarina>(bakery::kMixX, bakery::kMixY)->setScale(bakery::kStationScale);
  e.create<objBtnHornea>(bakery::kBakeX, bakery::kBakeY)->setScale(bakery::kStationScale);
  e.create<objBtnDecorar>(bakery::kDecorateX, bakery::kDecorateY)->setScale(bakery::kStationScale);
  e.create<objOrdenes>(0, 0);
  // The stations idle until tapped, but the spawner arms its own timer on creation, so the first
  // elf comes 2 seconds from here.
  e.create<objCreaDuendesGalletas>(0, 0);
  destroy();
}

}  // namespace nevoria
