/*
 * Switches the village from its instructions to play on one tap. The clock is created here, so its
 * two minutes start with the tap and not with the scene.
 */
#include "levels/village/obj_entendido_aventura.hpp"

#include "frontend/joystick/obj_area_control.hpp"
#include "frontend/level_frame/level_panels.hpp"
#include "frontend/level_frame/obj_pantalla_negra.hpp"
#include "levels/village/obj_creador_duendes.hpp"
#include "levels/village/obj_iniciador_av.hpp"
#include "levels/village/obj_puntaje_tiempo.hpp"
#include "levels/village/obj_santa_aventura.hpp"

namespace nevoria {

void objEntendidoAventura::onCreate() {
  setImage(levels::languageImage(*this, levels::kOkImages));
}

void objEntendidoAventura::onPress(int /*touch*/) {
  rt::Engine& e = engine();
  click();
  e.removeAll<objPantallaNegra>();
  // The starter draws the instructions for as long as it exists, so removing it is what hides
  // them.
  e.removeAll<objIniciadorAv>();
  e.create<objCreadorDuendes>(0, 0);
  e.create<objPuntajeTiempo>(0, 0);
  e.create<objAreaControl>(0, 0);
  e.create<objSantaAventura>(kSantaX, kSantaY)->setScale(kSantaScale);
  destroy();
}

}  // namespace nevoria
