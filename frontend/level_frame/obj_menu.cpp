/*
 * Sets up the tap pause button and makes or removes its menu; the inherited toggle calls openMenu
 * after the freeze and closeMenu before the wake.
 */
#include "frontend/level_frame/obj_menu.hpp"

#include "frontend/level_frame/frame_look.hpp"
#include "frontend/level_frame/obj_pantalla_pausa.hpp"
#include "frontend/level_frame/obj_pause_letras.hpp"
#include "frontend/level_frame/obj_reiniciar.hpp"
#include "frontend/level_frame/obj_salir.hpp"
#include "store/ads/obj_banner.hpp"

namespace nevoria {

void objMenu::onCreate() {
  setImage(kImage);
  setDepth(frame::kPauseButtonDepth);
  setOverlayTaps(true);
}

void objMenu::openMenu() {
  rt::Engine& e = engine();
  e.create<objPauseLetras>(kTitleX, kTitleY);
  e.create<objPantallaPausa>(0, 0);
  e.create<objReiniciarMenu>(kRetryX, kRetryY);
  e.create<objSalirMenu>(kExitX, kExitY);
  e.create<objBanner>(0, 0);
}

// Removal goes by class, so a part added to openMenu needs its line here or it stays after
// resuming.
void objMenu::closeMenu() {
  rt::Engine& e = engine();
  e.removeAll<objPauseLetras>();
  e.removeAll<objPantallaPausa>();
  e.removeAll<objReiniciarMenu>();
  e.removeAll<objSalirMenu>();
  e.removeAll<objBanner>();
}

}  // namespace nevoria
