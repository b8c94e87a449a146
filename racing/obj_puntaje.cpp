/*
 * Shows the gift count at fixed screen places; objSantaCarreras raises RegalosTomados and reads it
 * to start the turbo.
 */
#include "racing/obj_puntaje.hpp"

#include "runtime/fields.hpp"

namespace nevoria {

void objPuntaje::onCreate() {
  RegalosTomados = 0;
  text = pick(kLabel[0], kLabel[1]);
  // Set here too, so the corner is right before the first onStep.
  setViewCorner(engine().viewX(), engine().viewY());
}

void objPuntaje::onDrawOverlay(rt::Painter& p) const {
  p.image(kIcon, 0, kIconX, kIconY);
  p.text(kLabelX, kLabelY, text, kFont);
  p.number(kCountX, kCountY, RegalosTomados, kFont);
}

void objPuntaje::describe(rt::FieldSink& sink) const {
  sink.number("RegalosTomados", RegalosTomados);
  sink.text("text", text);
  sink.number("posx", posx);
  sink.number("posy", posy);
}

}  // namespace nevoria
