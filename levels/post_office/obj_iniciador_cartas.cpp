/*
 * Picks the instructions' image once, surrounds it with the frame of the level, and draws it until
 * the OK button's startPlay() removes this object.
 */
#include "levels/post_office/obj_iniciador_cartas.hpp"

#include "frontend/level_frame/level_panels.hpp"
#include "frontend/level_frame/obj_menu_gui.hpp"
#include "frontend/music/obj_musica.hpp"
#include "levels/post_office/obj_entendido_cartas.hpp"
#include "levels/post_office/post_office_look.hpp"
#include "runtime/fields.hpp"
#include "store/ads/obj_banner.hpp"

namespace nevoria {

void objIniciadorCartas::onCreate() {
  rt::Engine& e = engine();
  // An image name here, unlike the number also called `inicio` in objEntendidoCartas.
  inicio = levels::languageImage(*this, post::kInstructions);
  e.create<objMenuGUI>(0, 0);
  levels::dimScreen(e, post::kDimDepth);
  // The 1 sends the press to startPlay() instead of endTalk().
  levels::placeAt<objEntendidoCartas>(e, kOkX, kOkY, post::kOkDepth)->inicio = 1;
  e.create<objBanner>(0, 0);
  e.create<objSonidoCorreo>(0, 0);
}

void objIniciadorCartas::onDrawOverlay(rt::Painter& p) const {
  p.image(inicio, 0, kInstructionsX, kInstructionsY, kInstructionsScale, kInstructionsScale);
}

void objIniciadorCartas::describe(rt::FieldSink& sink) const {
  sink.text("inicio", inicio);
}

}  // namespace nevoria
