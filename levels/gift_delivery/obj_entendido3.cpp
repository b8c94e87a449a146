/*
 * Turns the instructions screen into running play on one tap. The panel and its dimming go first,
 * then the moving objects are made, and the wake-up comes after them, so the controller's clock
 * starts with the sleigh already there.
 */
#include "levels/gift_delivery/obj_entendido3.hpp"

#include "frontend/joystick/obj_area_control.hpp"
#include "frontend/level_frame/level_panels.hpp"
#include "frontend/level_frame/obj_aviso.hpp"
#include "frontend/level_frame/obj_pantalla_negra.hpp"
#include "levels/gift_delivery/delivery_look.hpp"
#include "levels/gift_delivery/obj_creador_casas.hpp"
#include "levels/gift_delivery/obj_trineo_santa.hpp"
#include "racing/obj_creador_bolas.hpp"

namespace nevoria {

void objEntendido3::onCreate() {
  setImage(levels::languageImage(*this, levels::kOkImages));
}

void objEntendido3::onPress(int /*touch*/) {
  rt::Engine& e = engine();
  click();
  e.removeAll<objAviso>();
  e.removeAll<objPantallaNegra>();
  delivery::setBackgroundScroll(e, delivery::kFlyingScroll);
  e.create<objCreadorCasas>(0, 0);
  e.create<objCreadorBolas>(kSnowballsX, 0);
  e.create<objTrineoSanta>(kSleighX, kSleighY);
  auto* stick = e.create<objAreaControl>(0, 0);
  stick->posicionControlX = kStickX;
  stick->posicionControlY = kStickY;
  e.wakeAll();
  // Flies in at 0.7; the first picture chosen by the stick resets it to 0.6 through showFlying().
  for (objTrineoSanta* sleigh : e.all<objTrineoSanta>()) sleigh->setScale(kSleighScale);
  destroy();
}

}  // namespace nevoria
