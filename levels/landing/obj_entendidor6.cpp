/*
 * Switches the landing from its instructions to play on one tap. The press clears the message and
 * its dimming screen, then creates the actors, controls and clock together, so the time starts
 * with the sleigh's flight.
 */
#include "levels/landing/obj_entendidor6.hpp"

#include "frontend/level_frame/level_panels.hpp"
#include "frontend/level_frame/obj_aviso.hpp"
#include "frontend/level_frame/obj_pantalla_negra.hpp"
#include "levels/landing/obj_boton_abajo.hpp"
#include "levels/landing/obj_derecha_aterrizar.hpp"
#include "levels/landing/obj_tiempo_aterrizar.hpp"
#include "levels/landing/obj_trineo_aterrizar.hpp"
#include "levels/take_off/ob_mensaje_del_juego.hpp"
#include "levels/take_off/obj_creador.hpp"
#include "levels/village/obj_duende.hpp"

namespace nevoria {

void objEntendidor6::onCreate() {
  setImage(levels::languageImage(*this, levels::kOkImages));
}

void objEntendidor6::onPress(int /*touch*/) {
  rt::Engine& e = engine();
  click();
  // The speed is lowered, not set: from rest it becomes -25, which runs left. The Stop button
  // later raises it back towards zero to end the level.
  if (rt::Layer* background = e.background()) background->hspeed -= kRush;
  e.removeAll<objPantallaNegra>();
  e.removeAll<objAviso>();
  destroy();
  e.create<objDuende>(kElfX, kElfY);
  e.create<objBotonAbajo>(kDownX, kDownY);
  e.create<objDerechaAterrizar>(kRightX, kRightY);
  e.create<objTiempoAterrizar>(0, 0);
  e.create<objCreador>(0, 0);
  auto* sleigh = e.create<objTrineoAterrizar>(kSleighX, kSleighY);
  // This runs after the elf is created and restyles each walking elf in the scene, not one
  // particular object.
  for (objDuendeCaminante* elf : e.all<objDuendeCaminante>()) {
    elf->setImage(kElfRunning);
    elf->setImageSpeed(kAnimation);
    elf->setScale(kElfScale);
  }
  sleigh->setScale(kSleighScale);
  auto* hint = e.create<obMensajeDelJuego>(kHintX, kHintY);
  hint->setImage(kHintImage);
  hint->setImageSpeed(kAnimation);
}

}  // namespace nevoria
