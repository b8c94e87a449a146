/*
 * Draws the running scene's name, centred on the object's own position.
 */
#include "frontend/obj_escena_pendiente.hpp"

namespace nevoria {

void objEscenaPendiente::onDraw(rt::Painter& p) const {
  p.text(x(), y(), engine().scene().name, "fWinterGrande", rt::kWhite, rt::Align::Centre);
}

}  // namespace nevoria
