/*
 * The press handler branches on `inicio` and destroys the button either way. Closing the
 * instructions builds the play objects, among them the objMetasCartas whose clock still stands.
 * Closing the talk needs those objects in place: it clears the elf's `dialogoAbierto`, wakes the
 * traffic and starts that clock.
 */
#include "levels/post_office/obj_entendido_cartas.hpp"

#include "frontend/joystick/obj_area_control.hpp"
#include "frontend/level_frame/level_panels.hpp"
#include "frontend/level_frame/obj_creador_nive_menu.hpp"
#include "frontend/level_frame/obj_pantalla_negra.hpp"
#include "levels/post_office/obj_conversacion_santa.hpp"
#include "levels/post_office/obj_creador_trafico.hpp"
#include "levels/post_office/obj_duende_cartas.hpp"
#include "levels/post_office/obj_iniciador_cartas.hpp"
#include "levels/post_office/obj_metas_cartas.hpp"
#include "levels/post_office/obj_santa_accidente_cartas.hpp"
#include "levels/post_office/obj_trafico.hpp"
#include "levels/post_office/post_office_look.hpp"
#include "racing/obj_creador_bolas.hpp"
#include "runtime/fields.hpp"

namespace nevoria {

void objEntendidoCartas::onCreate() {
  setImage(levels::languageImage(*this, levels::kOkImages));
}

void objEntendidoCartas::onPress(int /*touch*/) {
  click();
  // Read at the press, not in onCreate(), so whoever places the button can set `inicio` after
  // creating it. A value other than 1 ends the talk.
  if (inicio == 1) {
    startPlay();
  } else {
    endTalk();
  }
  destroy();
}

void objEntendidoCartas::startPlay() {
  rt::Engine& e = engine();
  e.removeAll<objPantallaNegra>();
  // The starter draws the instructions for as long as it exists, so removing it takes them off the
  // screen.
  e.removeAll<objIniciadorCartas>();
  e.create<objCreadorTrafico>(0, 0);
  // Its timer is not set here, so `tiempo` stays at 100 until endTalk() calls startClock().
  e.create<objMetasCartas>(0, 0);
  e.create<objCreadorBolas>(0, 0);
  e.create<objAreaControl>(0, 0);
  e.create<objCreadorNiveMenu>(0, 0);
  e.create<objDuendeCartas>(post::kElfStartX, post::kElfStartY)->setScale(post::kCharacterScale);
  e.create<objSantaAccidenteCartas>(post::kSantaX, post::kSantaY)->setScale(post::kCharacterScale);
}

void objEntendidoCartas::endTalk() {
  rt::Engine& e = engine();
  if (auto* elf = e.first<objDuendeCartas>()) elf->dialogoAbierto = 0;
  e.removeAll<objConversacionSanta>();
  e.removeAll<objPantallaNegra>();
  e.wakeAll<objTrafico>();
  if (auto* clock = e.first<objMetasCartas>()) clock->startClock();
}

void objEntendidoCartas::onDrawOverlay(rt::Painter& p) const {
  const rt::Engine& e = engine();
  p.image(imageName(), frame(), e.overlayX(x()), e.overlayY(y()), xscale(), yscale());
}

void objEntendidoCartas::describe(rt::FieldSink& sink) const {
  sink.number("inicio", inicio);
}

}  // namespace nevoria
