/*
 * Builds and tears down the controls pause: the inherited toggle calls openMenu once the scene is
 * frozen and closeMenu before it wakes, so the two must cover the same classes.
 */
#include "frontend/level_frame/obj_control.hpp"

#include "frontend/level_frame/frame_look.hpp"
#include "frontend/level_frame/obj_creador_nive_menu.hpp"
#include "frontend/level_frame/obj_pantalla_pausa.hpp"
#include "frontend/level_frame/obj_pause_letras.hpp"
#include "store/ads/obj_banner.hpp"

namespace nevoria {

void objControl::onCreate() {
  setImage(kImage);
  setDepth(frame::kPauseButtonDepth);
  setOverlayTaps(true);
}

void objControl::openMenu() {
  rt::Engine& e = engine();
  auto* card = e.create<objPauseLetras>(kCardX, kCardY);
  // Replaces the title image that objPauseLetras picks for itself in onCreate, so it has to follow
  // the creation.
  card->setImage(kControlsCard);
  card->setFrame(0);
  card->setImageSpeed(1);
  e.create<objPantallaPausa>(0, 0);
  e.create<objBanner>(0, 0);
  e.create<objCreadorNiveMenu>(kOrnamentX, kOrnamentY)->setDepth(frame::kPausePartsDepth);
}

void objControl::closeMenu() {
  rt::Engine& e = engine();
  e.removeAll<objCreadorNiveMenu>();
  e.removeAll<objPantallaPausa>();
  e.removeAll<objPauseLetras>();
  e.removeAll<objBanner>();
}

}  // namespace nevoria
