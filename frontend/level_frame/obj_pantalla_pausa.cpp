/*
 * Draws the pause backdrop at the overlay's origin, whatever position the object was created at.
 */
#include "frontend/level_frame/obj_pantalla_pausa.hpp"

#include "frontend/level_frame/frame_look.hpp"

namespace nevoria {

void objPantallaPausa::onCreate() {
  setImage(kImage);
  setDepth(frame::kPauseBackdropDepth);
}

void objPantallaPausa::onDrawOverlay(rt::Painter& p) const {
  p.image(kImage, 0, 0, 0);
}

}  // namespace nevoria
