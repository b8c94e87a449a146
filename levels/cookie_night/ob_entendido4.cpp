/*
 * Begins cookie night's play on a tap of the OK button, clearing the intro away before Santa comes
 * in.
 */
#include "levels/cookie_night/ob_entendido4.hpp"

#include "frontend/level_frame/level_panels.hpp"
#include "frontend/level_frame/obj_aviso.hpp"
#include "frontend/level_frame/obj_pantalla_negra.hpp"
#include "levels/cookie_night/cookie_night_look.hpp"
#include "levels/cookie_night/obj_santa_galletas.hpp"
#include "levels/cookie_night/tiempor4.hpp"

namespace nevoria {

void obEntendido4::onCreate() {
  setImage(levels::languageImage(*this, levels::kOkImages));
}

void obEntendido4::onPress(int /*touch*/) {
  rt::Engine& e = engine();
  click();
  e.removeAll<objAviso>();
  destroy();
  e.removeAll<objPantallaNegra>();
  // Santa holds the Tiempo count that the clock reads and moves, so he is made before it.
  e.create<objSantaGalletas>(cookie_night::kEntranceX, cookie_night::kEntranceY);
  e.create<Tiempor4>(cookie_night::kEntranceX, cookie_night::kEntranceY);
}

}  // namespace nevoria
