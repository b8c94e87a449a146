/*
 * Sets up the reading pause before a delivery: the background stopped, the instructions and their
 * OK button in front of a dimming screen, then the play objects frozen. The panel's picture
 * follows the language. What is frozen here stays so until the OK's tap calls wakeAll().
 */
#include "levels/gift_delivery/obj_pausa3.hpp"

#include "frontend/level_frame/level_panels.hpp"
#include "frontend/level_frame/obj_aviso.hpp"
#include "levels/gift_delivery/delivery_look.hpp"
#include "levels/gift_delivery/obj_entendido3.hpp"
#include "levels/gift_delivery/obj_menu3.hpp"
#include "levels/gift_delivery/obj_tecla_base.hpp"
#include "levels/gift_delivery/obj_trineo_santa.hpp"
#include "runtime/fields.hpp"
#include "store/ads/obj_banner.hpp"

namespace nevoria {

void objPausa3::onCreate() {
  rt::Engine& e = engine();
  inicio = levels::languageImage(*this, delivery::kInstructions);
  delivery::setBackgroundScroll(e, 0);
  levels::placeWithImage<objAviso>(e, kPanelX, kPanelY, inicio, delivery::kPanelDepth);
  levels::dimScreen(e, delivery::kDimDepth);
  levels::placeAt<objEntendido3>(e, kOkX, kOkY, delivery::kButtonDepth);
  e.create<objBanner>(0, 0);
  // Freezing by the base class covers the five on-screen keys at once.
  e.freezeAll<objTeclaBase>();
  e.freezeAll<objMenu3>();
  e.freezeAll<objTrineoSanta>();
}

void objPausa3::describe(rt::FieldSink& sink) const {
  sink.text("inicio", inicio);
}

}  // namespace nevoria
